// The main window's own events: Open (texts, type popups, icon picture), Resized (canvas and scroll
// bars), and the font method no event calls.

#include "mainwndfixture.h"

#include "scopedtranslator.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace
{

// Every text the window shows once it has opened, as the user reads it, in a fixed order.
QStringList shownTexts(mainWnd &w)
{
    // The order has to match kEnglishTexts entry by entry. The count is 5 captions, 4 page
    // buttons, 3, 8, 1, 5, 10 labels, 1, 5, 2, 3 and 4, which makes 51.
    QStringList texts;
    for (int tab = 0; tab < 5; ++tab)
        texts << w.infoTabs()->caption(tab);
    for (BevelButton *pageButton : {w.propertiesBBtn(), w.softwareBBtn(), w.devicesBBtn(), w.networkBBtn()})
        texts << pageButton->text();
    texts << w.propertyFld(0)->text() << w.propertyBox()->title() << w.nonPrintingChk()->text();
    // These indices follow the order of the captions on screen, not numeric order: field 12 ("Item
    // Icon:") comes before field 1.
    for (int i : {12, 1, 3, 4, 5, 6, 2, 13})
        texts << w.propertyFld(i)->text();
    texts << w.linkBtn()->text();
    for (int i : {7, 8, 9, 10, 11})
        texts << w.propertyFld(i)->text();
    // The network labels are likewise taken in on-screen order, so 04 comes before 03 and 08
    // before 05.
    for (QLabel *label :
         {w.networkFld01(), w.networkFld02(), w.networkFld04(), w.networkFld03(), w.networkFld08(),
          w.networkFld05(), w.networkFld06(), w.networkFld07(), w.networkFld09(), w.pingStatusFld()})
        texts << label->text();
    texts << w.GroupBox1()->title();
    for (QCheckBox *box : {w.systemChk(), w.memoryChk(), w.videoChk(), w.networkChk(), w.emailChk()})
        texts << box->text();
    texts << w.editItemBtn()->text() << w.assignedFld()->text();
    for (int i = 0; i < 3; ++i)
        texts << w.statLabelsFld(i)->text();
    texts << w.breakdownFld1()->text() << w.breakdownFld2()->text() << w.breakdownFld3()->text()
          << w.filterFld()->text();
    return texts;
}

// Each position matches shownTexts, so index 12 is "Item Icon:", 34 is "MAC Address" and 35 is "No
// ping active.". "Software" appears twice, once as a tab caption and once as a page button.
const QStringList kEnglishTexts = {"Layout",
                                   "Hardware",
                                   "Software",
                                   "Statistics",
                                   "Messages",
                                   "Properties",
                                   "Software",
                                   "Devices",
                                   "Network",
                                   "Item Name:",
                                   "Item Type:",
                                   "Non-Printing",
                                   "Item Icon:",
                                   "Workstation Model:",
                                   "Serial Number:",
                                   "Display size (IN):",
                                   "Display Model:",
                                   "Serial Number:",
                                   "Notes:",
                                   "File Name:",
                                   "Browse",
                                   "System/Version:",
                                   "RAM (MB):",
                                   "VRAM (MB):",
                                   "Storage Capacity (MB):",
                                   "Anticipated Usage (MB):",
                                   "Drop Number:",
                                   "IP Address:",
                                   "Machine/Domain Name:",
                                   "Owner Name/Login:",
                                   "Interface Type:",
                                   "Email Account:",
                                   "Password:",
                                   "Email Alias(es):",
                                   "MAC Address",
                                   "No ping active.",
                                   "Display:",
                                   "System",
                                   "Memory",
                                   "Video",
                                   "Network",
                                   "Email",
                                   "Upgrade",
                                   "Assigned To:",
                                   "Total Systems:",
                                   "Total Storage Capacity:",
                                   "Anticipated Storage Usage:",
                                   "Systems Breakdown:",
                                   "Software Breakdown:",
                                   "Device Breakdown:",
                                   "Filter:"};

// The fixed texts that no language changes.
QStringList fixedTexts(mainWnd &w)
{
    // No language changes these texts; shownTitle gives the window's title as shown.
    return {w.GroupBox3()->title(),      w.pingBtn()->text(),    w.addDeviceBtn()->text(),
            w.deleteDeviceBtn()->text(), w.addItemBtn()->text(), w.deleteItemBtn()->text(),
            w.iconLabelFld()->text(),    w.iconNumFld()->text(), shownTitle(&w)};
}

// "+", "-" and "Icon:" each appear twice because two controls share each of these texts.
const QStringList kFixedTexts = {"Actions", "Ping", "+", "-", "+", "-", "Icon:", "Icon:", "Untitled Vantor"};

} // namespace

TEST_F(MainWndTest, OpenPutsTheInterfaceTextsOnEveryCaption)
{
    mainWnd &w = *mainWnd::instance();
    EXPECT_EQ(shownTexts(w), kEnglishTexts);
    EXPECT_EQ(fixedTexts(w), kFixedTexts);
    // The hidden captions got theirs too, and the link field and its button are hidden.
    EXPECT_TRUE(w.propertyFld(13)->isHidden());
    EXPECT_TRUE(w.linkEF()->isHidden());
    EXPECT_TRUE(w.linkBtn()->isHidden());
}

TEST_F(MainWndTest, OpenPutsTheTextsOfTheRunningLanguage)
{
    // key.mid(13) drops the 13-character "localization." prefix, so "localization.kMainTabLayout"
    // becomes "<kMainTabLayout>"; any other key gives an empty string.
    ScopedTranslator language([](const QString &key) {
        return key.startsWith(u"localization.") ? u'<' + key.mid(13) + u'>' : QString();
    });
    mainWnd &w = *mainWnd::instance();
    const QStringList texts = shownTexts(w);
    // The same 51 texts as in English, now drawn from the translator.
    ASSERT_EQ(texts.size(), 51);
    EXPECT_EQ(texts[0], QStringLiteral("<kMainTabLayout>"));
    EXPECT_EQ(texts[12], QStringLiteral("<kMainLayoutStatic04>"));
    EXPECT_EQ(texts[34], QStringLiteral("<kMainHardwareColumn22>"));
    EXPECT_EQ(texts[35], QStringLiteral("<kMainActions02>"));
    EXPECT_EQ(texts[50], QStringLiteral("<kMainMessageStatic01>"));
    // Each shown text came from a "localization." key.
    for (const QString &text : texts)
        EXPECT_TRUE(text.startsWith(u'<') && text.endsWith(u'>')) << text.toStdString();
    // The fixed texts stay English under the translator too.
    EXPECT_EQ(fixedTexts(w), kFixedTexts);
}

TEST_F(MainWndTest, OpenKeepsTheApplicationWideTypesSortedAndFillsThePopups)
{
    // Each entry's fields are joined by this separator: name, scope, a number list and a count.
    const QString sep = QStringLiteral("<(*&^&*)>");
    // "Own" has an empty scope and "Bare" has no fields at all; after Open, only the two "global"
    // entries remain.
    globalCode::gNetworkTypes = {"Zeta" + sep + "global" + sep + "1,2,3" + sep + "2",
                                 "Own" + sep + sep + "4,5,6" + sep + "1", "Bare",
                                 "alpha" + sep + "global" + sep + "7,8,9" + sep + "3"};
    globalCode::gWorkstationTypes = {"Tower" + sep + "global", "Mine" + sep, "Tower Pro" + sep + "global"};
    globalCode::gDisplayTypes = {"Flat" + sep};

    mainWnd &w = *mainWnd::instance();

    // "alpha" comes before "Zeta", which plain code-point order would reverse, since 'Z' sorts
    // before 'a'.
    EXPECT_EQ(globalCode::gNetworkTypes, QStringList({"alpha" + sep + "global" + sep + "7,8,9" + sep + "3",
                                                      "Zeta" + sep + "global" + sep + "1,2,3" + sep + "2"}));
    // Each popup starts with "Other" and a "-" separator, then lists the name field of each kept
    // entry.
    EXPECT_EQ(rows(w.interfaceTypePop()), QStringList({"Other", "-", "alpha", "Zeta"}));
    // Ordered by the whole entry: "Tower Pro<" comes before "Tower<".
    EXPECT_EQ(rows(w.workstationPop()), QStringList({"Other", "-", "Tower Pro", "Tower"}));
    // A list of the map's own types only is empty; its popup has "Other" and the separator.
    EXPECT_TRUE(globalCode::gDisplayTypes.isEmpty());
    EXPECT_EQ(rows(w.displayPop()), QStringList({"Other", "-"}));
    // Each popup starts on "Other".
    for (QComboBox *popup : {w.interfaceTypePop(), w.workstationPop(), w.displayPop()})
        EXPECT_EQ(popup->currentIndex(), 0);
}

TEST_F(MainWndTest, OpenMakesAnEmptyIconPictureForThePreview)
{
    // A stale 8x8 picture, so the test can see that Open replaces it.
    globalCode::gCurIcon = std::make_shared<QImage>(8, 8, QImage::Format_ARGB32);
    mainWnd::instance();
    ASSERT_NE(globalCode::gCurIcon, nullptr);
    EXPECT_EQ(globalCode::gCurIcon->size(), QSize(32, 32));
    EXPECT_EQ(globalCode::gCurIcon->depth(), 32);
}

TEST_F(MainWndTest, ResizedEnablesAScrollBarOnlyWhileItsDirectionNeedsScrolling)
{
    mainWnd &w = *mainWnd::instance();
    globalCode::gCurPageWidth = 1000;
    globalCode::gCurPageHeight = 800;

    // The size of the window's content, and whether each bar should be enabled at that size.
    struct Case {
        QSize window;
        bool horizontal, vertical;
    };
    // The canvas (the window less 277 by 47) against the page: a bar is on while the canvas shows less.
    const Case cases[] = {
        {{1277, 847}, false, false},
        {{1276, 847}, true, false},
        {{1277, 846}, false, true},
        {{900, 700}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height()).toStdString());
        // A resize to a neighbouring size first means the second call changes the size in every
        // case.
        w.resizeContent(c.window + QSize(1, 1));
        // The bar values and modifiers are set to something else first, so the test sees Resized
        // rewrite them.
        w.horizontalScrollBar()->setValue(100);
        w.verticalScrollBar()->setValue(100);
        globalCode::gPageXModifier = -40;
        globalCode::gPageYModifier = -50;
        w.resizeContent(c.window);
        ASSERT_EQ(w.contentSize(), c.window);
        // For example, 1277x847 gives a 1000x800 canvas, exactly the page, so neither bar is on;
        // at 1276 wide the canvas is 999, one pixel short.
        EXPECT_EQ(w.drawingCanvas()->size(), c.window - QSize(277, 47));
        EXPECT_EQ(w.horizontalScrollBar()->isEnabled(), c.horizontal);
        EXPECT_EQ(w.verticalScrollBar()->isEnabled(), c.vertical);
        // A bar at its end shows the page's last point at the canvas's edge.
        EXPECT_EQ(globalCode::gPageXModifier, c.horizontal ? w.drawingCanvas()->width() - 1000 : 0);
        EXPECT_EQ(globalCode::gPageYModifier, c.vertical ? w.drawingCanvas()->height() - 800 : 0);
        for (QScrollBar *bar : {w.horizontalScrollBar(), w.verticalScrollBar()}) {
            // Every page step stays within 1 to 100 on the 0 to 100 range.
            EXPECT_GE(bar->pageStep(), 1);
            EXPECT_LE(bar->pageStep(), 100);
            EXPECT_EQ(bar->maximum(), 100);
        }
    }
}

TEST_F(MainWndTest, ResizedKeepsTheBarsValuesAndWithoutAPageDisablesBoth)
{
    mainWnd &w = *mainWnd::instance();
    globalCode::gCurPageWidth = 2000;
    globalCode::gCurPageHeight = 2000;
    w.resizeContent(QSize(800, 600));
    ASSERT_TRUE(w.horizontalScrollBar()->isEnabled());
    w.horizontalScrollBar()->setValue(40);
    w.resizeContent(QSize(820, 600));
    // A resize that keeps scrolling on leaves the bar's value at 40.
    EXPECT_EQ(w.horizontalScrollBar()->value(), 40);

    // Before any map is made the page size is 0.
    globalCode::gCurPageWidth = globalCode::gCurPageHeight = 0;
    // The modifiers start at -10 so the test sees Resized reset them to 0.
    globalCode::gPageXModifier = globalCode::gPageYModifier = -10;
    w.resizeContent(QSize(760, 560));
    EXPECT_FALSE(w.horizontalScrollBar()->isEnabled());
    EXPECT_FALSE(w.verticalScrollBar()->isEnabled());
    EXPECT_EQ(globalCode::gPageXModifier, 0);
    EXPECT_EQ(globalCode::gPageYModifier, 0);
}

TEST_F(MainWndTest, AdjustControlFontTurnsMostControlsToArialAtTheirSize)
{
    mainWnd &w = *mainWnd::instance();
    // The family is read before the call, so the kept controls can be compared against it.
    const QString before = w.propertyFld(0)->font().family();
    w.adjustControlFont();
    for (QWidget *control : std::initializer_list<QWidget *>{
             w.infoTabs(), w.propertiesBBtn(), w.propertyFld(1), w.propertyFld(12), w.itemNameEF(),
             w.propertyBox(), w.networkFld08(), w.passwordEF(), w.emailChk(), w.hardwareLst(), w.statsFld(2),
             w.filterEF()})
        EXPECT_EQ(control->font().family(), QStringLiteral("Arial")) << control->objectName().toStdString();
    // Besides the family, the name field gets a 9-pixel size and the property box is bold.
    EXPECT_EQ(w.itemNameEF()->font().pixelSize(), 9);
    EXPECT_TRUE(w.propertyBox()->font().bold());
    // These three controls keep their family.
    for (QWidget *kept :
         std::initializer_list<QWidget *>{w.propertyFld(0), w.propertyFld(13), w.networkFld09()})
        EXPECT_EQ(kept->font().family(), before) << kept->objectName().toStdString();
}

TEST_F(MainWndTest, ItemNameTextOfTheClass)
{
    EXPECT_EQ(mainWnd::kStrItemName(), QStringLiteral("Item Name:"));
    ScopedTranslator language([](const QString &key) {
        return key == u"mainWnd.kStrItemName" ? QStringLiteral("Nom :") : QString();
    });
    // The second call returns the translated text, so the text is looked up on each call and not
    // kept from the first one.
    EXPECT_EQ(mainWnd::kStrItemName(), QStringLiteral("Nom :"));
}
