#pragma once

#include <QPointer>
#include <QWidget>

// The one window of a class that may be open only once: Window derives from SingleWindow<Window>. Its
// accessor makes it on first use and afresh once the open one has closed; a closed window is deleted
// later (WA_DeleteOnClose), never while the handler that closed it runs, and from the moment it closes it
// no longer counts as open.
template <class Window> class SingleWindow
{
  public:
    // True while a window of the class is open.
    static bool isOpen() { return window_ && !window_->closed_; }

  protected:
    SingleWindow() = default;

    // The open window, or null.
    static Window *openWindow() { return isOpen() ? window_.data() : nullptr; }
    // The window made last, open or closed, until it is deleted: a closed one may still be finishing the
    // handler that closed it.
    static Window *lastWindow() { return window_.data(); }
    // Makes window the open one. An accessor adopts a window as soon as it is made, before it sets it up,
    // so that every request made during the set-up gets this window.
    static Window *adopt(Window *window)
    {
        window_ = window;
        return window;
    }

    // Set when the window closes.
    bool closed_ = false;

  private:
    static inline QPointer<Window> window_;
};

// Shows window in front of the others, with the keyboard focus: how a command brings up a window that
// may be open already.
inline void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
