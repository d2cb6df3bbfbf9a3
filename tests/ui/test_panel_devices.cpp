// The devices page's buttons and list with the device dialog: add, edit, cancel, delete, the sorting
// after OK and the one-line descriptions.

#include "panelfixture.h"

#include "properties/ui/devicewnd.h"
#include "widgets/listbox.h"
#include "widgets/titlewidth.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

using namespace globalCode;

// Fixture that gives the workstation item two tab-separated devices, selects it and opens the
// devices page. Teardown closes any device dialog before the panel teardown.
class PanelDevicesTest : public PanelTest
{
  protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // Stored order is Zip drive, then Barcode reader. The list shows that order unsorted until
        // an OK.
        item(ws)->devices = "Zip drive\tBarcode reader";
        select(ws);
        w->devicesBBtn()->click();
    }
    void TearDown() override
    {
        deviceWnd::closeIfOpen();
        PanelTest::TearDown();
    }
    QStringList deviceList() const
    {
        QStringList texts;
        for (int row = 0; row < w->devicesLst()->topLevelItemCount(); ++row)
            texts << w->devicesLst()->topLevelItem(row)->text(0);
        return texts;
    }
    void selectRow(int row) { w->devicesLst()->setCurrentItem(w->devicesLst()->topLevelItem(row)); }
    // The dialog as the user fills it and presses a button.
    static void answer(const QString &text, bool ok)
    {
        // Fills the field and presses OK or Cancel, then runs deferred deletes so the closed
        // dialog is gone and instance() builds a fresh one.
        deviceWnd *dialog = deviceWnd::instance();
        dialog->deviceEF()->setText(text);
        (ok ? dialog->okBtn() : dialog->cancelBtn())->click();
        MainWndTest::flushDeletes();
    }
};

TEST_F(PanelDevicesTest, PlusAddsADeviceAndOkSortsTheWholeList)
{
    w->addDeviceBtn()->click();
    EXPECT_EQ(ui.calls, QStringList{"showDeviceWnd"});
    deviceWnd *dialog = deviceWnd::instance();
    EXPECT_EQ(dialog->windowTitle(), "Add Hardware Device");
    EXPECT_EQ(dialog->theMessage()->text(), "Enter the description of the attached hardware device:");
    EXPECT_EQ(dialog->okBtn()->text(), "OK");
    EXPECT_EQ(dialog->cancelBtn()->text(), "Cancel");
    EXPECT_TRUE(dialog->deviceEF()->text().isEmpty());
    EXPECT_TRUE(dialog->okBtn()->isDefault());
    // Adding leaves gEditing off; a double-click turns it on.
    EXPECT_FALSE(gEditing);

    // Worked: the tab and the CR LF pair each become one space, giving "  Scanner A4 flatbed ".
    // The leading spaces are kept, so it sorts before "Barcode reader".
    answer("  Scanner\tA4\r\nflatbed ", true);
    EXPECT_EQ(deviceList(), QStringList({"  Scanner A4 flatbed ", "Barcode reader", "Zip drive"}));
    EXPECT_FALSE(deviceWnd::isOpen());
    // The item keeps its stored devices until saveProperties writes the list back, joined by tabs.
    EXPECT_EQ(item(ws)->devices, "Zip drive\tBarcode reader"); // until the write-back
    w->saveProperties();
    EXPECT_EQ(item(ws)->devices, "  Scanner A4 flatbed \tBarcode reader\tZip drive");

    // An empty description is a row too.
    w->addDeviceBtn()->click();
    answer("", true);
    EXPECT_EQ(deviceList().first(), "");
}

TEST_F(PanelDevicesTest, ADoubleClickEditsTheSelectedRowAndCancelLeavesIt)
{
    selectRow(1); // "Barcode reader"
    // Opens the dialog with the selected row's text, modal and titled for editing.
    w->devicesLst_DoubleClick();
    EXPECT_TRUE(gEditing);
    ASSERT_TRUE(deviceWnd::isOpen());
    EXPECT_EQ(deviceWnd::instance()->windowTitle(), "Edit Hardware Device");
    EXPECT_EQ(deviceWnd::instance()->deviceEF()->text(), "Barcode reader");
    EXPECT_TRUE(deviceWnd::instance()->isModal());
    answer("Camera", false);
    // Cancel leaves the unsorted list as it was and clears gEditing.
    EXPECT_EQ(deviceList(), QStringList({"Zip drive", "Barcode reader"}));
    EXPECT_FALSE(gEditing);

    // After a cancelled edit "+" adds again.
    w->addDeviceBtn()->click();
    answer("Mouse", true);
    // This OK sorts the whole list, so the stored order is gone.
    EXPECT_EQ(deviceList(), QStringList({"Barcode reader", "Mouse", "Zip drive"}));

    selectRow(2);
    w->devicesLst_DoubleClick();
    // Editing row 2 (Zip drive) replaces it with Keyboard, and the list is sorted again.
    answer("Keyboard", true);
    EXPECT_EQ(deviceList(), QStringList({"Barcode reader", "Keyboard", "Mouse"}));
    EXPECT_FALSE(gEditing);

    // Escape is Cancel.
    selectRow(0);
    w->devicesLst_DoubleClick();
    // Escape on the dialog acts as Cancel.
    QTest::keyClick(deviceWnd::instance(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_FALSE(gEditing);
    EXPECT_FALSE(deviceWnd::isOpen());
    EXPECT_EQ(deviceList().first(), "Barcode reader");
}

TEST_F(PanelDevicesTest, TheDialogIsWideEnoughForItsTitleOnBothRoadsWhateverTheFont)
{
    const QFont font = QApplication::font();
    // 0 keeps the application font; 20 sets a 20-pixel font, so the title needs more width.
    for (const int pixels : {0, 20}) {
        if (pixels > 0) {
            QFont larger = font;
            larger.setPixelSize(pixels);
            QApplication::setFont(larger);
        }
        for (const bool editing : {false, true}) {
            SCOPED_TRACE(testing::Message() << (editing ? "editing" : "adding") << ", font " << pixels);
            if (editing) {
                selectRow(0);
                w->devicesLst_DoubleClick();
            } else {
                w->addDeviceBtn()->click();
            }
            deviceWnd *dialog = deviceWnd::instance();
            const int width = dialog->width();
            // The width grows to fit the title but never goes below 200; the height is fixed at
            // 120.
            EXPECT_GE(width, widthForTitle(dialog->windowTitle()));
            EXPECT_GE(width, 200);
            EXPECT_EQ(dialog->height(), 120);
            EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()); // the user does not resize it
            // The texts span the dialog; the buttons keep to its right edge.
            EXPECT_EQ(dialog->theMessage()->geometry(), QRect(13, 13, width - 25, 34));
            EXPECT_EQ(dialog->deviceEF()->geometry(), QRect(13, 47, width - 25, 18));
            // Worked for a width of 200: the text and field are 175 wide, OK is at x 128 and
            // Cancel at x 58.
            EXPECT_EQ(dialog->okBtn()->geometry(), QRect(width - 72, 87, 60, 20));
            EXPECT_EQ(dialog->cancelBtn()->geometry(), QRect(width - 142, 87, 60, 20));
            answer(QString(), false);
        }
    }
    // Restores the font so later tests are not affected.
    QApplication::setFont(font);
}

TEST_F(PanelDevicesTest, ADoubleClickWithNoRowSelectedDoesNothing)
{
    w->devicesLst()->clearSelection();
    w->devicesLst_DoubleClick();
    EXPECT_FALSE(gEditing);
    EXPECT_FALSE(deviceWnd::isOpen());
}

TEST_F(PanelDevicesTest, AWindowThatClosesOrGoesWhileTheDialogIsOpenIsWrittenNoMore)
{
    w->addDeviceBtn()->click();
    // The window is closed while the dialog is open, so the OK that follows writes nothing to its
    // list.
    w->closeWithoutActions();
    deviceWnd::instance()->deviceEF()->setText("Mouse");
    deviceWnd::instance()->okBtn()->click();
    EXPECT_EQ(deviceList(), QStringList({"Zip drive", "Barcode reader"}));
    EXPECT_FALSE(deviceWnd::isOpen());
    flushDeletes();

    // A window deleted without being closed first.
    w = mainWnd::instance();
    w->addDeviceBtn()->click();
    // Deletes the window without closing it first; the OK afterwards must not touch it, and the
    // dialog still closes.
    w->deleteLater();
    flushDeletes();
    answer("Mouse", true);
    EXPECT_FALSE(deviceWnd::isOpen());
}

TEST_F(PanelDevicesTest, MinusRemovesTheSelectedRowAndIsDisabledWithoutOne)
{
    EXPECT_FALSE(w->deleteDeviceBtn()->isEnabled());
    selectRow(0);
    EXPECT_TRUE(w->deleteDeviceBtn()->isEnabled());
    // Deleting clears the selection, so the button turns off again.
    w->deleteDeviceBtn()->click();
    EXPECT_EQ(deviceList(), QStringList({"Barcode reader"}));
    EXPECT_TRUE(w->devicesLst()->selectedItems().isEmpty());
    EXPECT_FALSE(w->deleteDeviceBtn()->isEnabled());

    selectRow(0);
    w->deleteDeviceBtn()->click();
    EXPECT_TRUE(deviceList().isEmpty());
    // Selecting another item writes the empty list back first.
    select(other);
    EXPECT_EQ(item(ws)->devices, "");
}

} // namespace
