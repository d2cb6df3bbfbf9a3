#pragma once

#include <functional>
#include <utility>

// The map's unsaved-changes flag. It reads and is assigned as a bool, and every assignment that changes
// its value tells the listener at once, so whatever shows the flag (the main window's title) never differs
// from it. The window layer installs the listener; the core knows no window.
class ChangedFlag
{
  public:
    using Listener = std::function<void(bool changed)>;

    ChangedFlag() = default;
    ChangedFlag(const ChangedFlag &) = delete;
    ChangedFlag &operator=(const ChangedFlag &) = delete;

    ChangedFlag &operator=(bool changed)
    {
        if (changed != changed_) {
            changed_ = changed;
            if (listener_)
                listener_(changed);
        }
        return *this;
    }
    operator bool() const { return changed_; }

    // Told of every change of value from now on; gives the listener installed before, for a caller that
    // puts it back.
    Listener setListener(Listener listener) { return std::exchange(listener_, std::move(listener)); }

  private:
    bool changed_ = false;
    Listener listener_;
};
