#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// What the document core asks of the main window. The window layer implements it; the core never
// includes a widget. Tests put a recording implementation in its place.
class DocumentView
{
  public:
    enum class TypePopup { workstation, display, network };

    // What the map drawing fits itself to: the window's size and the map canvas's size and visibility,
    // as the window stands now.
    struct CanvasState {
        QSize window;
        QSize canvas;
        bool canvasVisible = false;
        // Device pixels a point on the screen the canvas is on: the page picture is made at this ratio.
        qreal pixelRatio = 1;
    };

    virtual ~DocumentView() = default;

    virtual void setTitle(const QString &title) = 0;
    virtual void setLeft(int left) = 0;
    // Refills a type popup: "Other", a separator, then the given names; selectOther selects "Other", else no
    // row is selected.
    virtual void fillTypePopup(TypePopup popup, const QStringList &names, bool selectOther) = 0;
    // The menu check marks show the view and editing flags as they now stand.
    virtual void showViewFlags() = 0;
    // Makes a page picture of the given size in points into globalCode::gOffscreenGraphics; false when
    // there is not enough memory for it, and the picture held before then stays.
    virtual bool makePagePicture(QSize size) = 0;
    // Fits the window, the canvas and the page picture to the page size.
    virtual void setItemSize() = 0;
    // Fills the properties panel from the selected item, or writes it back into it. Writing back also
    // stores an edit still open in the window's lists into its item, so that what was typed anywhere in
    // the window is in the map when it is saved, asked about or replaced.
    virtual void updateProperties() = 0;
    virtual void saveProperties() = 0;
    // Redraws the whole map into the page picture and shows it.
    virtual void offScreenDraw() = 0;
    // Redraws the parts of the map canvas given (canvas points) into the page picture and shows them: all
    // that changed since the last drawing lies within them. A view that cannot draws the whole map.
    virtual void redrawMapParts(const QList<QRect> & /*parts*/) { offScreenDraw(); }
    // The width of the map canvas, in points.
    virtual int canvasWidth() = 0;
    // What the map drawing asks of the window. A view without a map canvas keeps these defaults: it has
    // no size, shows nothing and fits nothing.
    virtual CanvasState canvasState() { return {}; }
    // Copies the page picture, unscaled, onto the map canvas at its top-left corner, at once.
    virtual void showPagePicture() {}
    // Copies those parts of the page picture onto the map canvas, at once; the rest of the canvas stays.
    virtual void showPageParts(const QList<QRect> & /*parts*/) { showPagePicture(); }
    // Sizes the window and the map canvas and caps the window's size; the window keeps its position.
    virtual void fitToPage(QSize /*window*/, QSize /*maximum*/, QSize /*canvas*/) {}
    // Enables or disables the button that fetches help requests.
    virtual void setMessagesButtonEnabled(bool /*enabled*/) {}
    // Shows the layout tab, as a fresh window does: a map read into the open window is what it shows, and
    // no other tab goes on listing the map it replaced.
    virtual void showLayoutTab() {}
    // Items were removed from the map: no list of the window goes on showing a row of one, or takes an
    // edit into it, whether the list shows now or is filled and hidden.
    virtual void itemsRemoved() {}
    // Closes the window without its close handling: the program itself replaces or drops the map.
    virtual void closeWithoutActions() = 0;
};

// A view with no window behind it: it takes every request and shows nothing, reports the page picture
// made (the core makes it) and a canvas 0 points wide. A stand-in overrides only what it answers or shows.
class QuietView : public DocumentView
{
  public:
    void setTitle(const QString &) override {}
    void setLeft(int) override {}
    void fillTypePopup(TypePopup, const QStringList &, bool) override {}
    void showViewFlags() override {}
    bool makePagePicture(QSize) override { return true; }
    void setItemSize() override {}
    void updateProperties() override {}
    void saveProperties() override {}
    void offScreenDraw() override {}
    int canvasWidth() override { return 0; }
    void closeWithoutActions() override {}
};

// The main window: the open one, or a fresh one when none is open. Without a window layer (headless
// tools and tests that set none) it is a view that does nothing.
namespace globalCode
{
DocumentView &mainWnd();
// The open main window, or null when none is open; never makes one.
DocumentView *openMainWnd();
// The window layer installs the function that gives its open window; with make true it makes one when
// none is open, with make false it gives null then.
void setMainWindowProvider(DocumentView *(*provider)(bool make));
} // namespace globalCode
