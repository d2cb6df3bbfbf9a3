#pragma once

#include "document/loadedflags.h"
#include "document/typelists.h"
#include "mainwndfixture.h"
#include "properties/panelrules.h"
#include "render/mapdrawing.h"
#include "strings/localization.h"
#include "widgets/bevelbutton.h"
#include "widgets/pagepanel.h"
#include "widgets/textarea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

// An open map in the real main window: an icon library, type lists and one item of every kind, the
// first selected and shown on the properties page.
class PanelTest : public MainWndTest
{
  protected:
    enum Index { ws = 0, net = 1, printer = 2, other = 3, link = 4 };

    void SetUp() override
    {
        MainWndTest::SetUp();
        using namespace globalCode;
        itemIconsWorkstation = icons("ws", 9);
        itemIconsNetwork = icons("net", 2);
        itemIconsPrinter = icons("printer", 5);
        itemIconsOther = icons("other", 1);
        itemIconsLink = icons("link", 3);
        gWorkstationTypes = {"Dell<(*&^&*)>global", "iMac<(*&^&*)>global"};
        gDisplayTypes = {"Studio<(*&^&*)>global"};
        gNetworkTypes = {"Ethernet<(*&^&*)>global<(*&^&*)>0,0,255<(*&^&*)>2",
                         "Fibre<(*&^&*)>global<(*&^&*)>255,128,0<(*&^&*)>3"};
        gCurPageWidth = 612;
        gCurPageHeight = 792;
        items = oneOfEachKind();
        w = mainWnd::instance();
        gInitialize = false;
        select(ws, false);
    }

    // Icons named "default", then prefix2, prefix3 and so on, each its own picture.
    static QList<IconRef> icons(const QString &prefix, int count)
    {
        QList<IconRef> list;
        for (int i = 1; i <= count; ++i) {
            auto icon = std::make_shared<itemIconTemplate>();
            icon->iconName = i == 1 ? QStringLiteral("default") : prefix + QString::number(i);
            icon->iconImage = std::make_shared<QImage>(32, 32, QImage::Format_ARGB32_Premultiplied);
            icon->iconImage->fill(QColor(i * 20, 0, 0));
            list << icon;
        }
        return list;
    }

    // The items of the map as it opens: one of every kind, in the order of Index.
    static QList<ItemRef> oneOfEachKind()
    {
        return {makeItem("workstation", 101), makeItem("network device", 102), makeItem("printer", 103),
                makeItem("other", 104), makeItem("link", 105)};
    }

    static ItemRef makeItem(const QString &kind, int id)
    {
        auto item = std::make_shared<itemTemplate>();
        item->itemID = id;
        item->itemType = kind;
        item->itemTitle = kind + " title";
        item->itemIcon = QStringLiteral("default");
        item->itemParent.clear();
        item->itemXLoc = 100 + (id - 100) * 60;
        item->itemYLoc = 100;
        return item;
    }

    // A press on another item of the map, as the program runs it: the panel is written back into the old
    // selection (unless told not to), the type popups are refilled, the loaded-flag rule applies, and the
    // new selection is filled. Selecting the item selected already shows its record afresh.
    void select(int index, bool writeBack = true)
    {
        using namespace globalCode;
        if (writeBack && index != gHilitedItem)
            w->saveProperties();
        reloadItemPops();
        clearLoadedFlags();
        gSelectingItem = true;
        gHilitedItem = index;
        w->updateProperties();
        gSelectingItem = false;
    }

    // The user chooses a row of a popup.
    static void choose(QComboBox *popup, int row) { popup->setCurrentIndex(row); }

    // The top edge of a control in the content area.
    int top(QWidget *control) const { return control->mapTo(w->contentArea(), QPoint()).y(); }

    static ItemRef item(int index) { return globalCode::items[index]; }

    // The page picture as the map is drawn now.
    QImage drawnMap()
    {
        if (!globalCode::gOffscreenGraphics)
            w->makePagePicture(QSize(612, 792));
        globalCode::offScreenDraw();
        return *globalCode::gOffscreenGraphics;
    }
    static QImage shownMap() { return *globalCode::gOffscreenGraphics; }

    mainWnd *w = nullptr;
};
