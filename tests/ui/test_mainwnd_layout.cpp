// The main window as it is built: every control's name, kind, container, place and first state, the
// window's own settings, and how the controls follow a change of the window's size.

#include "mainwndfixture.h"

#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/progresswheel.h"
#include "widgets/statuslabel.h"
#include "widgets/tabpanel.h"
#include "widgets/textarea.h"
#include "widgets/windowsplitter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace
{

using Accessor = QWidget *(*)(mainWnd &);

// One expected entry per control, checked against the built window. The rect is in content-area
// coordinates whatever the nesting depth, so a control's own parent does not change the numbers.
// An x of -1 means the control begins one point left of the content area's edge.
struct Place {
    const char *name;
    int index; // element of a control array, -1 for a single control
    // A captureless lambda turned into a plain function pointer, so every entry can fetch its
    // control from whichever window instance the test is given.
    Accessor control;
    // Class name handed to QObject::inherits, so a subclass of the named kind also passes.
    const char *kind;
    const char *container; // "window", "tab0".."tab4", "page0".."page3" or a container's name
    QRect rect;            // in the content area
};

// Expands to three initializers: name, index and control. The stringized accessor name becomes the
// expected objectName, so each entry also proves the accessor and the object name agree. The unary
// + forces the lambda into a function pointer so it fits the Accessor field.
#define C(control) #control, -1, +[](mainWnd & w) -> QWidget * { return w.control(); }
// All elements of a control array share one name and differ only by index, which is passed on to
// the accessor.
#define E(control, i) #control, i, +[](mainWnd & w) -> QWidget * { return w.control(i); }

// clang-format off
const Place kPlaces[] = {
    {C(infoTabs), "TabPanel", "window", {-1, 5, 703, 525}},
    {C(propertiesBBtn), "BevelButton", "tab0", {13, 38, 58, 16}},
    {C(softwareBBtn), "BevelButton", "tab0", {71, 38, 58, 16}},
    {C(devicesBBtn), "BevelButton", "tab0", {129, 38, 58, 16}},
    {C(networkBBtn), "BevelButton", "tab0", {187, 38, 58, 16}},
    {C(Separator3), "QFrame", "tab0", {13, 57, 231, 4}},
    {C(controlsPanel), "PagePanel", "tab0", {3, 66, 250, 455}},
    {C(Separator1), "QFrame", "tab0", {-1, 28, 686, 4}},
    {C(Separator2), "QFrame", "tab0", {259, 32, 2, 477}},
    {C(drawingCanvas), "Canvas", "tab0", {262, 32, 423, 477}},
    {C(horizontalScrollBar), "QScrollBar", "tab0", {260, 510, 427, 16}},
    {C(verticalScrollBar), "QScrollBar", "tab0", {686, 30, 16, 482}},

    {C(itemNameEF), "QLineEdit", "page0", {125, 70, 120, 18}},
    {E(propertyFld, 0), "QLabel", "page0", {13, 73, 59, 16}},
    {C(linkEF), "QLineEdit", "page0", {13, 80, 232, 18}},
    {C(propertyBox), "QGroupBox", "page0", {13, 93, 232, 92}},
    {E(propertyFld, 12), "QLabel", "propertyBox", {139, 103, 46, 16}},
    {C(ImageWell1), "QFrame", "propertyBox", {134, 114, 42, 42}},
    {C(itemTypePop), "QComboBox", "page0", {22, 118, 103, 19}},
    {C(iconCnvs), "Canvas", "ImageWell1", {139, 119, 32, 32}},
    {C(iconLabelFld), "QLabel", "propertyBox", {176, 124, 60, 14}},
    {C(iconNumFld), "QLabel", "propertyBox", {176, 138, 59, 14}},
    {C(nonPrintingChk), "QCheckBox", "page0", {20, 154, 80, 20}},
    {C(iconSldr), "QSlider", "page0", {137, 160, 100, 16}},
    {C(workstationPop), "QComboBox", "page0", {125, 192, 120, 19}},
    {E(propertyFld, 1), "QLabel", "page0", {13, 195, 104, 16}},
    {C(systemSnEF), "QLineEdit", "page0", {125, 214, 120, 18}},
    {E(propertyFld, 3), "QLabel", "page0", {13, 217, 104, 16}},
    {C(displaySizePop), "QComboBox", "page0", {125, 246, 120, 19}},
    {E(propertyFld, 4), "QLabel", "page0", {13, 249, 109, 16}},
    {C(displayPop), "QComboBox", "page0", {125, 268, 120, 19}},
    {E(propertyFld, 5), "QLabel", "page0", {13, 271, 104, 16}},
    {C(displaySnEF), "QLineEdit", "page0", {125, 290, 120, 18}},
    {E(propertyFld, 6), "QLabel", "page0", {13, 293, 104, 16}},
    {C(workstationNotesEF), "QPlainTextEdit", "page0", {125, 321, 120, 60}},
    {E(propertyFld, 2), "QLabel", "page0", {13, 324, 74, 16}},
    {E(propertyFld, 13), "QLabel", "page0", {13, 334, 97, 16}},
    {C(linkBtn), "QPushButton", "page0", {11, 353, 75, 18}},
    {C(systemEF), "QLineEdit", "page0", {125, 395, 120, 18}},
    {E(propertyFld, 7), "QLabel", "page0", {13, 398, 87, 16}},
    {C(ramEF), "QLineEdit", "page0", {125, 427, 50, 18}},
    {E(propertyFld, 8), "QLabel", "page0", {13, 430, 74, 16}},
    {C(vramEF), "QLineEdit", "page0", {125, 448, 50, 18}},
    {E(propertyFld, 9), "QLabel", "page0", {13, 451, 74, 16}},
    {C(storageEF), "QLineEdit", "page0", {125, 469, 70, 18}},
    {E(propertyFld, 10), "QLabel", "page0", {13, 472, 109, 16}},
    {C(freeStorageEF), "QLineEdit", "page0", {125, 490, 70, 18}},
    {E(propertyFld, 11), "QLabel", "page0", {13, 493, 112, 16}},

    {C(softwareLst), "ListBox", "page1", {13, 70, 232, 328}},

    {C(addDeviceBtn), "BevelButton", "page2", {13, 71, 22, 22}},
    {C(deleteDeviceBtn), "BevelButton", "page2", {40, 71, 22, 22}},
    {C(devicesLst), "ListBox", "page2", {13, 98, 232, 300}},

    {C(dropNumberEF), "QLineEdit", "page3", {125, 74, 50, 18}},
    {C(networkFld01), "QLabel", "page3", {13, 77, 81, 16}},
    {C(ipAddressEF), "QLineEdit", "page3", {125, 95, 120, 18}},
    {C(networkFld02), "QLabel", "page3", {13, 98, 81, 16}},
    {C(machineNameEF), "QLineEdit", "page3", {125, 116, 120, 18}},
    {C(networkFld04), "QLabel", "page3", {13, 119, 109, 16}},
    {C(ownerNameEF), "QLineEdit", "page3", {125, 137, 120, 18}},
    {C(networkFld03), "QLabel", "page3", {13, 140, 109, 16}},
    {C(interfaceTypePop), "QComboBox", "page3", {125, 169, 120, 19}},
    {C(networkFld08), "QLabel", "page3", {13, 172, 100, 16}},
    {C(MACAddressEF), "QLineEdit", "page3", {125, 192, 120, 18}},
    {C(networkFld09), "QLabel", "page3", {13, 195, 100, 16}},
    {C(emailNameEF), "QLineEdit", "page3", {125, 227, 120, 18}},
    {C(networkFld05), "QLabel", "page3", {13, 230, 81, 16}},
    {C(passwordEF), "QLineEdit", "page3", {125, 248, 120, 18}},
    {C(networkFld06), "QLabel", "page3", {13, 251, 81, 16}},
    {C(aliasesEF), "QLineEdit", "page3", {125, 269, 120, 18}},
    {C(networkFld07), "QLabel", "page3", {13, 272, 87, 18}},
    {C(GroupBox3), "QGroupBox", "page3", {13, 302, 232, 100}},
    {C(pingBtn), "QPushButton", "GroupBox3", {22, 325, 60, 18}},
    {C(pingStatusFld), "QLabel", "GroupBox3", {125, 328, 119, 44}},

    {C(GroupBox1), "QGroupBox", "tab1", {13, 32, 457, 56}},
    {C(systemChk), "QCheckBox", "tab1", {24, 56, 90, 20}},
    {C(memoryChk), "QCheckBox", "tab1", {117, 56, 78, 20}},
    {C(videoChk), "QCheckBox", "tab1", {220, 56, 74, 20}},
    {C(networkChk), "QCheckBox", "tab1", {308, 56, 78, 21}},
    {C(emailChk), "QCheckBox", "tab1", {400, 56, 65, 20}},
    {C(hardwareLst), "ListBox", "tab1", {-1, 98, 703, 412}},

    {C(addItemBtn), "BevelButton", "tab2", {22, 41, 22, 22}},
    {C(deleteItemBtn), "BevelButton", "tab2", {48, 41, 22, 22}},
    {C(editItemBtn), "QPushButton", "tab2", {90, 41, 73, 20}},
    {C(assignedFld), "QLabel", "tab2", {186, 44, 65, 16}},
    {C(usersPop), "QComboBox", "tab2", {248, 44, 150, 16}},
    {C(softwareMasterLst), "ListBox", "tab2", {-1, 73, 511, 434}},
    {C(GroupBox2), "QGroupBox", "tab2", {522, 73, 159, 432}},
    {C(softwareItemInfoCnvs), "Canvas", "GroupBox2", {529, 81, 145, 418}},

    {C(Placard1), "QFrame", "tab3", {15, 43, 293, 85}},
    {C(bordersCnvs), "Canvas", "Placard1", {91, 51, 208, 68}},
    {E(statLabelsFld, 0), "QLabel", "Placard1", {24, 55, 151, 18}},
    {E(statLabelsFld, 1), "QLabel", "Placard1", {24, 77, 151, 18}},
    {E(statLabelsFld, 2), "QLabel", "Placard1", {24, 99, 151, 18}},
    {E(statsFld, 0), "QLabel", "tab3", {214, 54, 78, 18}},
    {E(statsFld, 1), "QLabel", "tab3", {214, 77, 78, 18}},
    {E(statsFld, 2), "QLabel", "tab3", {214, 100, 78, 18}},
    {C(chartPop), "QComboBox", "tab3", {323, 51, 84, 16}},
    {C(chartCnvs), "Canvas", "tab3", {413, 43, 267, 110}},
    {C(breakdownFld1), "QLabel", "tab3", {15, 166, 107, 16}},
    {C(breakdownFld2), "QLabel", "tab3", {215, 166, 105, 16}},
    {C(breakdownFld3), "QLabel", "tab3", {414, 166, 96, 16}},
    {C(systemBreakdownLst), "ListBox", "tab3", {15, 186, 175, 248}},
    {C(WindowSplitter1), "WindowSplitter", "tab3", {195, 186, 14, 248}},
    {C(softwareBreakdownLst), "ListBox", "tab3", {214, 186, 175, 248}},
    {C(WindowSplitter2), "WindowSplitter", "tab3", {394, 186, 14, 248}},
    {C(devicesBreakdownLst), "ListBox", "tab3", {413, 186, 225, 248}},
    {C(WindowSplitter3), "WindowSplitter", "tab3", {643, 186, 14, 248}},

    {C(messagesBtn), "BevelButton", "tab4", {18, 43, 22, 22}},
    {C(completeMessageBtn), "BevelButton", "tab4", {46, 43, 22, 22}},
    {C(deleteMessageBtn), "BevelButton", "tab4", {74, 43, 22, 22}},
    {C(filterFld), "QLabel", "tab4", {121, 43, 45, 22}},
    {C(filterEF), "QLineEdit", "tab4", {155, 45, 166, 18}},
    {C(messageStatusFld), "StatusLabel", "tab4", {329, 47, 329, 13}},
    {C(messageArrows), "ProgressWheel", "tab4", {667, 46, 16, 16}},
    {C(messagesLst), "ListBox", "tab4", {18, 75, 665, 127}},
    {C(messageContentsEF), "QPlainTextEdit", "tab4", {18, 213, 665, 297}},
};
// clang-format on

#undef C
#undef E

// Resolves a Place container string to a widget. For example, "tab3" gives mid(3) = "3" and so
// infoTabs page 3. "page2" gives mid(4) = "2" and so controlsPanel page 2. A suffix that does not
// parse yields 0 from toInt, which selects the first page. Names beginning with "tab" or "page"
// never reach the name lookup.
QWidget *container(mainWnd &w, const QString &name)
{
    if (name == u"window")
        return w.contentArea();
    if (name.startsWith(u"tab"))
        return w.infoTabs()->page(name.mid(3).toInt());
    if (name.startsWith(u"page"))
        return w.controlsPanel()->page(name.mid(4).toInt());
    // Searches all of the window's descendants by object name and yields nullptr when none
    // matches. A control with any parent then fails the parent comparison instead of crashing.
    return w.findChild<QWidget *>(name);
}

// Maps the control's own top-left corner into the content area and keeps its size. This needs the
// content area to be an ancestor of the control. For example, iconCnvs sits three containers deep
// but is still compared as {139, 119, 32, 32}.
QRect placeOf(mainWnd &w, QWidget *control)
{
    return QRect(control->mapTo(w.contentArea(), QPoint()), control->size());
}

} // namespace

// Walks every kPlaces entry and checks presence, name, array index, class, direct parent and
// rectangle in turn.
TEST_F(MainWndTest, EveryControlStandsInItsContainerAtItsPlace)
{
    mainWnd &w = *mainWnd::instance();
    for (const Place &place : kPlaces) {
        // Labels each failure with "name(index)", so a single control shows as "name(-1)" and
        // array elements can be told apart.
        SCOPED_TRACE(QStringLiteral("%1(%2)").arg(QLatin1String(place.name)).arg(place.index).toStdString());
        QWidget *control = place.control(w);
        // ASSERT ends the test at the first missing control rather than dereferencing a null
        // pointer below.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), QLatin1String(place.name));
        // Only array elements are checked for their index, which they carry as the dynamic "index"
        // property. Single controls carry -1 in the table and are skipped.
        if (place.index >= 0) {
            EXPECT_EQ(control->property("index").toInt(), place.index);
        }
        // On failure the stream adds the control's real class name beside the expected one.
        EXPECT_TRUE(control->inherits(place.kind)) << control->metaObject()->className();
        // Compares the direct parent, not any ancestor. A label inside propertyBox must have
        // propertyBox itself as parent, not page0.
        EXPECT_EQ(control->parentWidget(), container(w, QLatin1String(place.container)));
        EXPECT_EQ(placeOf(w, control), place.rect);
    }
}

// Proves that every element of the three label arrays is its own widget.
TEST_F(MainWndTest, LabelArraysHoldDistinctElements)
{
    mainWnd &w = *mainWnd::instance();
    QSet<QLabel *> labels;
    // Inclusive bound: indices 0 to 13 make 14 elements.
    for (int i = 0; i <= 13; ++i)
        labels.insert(w.propertyFld(i));
    for (int i = 0; i <= 2; ++i)
        labels << w.statLabelsFld(i) << w.statsFld(i);
    // 14 + 3 + 3 = 20. If two accessors returned the same label, the set would collapse them and
    // the size would fall short.
    EXPECT_EQ(labels.size(), 14 + 3 + 3);
    // A null pointer would still count once among distinct entries, so it is ruled out separately.
    EXPECT_FALSE(labels.contains(nullptr));
}

TEST_F(MainWndTest, WindowOpensAtItsSmallestSizeWithItsOwnSettings)
{
    mainWnd &w = *mainWnd::instance();
    EXPECT_EQ(shownTitle(&w), QStringLiteral("Untitled Vantor"));
    EXPECT_EQ(w.contentSize(), QSize(700, 525));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.contentArea()->palette().color(QPalette::Window), QColor(229, 229, 229));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    // Asking for less than the opening size is refused, so 700 by 525 is the window's smallest
    // content size.
    w.resizeContent(QSize(600, 400));
    EXPECT_EQ(w.contentSize(), QSize(700, 525));
    // 32000 by 32000 leaves growth practically unbounded.
    EXPECT_EQ(w.contentArea()->maximumSize(), QSize(32000, 32000));

    // The menu bar is the application's: the window shows its five menus.
    const QList<QAction *> menus = w.menuBar()->actions();
    // ASSERT guards the menus[0] and menus[4] lookups against an out-of-range index.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0], w.UntitledMenu5());
    EXPECT_EQ(menus[4], w.HelpMenu());
}

TEST_F(MainWndTest, ControlsStartInTheirDocumentedStates)
{
    mainWnd &w = *mainWnd::instance();

    // Both tab panel and page panel start on their first page: tab 0 of 5 and page 0 of 4.
    EXPECT_EQ(w.infoTabs()->value(), 0);
    EXPECT_EQ(w.infoTabs()->tabCount(), 5);
    EXPECT_EQ(w.controlsPanel()->value(), 0);
    EXPECT_EQ(w.controlsPanel()->pageCount(), 4);
    // The four page buttons all latch and take no keyboard focus. Only propertiesBBtn starts
    // pressed, matching page 0 of controlsPanel.
    for (BevelButton *pageButton : {w.propertiesBBtn(), w.softwareBBtn(), w.devicesBBtn(), w.networkBBtn()}) {
        EXPECT_TRUE(pageButton->isLatching());
        EXPECT_EQ(pageButton->isDown(), pageButton == w.propertiesBBtn());
        EXPECT_EQ(pageButton->focusPolicy(), Qt::NoFocus);
    }

    // Each name is streamed on failure, so the failing control is identifiable.
    for (QWidget *disabled : std::initializer_list<QWidget *>{
             w.horizontalScrollBar(), w.verticalScrollBar(), w.iconSldr(), w.deleteDeviceBtn(),
             w.deleteItemBtn(), w.editItemBtn(), w.usersPop(), w.messagesBtn(), w.completeMessageBtn(),
             w.deleteMessageBtn()})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    // isHidden reports the widget's own hidden flag, not an ancestor's. A control on a page not
    // currently shown therefore still counts as not hidden.
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{w.propertyFld(12), w.propertyFld(13), w.linkEF(), w.linkBtn(),
                                          w.messageStatusFld(), w.messageArrows()})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // These two stand beside the hidden fields, checking that hiding stopped at the listed
    // controls.
    EXPECT_FALSE(w.itemNameEF()->isHidden());
    EXPECT_FALSE(w.propertyFld(11)->isHidden());
    EXPECT_FALSE(w.messageArrows()->isTurning());

    // Of the six check boxes, systemChk alone starts checked.
    EXPECT_TRUE(w.systemChk()->isChecked());
    for (QCheckBox *off : {w.memoryChk(), w.videoChk(), w.networkChk(), w.emailChk(), w.nonPrintingChk()})
        EXPECT_FALSE(off->isChecked());

    EXPECT_EQ(rows(w.itemTypePop()),
              QStringList({"Workstation", "Network Device", "Printer", "Other", "-", "Link"}));
    // Index -1 means no row is selected although the popup holds six rows.
    EXPECT_EQ(w.itemTypePop()->currentIndex(), -1);
    EXPECT_EQ(rows(w.displaySizePop()),
              QStringList({"Other", "15\"", "17\"", "19\"", "21\"", "24\"", "30\""}));
    EXPECT_EQ(w.displaySizePop()->currentIndex(), -1);
    EXPECT_EQ(rows(w.chartPop()), QStringList({"Storage", "Systems", "Software"}));
    // Unlike the other popups, chartPop starts on its first row, "Storage".
    EXPECT_EQ(w.chartPop()->currentIndex(), 0);
    EXPECT_EQ(w.usersPop()->count(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.statsFld(i)->text().isEmpty());

    EXPECT_EQ(w.horizontalScrollBar()->minimum(), 0);
    EXPECT_EQ(w.horizontalScrollBar()->maximum(), 100);
    EXPECT_EQ(w.horizontalScrollBar()->singleStep(), 10);
    EXPECT_EQ(w.horizontalScrollBar()->pageStep(), 10);
    EXPECT_EQ(w.verticalScrollBar()->pageStep(), 25);
    EXPECT_EQ(w.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(w.verticalScrollBar()->hasTracking());
    // Minimum, maximum and value are all 1, so the slider starts with nowhere to move.
    EXPECT_EQ(w.iconSldr()->minimum(), 1);
    EXPECT_EQ(w.iconSldr()->maximum(), 1);
    EXPECT_EQ(w.iconSldr()->value(), 1);

    EXPECT_TRUE(w.linkEF()->isReadOnly());
    EXPECT_TRUE(w.messageContentsEF()->isReadOnly());
    EXPECT_FALSE(w.workstationNotesEF()->isReadOnly());
    // PasswordEchoOnEdit shows characters while they are typed and masks them once editing ends.
    EXPECT_EQ(w.passwordEF()->echoMode(), QLineEdit::PasswordEchoOnEdit);
    EXPECT_EQ(w.messagesBtn()->text(), QStringLiteral(" "));
    EXPECT_EQ(w.addDeviceBtn()->text(), QStringLiteral("+"));
    EXPECT_EQ(w.deleteItemBtn()->text(), QStringLiteral("-"));
    // A bit test, so other alignment flags, such as the vertical ones, may be set as well.
    EXPECT_TRUE(w.messageStatusFld()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(w.statsFld(1)->alignment() & Qt::AlignRight);
    EXPECT_FALSE(w.assignedFld()->wordWrap());
    EXPECT_TRUE(w.propertyFld(1)->wordWrap());
}

TEST_F(MainWndTest, ListBoxesHaveTheirColumnsAndHeadings)
{
    mainWnd &w = *mainWnd::instance();
    // Returns the indices of the columns not hidden, in ascending order.
    const auto shownColumns = [](ListBox *list) {
        QList<int> shown;
        for (int column = 0; column < list->columnCount(); ++column)
            if (!list->isColumnHidden(column))
                shown << column;
        return shown;
    };
    EXPECT_EQ(w.hardwareLst()->columnCount(), 6);
    // Of six columns only column 0 is hidden.
    EXPECT_EQ(shownColumns(w.hardwareLst()), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_TRUE(w.hardwareLst()->hasHeadingRow());
    EXPECT_TRUE(w.hardwareLst()->isHierarchical());
    // Every column but the hidden key column may be resized.
    EXPECT_EQ(w.hardwareLst()->header()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(w.hardwareLst()->header()->sectionResizeMode(1), QHeaderView::Interactive);

    EXPECT_EQ(w.softwareMasterLst()->columnCount(), 11);
    // Only the first four of eleven columns are shown. The remaining seven are hidden.
    EXPECT_EQ(shownColumns(w.softwareMasterLst()), QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(w.softwareMasterLst()->isHierarchical());
    EXPECT_FALSE(w.softwareMasterLst()->columnsResizable());

    EXPECT_EQ(w.messagesLst()->columnCount(), 8);
    // Column 2 is hidden. No other column of messagesLst is checked here.
    EXPECT_FALSE(shownColumns(w.messagesLst()).contains(2));
    EXPECT_EQ(w.messagesLst()->columnWidth(0), 20);
    EXPECT_EQ(w.messagesLst()->columnWidth(1), 95);
    EXPECT_EQ(w.messagesLst()->sortedColumn(), 1);
    EXPECT_FALSE(w.messagesLst()->isHierarchical());

    for (ListBox *breakdown : {w.systemBreakdownLst(), w.softwareBreakdownLst(), w.devicesBreakdownLst()}) {
        EXPECT_EQ(breakdown->columnCount(), 2);
        EXPECT_FALSE(breakdown->hasHeadingRow());
    }
    // The columns share the viewport width 80 to 20, with integer division. For example, with room
    // = 171, column 0 gets 13680 / 100 = 136 and column 1 gets the remaining 35. The two always
    // add up to room exactly.
    const int room = w.systemBreakdownLst()->viewport()->width();
    EXPECT_EQ(w.systemBreakdownLst()->columnWidth(0), room * 80 / 100);
    EXPECT_EQ(w.systemBreakdownLst()->columnWidth(1), room - room * 80 / 100);

    EXPECT_EQ(w.softwareLst()->columnCount(), 1);
    EXPECT_TRUE(w.softwareLst()->isHierarchical());
    EXPECT_FALSE(w.devicesLst()->isHierarchical());
    EXPECT_EQ(w.devicesLst()->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(MainWndTest, TextIsSetInPixelsWithTheDocumentedSizesAndFaces)
{
    mainWnd &w = *mainWnd::instance();
    // QFont::pixelSize returns -1 for a font sized in points, so each check also proves the size
    // was set in pixels.
    EXPECT_EQ(w.itemNameEF()->font().pixelSize(), 9);
    EXPECT_EQ(w.propertyFld(3)->font().pixelSize(), 9);
    EXPECT_EQ(w.infoTabs()->font().pixelSize(), 9);
    EXPECT_EQ(w.addDeviceBtn()->font().pixelSize(), 12);
    EXPECT_EQ(w.messagesBtn()->font().pixelSize(), 12);
    EXPECT_EQ(w.pingBtn()->font().pixelSize(), 10);
    EXPECT_EQ(w.GroupBox3()->font().pixelSize(), 10);
    EXPECT_TRUE(w.GroupBox3()->font().bold());
    EXPECT_TRUE(w.propertyBox()->font().bold());
    // A bold group caption does not make what stands in the group bold.
    EXPECT_FALSE(w.pingStatusFld()->font().bold());
    EXPECT_FALSE(w.iconLabelFld()->font().bold());
    EXPECT_TRUE(w.iconLabelFld()->font().italic());
    EXPECT_TRUE(w.iconNumFld()->font().italic());
    // Family names are compared exactly, so "geneva" here and "Geneva" below must each keep their
    // own case.
    EXPECT_EQ(w.hardwareLst()->font().family(), QStringLiteral("geneva"));
    EXPECT_EQ(w.messageStatusFld()->font().family(), QStringLiteral("Geneva"));
}

TEST_F(MainWndTest, NonVisualControlsHaveTheirPeriodsAndOnlyTheBlinkTimerRuns)
{
    mainWnd &w = *mainWnd::instance();
    // Intervals are in milliseconds: 1 second, 150 ms and 1 minute.
    EXPECT_EQ(w.TimeoutTimer()->interval(), 1000);
    EXPECT_EQ(w.dblClickTimer()->interval(), 150);
    EXPECT_EQ(w.mailTimer()->interval(), 60000);
    EXPECT_EQ(w.messageDisplayTimr()->interval(), 1000);
    EXPECT_FALSE(w.TimeoutTimer()->isActive());
    EXPECT_FALSE(w.dblClickTimer()->isActive());
    EXPECT_FALSE(w.mailTimer()->isActive());
    // messageDisplayTimr is the only timer running at start, and it repeats rather than firing
    // once.
    EXPECT_TRUE(w.messageDisplayTimr()->isActive());
    EXPECT_FALSE(w.messageDisplayTimr()->isSingleShot());
    // ASSERT keeps the state() call below from dereferencing a null socket.
    ASSERT_NE(w.mailSocket(), nullptr);
    EXPECT_EQ(w.mailSocket()->state(), QAbstractSocket::UnconnectedState);
}

TEST_F(MainWndTest, KeyboardFocusRunsInTheDocumentedOrder)
{
    mainWnd &w = *mainWnd::instance();
    // The next control the Tab key reaches: the parts of a control and what never takes the focus are
    // passed over.
    const auto nextTabStop = [](QWidget *control) {
        // The focus chain holds every widget, including the inner parts of compound controls and
        // widgets that never take focus.
        QWidget *next = control->nextInFocusChain();
        // Skips any widget without the TabFocus bit and any descendant of the starting control.
        // The chain is circular, so the loop ends back at the control itself when there is no
        // other tab stop.
        while (next != control && (!(next->focusPolicy() & Qt::TabFocus) || control->isAncestorOf(next)))
            next = next->nextInFocusChain();
        return next;
    };
    // Checks each consecutive pair only. The step into a chain's first control and the step out of
    // its last are left untested, as is any step between separate chains.
    const auto expectChain = [&](std::initializer_list<QWidget *> chain) {
        QWidget *previous = nullptr;
        for (QWidget *control : chain) {
            if (previous) {
                EXPECT_EQ(nextTabStop(previous), control)
                    << previous->objectName().toStdString() << " -> " << control->objectName().toStdString();
            }
            previous = control;
        }
    };
    expectChain({w.itemNameEF(), w.itemTypePop(), w.nonPrintingChk(), w.workstationPop(), w.systemSnEF(),
                 w.displaySizePop(), w.displayPop(), w.displaySnEF(), w.workstationNotesEF(), w.systemEF(),
                 w.ramEF(), w.vramEF(), w.storageEF(), w.freeStorageEF(), w.linkEF(), w.linkBtn()});
    // The MAC address comes last, after the aliases, although it stands higher on the page.
    expectChain({w.dropNumberEF(), w.ipAddressEF(), w.machineNameEF(), w.ownerNameEF(), w.interfaceTypePop(),
                 w.emailNameEF(), w.passwordEF(), w.aliasesEF(), w.MACAddressEF(), w.pingBtn()});
    expectChain({w.systemChk(), w.memoryChk(), w.videoChk(), w.networkChk(), w.emailChk(), w.hardwareLst()});
    expectChain({w.editItemBtn(), w.usersPop(), w.softwareMasterLst()});
    expectChain({w.systemBreakdownLst(), w.softwareBreakdownLst(), w.devicesBreakdownLst(), w.chartPop()});
    expectChain({w.filterEF(), w.messagesLst(), w.messageContentsEF()});
    for (QWidget *never : std::initializer_list<QWidget *>{w.drawingCanvas(), w.chartCnvs(), w.addItemBtn(),
                                                           w.messagesBtn(), w.softwareItemInfoCnvs()})
        EXPECT_EQ(never->focusPolicy(), Qt::NoFocus) << never->objectName().toStdString();
}

TEST_F(MainWndTest, TypingStopsAtEachFieldsLimitButTextSetByCodeIsKept)
{
    mainWnd &w = *mainWnd::instance();
    // Each field paired with the number of characters typing may reach.
    const struct {
        QLineEdit *field;
        int limit;
    } limits[] = {{w.dropNumberEF(), 4}, {w.ipAddressEF(), 15},  {w.machineNameEF(), 32},
                  {w.ownerNameEF(), 32}, {w.ramEF(), 20},        {w.vramEF(), 20},
                  {w.storageEF(), 20},   {w.freeStorageEF(), 20}};
    // Forty characters, longer than the largest limit of 32, so every field is filled past its
    // limit.
    const QString typed(40, u'7');
    for (const auto &limit : limits) {
        SCOPED_TRACE(limit.field->objectName().toStdString());
        // keyClicks sends one key event per character, so typing stops exactly where the field's
        // limit refuses further input.
        QTest::keyClicks(limit.field, typed);
        EXPECT_EQ(limit.field->text(), typed.left(limit.limit));
    }

    // A drop number read from a map is shown whole; the user may still shorten it, never lengthen it.
    w.dropNumberEF()->setText(QStringLiteral("123456"));
    // Text put by code is kept whole, six characters, although typing stops at four.
    EXPECT_EQ(w.dropNumberEF()->text(), QStringLiteral("123456"));
    // Moves the cursor to the end without selecting, so the Backspace below removes only the last
    // character.
    w.dropNumberEF()->end(false);
    QTest::keyClick(w.dropNumberEF(), Qt::Key_Backspace);
    EXPECT_EQ(w.dropNumberEF()->text(), QStringLiteral("12345"));
    // At five characters the text is still over the limit of 4, so the typed "9" is refused.
    QTest::keyClicks(w.dropNumberEF(), QStringLiteral("9"));
    EXPECT_EQ(w.dropNumberEF()->text(), QStringLiteral("12345"));

    // The item name takes all 40 characters, so it has no limit below that.
    QTest::keyClicks(w.itemNameEF(), typed);
    EXPECT_EQ(w.itemNameEF()->text(), typed);
    // The field is read-only, so nothing typed arrives.
    QTest::keyClicks(w.linkEF(), QStringLiteral("abc"));
    EXPECT_TRUE(w.linkEF()->text().isEmpty());
}

namespace
{

// Places in the content area after it grew by 200 by 175 points; every other control stays where it was.
struct Moved {
    // Accessor only: the control's name and class were already checked through kPlaces.
    Accessor control;
    QRect rect;
};

// Redefined without the name and index, which Moved has no fields for.
#define C(control) +[](mainWnd &w) -> QWidget * { return w.control(); }
// clang-format off
const Moved kGrown[] = {
    {C(infoTabs), {-1, 5, 903, 700}},
    {C(Separator1), {-1, 28, 886, 4}},
    {C(Separator2), {259, 32, 2, 652}},
    {C(drawingCanvas), {262, 32, 623, 653}},
    {C(horizontalScrollBar), {260, 685, 627, 16}},
    {C(verticalScrollBar), {886, 30, 16, 657}},
    {C(hardwareLst), {-1, 98, 903, 587}},
    {C(softwareMasterLst), {-1, 73, 711, 609}},
    {C(GroupBox2), {722, 73, 159, 607}},
    {C(softwareItemInfoCnvs), {729, 81, 145, 593}},
    {C(systemBreakdownLst), {15, 186, 175, 423}},
    {C(WindowSplitter1), {195, 186, 14, 423}},
    {C(softwareBreakdownLst), {214, 186, 175, 423}},
    {C(WindowSplitter2), {394, 186, 14, 423}},
    {C(devicesBreakdownLst), {413, 186, 225, 423}},
    {C(WindowSplitter3), {643, 186, 14, 423}},
    {C(messageStatusFld), {329, 47, 529, 13}},
    {C(messageArrows), {867, 46, 16, 16}},
    {C(messagesLst), {18, 75, 865, 302}},
    {C(messageContentsEF), {18, 388, 865, 297}},
};
// clang-format on
#undef C

} // namespace

// Growing the content from 700 by 525 to 900 by 700 adds 200 by 175. For example, infoTabs goes
// from 703 by 525 to 903 by 700. messagesLst takes all of the height (127 to 302), while
// messageContentsEF keeps its height of 297 and moves down from 213 to 388. The breakdown lists
// grow only in height.
TEST_F(MainWndTest, GrowingTheWindowMovesAndStretchesTheAnchoredControls)
{
    mainWnd &w = *mainWnd::instance();
    w.resizeContent(QSize(900, 700));
    // ASSERT stops the test when the resize is refused, since every place below depends on it.
    ASSERT_EQ(w.contentSize(), QSize(900, 700));

    // Collects the controls with a grown place, so the second loop checks only the rest against
    // kPlaces.
    QSet<QWidget *> moved;
    for (const Moved &entry : kGrown) {
        QWidget *control = entry.control(w);
        moved.insert(control);
        EXPECT_EQ(placeOf(w, control), entry.rect) << control->objectName().toStdString();
    }
    // Everything else, the side panel with all its fields included, stays put.
    for (const Place &place : kPlaces) {
        QWidget *control = place.control(w);
        // Array elements and single controls alike are looked up by pointer, so each is checked in
        // exactly one of the two loops.
        if (!moved.contains(control)) {
            EXPECT_EQ(placeOf(w, control), place.rect) << control->objectName().toStdString();
        }
    }

    // Back to the opening size, every control is where it was laid out; the canvas follows the window's
    // fitting (the window less 277 by 47).
    w.resizeContent(QSize(700, 525));
    for (const Place &place : kPlaces) {
        QWidget *control = place.control(w);
        // For the canvas, 700 - 277 = 423 and 525 - 47 = 478, one point taller than the 477 it was
        // built with. At 900 by 700 the same rule gives the 623 by 653 in kGrown.
        const QRect expected = control == w.drawingCanvas() ? QRect(262, 32, 423, 478) : place.rect;
        EXPECT_EQ(placeOf(w, control), expected) << control->objectName().toStdString();
    }
}

TEST_F(MainWndTest, ControlsMovedByCodeKeepTheirNewPlaceWhenTheWindowGrows)
{
    mainWnd &w = *mainWnd::instance();
    // A splitter moved by the user widens the list before it; growing the window keeps that.
    w.WindowSplitter1()->attachBefore(w.systemBreakdownLst());
    w.WindowSplitter1()->attachAfter(w.softwareBreakdownLst());
    // moveBy returns the distance actually moved, here the full 30.
    EXPECT_EQ(w.WindowSplitter1()->moveBy(30), 30);
    w.resizeContent(QSize(800, 600));
    // The splitter moves from 195 to 225, so the list before it widens from 175 to 205. The list
    // after it starts 30 later, at 244, and narrows to 145. Their total span 15 to 389 is
    // unchanged. Heights grow 248 + 75 = 323 from the 600 - 525 extra rows.
    EXPECT_EQ(placeOf(w, w.systemBreakdownLst()), QRect(15, 186, 205, 323));
    EXPECT_EQ(placeOf(w, w.WindowSplitter1()), QRect(225, 186, 14, 323));
    EXPECT_EQ(placeOf(w, w.softwareBreakdownLst()), QRect(244, 186, 145, 323));
}
