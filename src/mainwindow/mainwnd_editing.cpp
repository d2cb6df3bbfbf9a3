// Editing the map with the mouse and the keys: the canvas's press, drag, release, move, wheel and exit,
// the double-click timer, the context menu and the key-down event. Each handler passes its event to the map
// editing; the window lends it its cursors, scroll bars, tabs and focus.

#include "mainwindow/mainwnd.h"

#include "app/projectpictures.h"
#include "document/globalcode.h"
#include "document/textrules.h"
#include "editor/canvasinput.h"
#include "editor/keyboardediting.h"
#include "editor/mapeditview.h"
#include "editor/maphittest.h"
#include "editor/showselecteditem.h"
#include "properties/panelrules.h"
#include "render/mapdrawing.h"
#include "strings/localization.h"
#include "widgets/canvas.h"
#include "widgets/tabpanel.h"

#include <QAction>
#include <QCursor>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace
{

using mapHitTest::ItemButton;

void showButtonPictures(ItemButton highlighted)
{
    using namespace projectPictures;
    globalCode::gFirstItemIcon =
        highlighted == ItemButton::create ? itemCreateIconHilite() : itemCreateIcon();
    globalCode::gSecondItemIcon =
        highlighted == ItemButton::remove ? itemDeleteIconHilite() : itemDeleteIcon();
    globalCode::gThirdItemIcon = highlighted == ItemButton::link ? itemLinkIconHilite() : itemLinkIcon();
}

// The window as the map editing sees it.
class WindowEditView final : public MapEditView
{
  public:
    explicit WindowEditView(mainWnd &window) : window_(window) {}

    void setCursor(Cursor cursor) override
    {
        switch (cursor) {
        case Cursor::arrow:
            window_.drawingCanvas()->setCursor(Qt::ArrowCursor);
            break;
        case Cursor::pointingFinger:
            window_.drawingCanvas()->setCursor(projectPictures::pointerFingerCurs());
            break;
        case Cursor::grabbingHand:
            window_.drawingCanvas()->setCursor(projectPictures::grabbinghandcurs());
            break;
        }
    }
    void showItemButtons(ItemButton highlighted) override { showButtonPictures(highlighted); }
    int scrollBarValue(ScrollBar which) override { return bar(which)->value(); }
    bool scrollBarEnabled(ScrollBar which) override { return bar(which)->isEnabled(); }
    void setScrollBarValue(ScrollBar which, int value) override { bar(which)->setValue(value); }
    QSize windowSize() override { return window_.contentSize(); }
    void lineOffscreenDraw(int x, int y) override { globalCode::lineOffscreenDraw(x, y); }
    void showMessagesFiltered(const QString &filter) override
    {
        window_.infoTabs()->setValue(4);
        window_.filterEF()->setText(filter);
    }
    void takeKeyboardFocus() override { window_.setFocus(); }
    void startDoubleClickTimer() override { window_.dblClickTimer()->start(); }
    bool layoutTabShown() override { return window_.infoTabs()->value() == 0; }
    void showLayoutTab() override { window_.showLayoutTab(); }

  private:
    QScrollBar *bar(ScrollBar which) const
    {
        return which == ScrollBar::horizontal ? window_.horizontalScrollBar() : window_.verticalScrollBar();
    }

    mainWnd &window_;
};

} // namespace

void mainWnd::showSelectedItem()
{
    WindowEditView view(*this);
    mapEditing::showSelectedItem(view);
}

void mainWnd::initItemButtons()
{
    if (!globalCode::gFirstItemIcon && !globalCode::gSecondItemIcon && !globalCode::gThirdItemIcon)
        showButtonPictures(ItemButton::none);
}

// A window the program has closed takes no more input: a double click that followed a link replaced it.

bool mainWnd::drawingCanvas_MouseDown(int x, int y)
{
    if (closed_)
        return false;
    WindowEditView view(*this);
    return mapEditing::mouseDown(*this, view, x, y, drawingCanvas_->isCommandClick(),
                                 drawingCanvas_->isContextualClick());
}

void mainWnd::drawingCanvas_MouseDrag(int x, int y)
{
    if (closed_)
        return;
    WindowEditView view(*this);
    mapEditing::mouseDrag(*this, view, x, y);
}

void mainWnd::drawingCanvas_MouseUp(int x, int y)
{
    if (closed_)
        return;
    WindowEditView view(*this);
    mapEditing::mouseUp(*this, view, x, y);
}

void mainWnd::drawingCanvas_MouseMove(int x, int y)
{
    if (closed_)
        return;
    WindowEditView view(*this);
    mapEditing::mouseMove(view, x, y);
}

bool mainWnd::drawingCanvas_MouseWheel(int, int, int deltaX, int deltaY, bool sideways)
{
    if (closed_)
        return false;
    WindowEditView view(*this);
    mapEditing::mouseWheel(*this, view, deltaX, deltaY, sideways);
    return true;
}

void mainWnd::drawingCanvas_MouseExit()
{
    WindowEditView(*this).setCursor(MapEditView::Cursor::arrow);
}

void mainWnd::dblClickTimer_Action()
{
    dblClickTimer_->stop();
    doubleClickWindow.close();
}

bool mainWnd::Event_KeyDown(const QString &key)
{
    if (closed_)
        return false;
    WindowEditView view(*this);
    return mapEditing::keyDown(view, key);
}

int mainWnd::mouseInItem(int x, int y)
{
    return mapHitTest::itemAt(globalCode::items,
                              QPoint(globalCode::gPageXModifier, globalCode::gPageYModifier), x, y);
}

int mainWnd::mouseInTitle(int x, int y)
{
    const QFontMetricsF metrics(globalCode::mapTitleFont());
    return mapHitTest::titleAt(
        globalCode::items, QPoint(globalCode::gPageXModifier, globalCode::gPageYModifier), x, y,
        [&metrics](const QString &title) { return int(std::trunc(metrics.horizontalAdvance(title))); });
}

void mainWnd::mouseInButtons(int x, int y)
{
    WindowEditView view(*this);
    mapEditing::pressItemButton(*this, view, x, y);
}

bool mainWnd::drawingCanvas_ConstructContextualMenu(QMenu &base, int, int)
{
    // A double click made by the contextual press may have shown another tab: the menu would act on a
    // map the user no longer sees.
    if (infoTabs_->value() != 0)
        return false;
    base.addAction(localization::kButtonDuplicate());
    base.addAction(localization::kButtonPing());
    return false;
}

bool mainWnd::drawingCanvas_ContextualMenuAction(QAction *hitItem)
{
    if (!hitItem || closed_)
        return false;
    const QString entry = hitItem->text();
    if (entry == localization::kButtonDuplicate()) {
        duplicateSelItem();
    } else if (entry == localization::kButtonPing()) {
        const int selected = globalCode::gHilitedItem;
        if (selected < 0 || selected >= globalCode::items.size())
            return false;
        // A link item has no address of its own, and no network page to show one.
        if (vantor::sameText(globalCode::items.at(selected)->itemType, u"link"))
            return false;
        // Showing the network page writes the panel back first, which ends a running ping: the entry then
        // leaves it ended, as the ping button's own press would.
        const bool pinging = pingBtn_->text() == localization::kMainActions01();
        pageButtonPressed(panelRules::Page::network);
        if (!pinging)
            pingBtn_->click();
    }
    return false;
}
