// The device dialog on its own, writing into a recording devices list instead of a main window: which
// of the list's operations OK asks for in each mode, Cancel asking for none, and a list withdrawn by its
// owner written no more.

#include "document/globalcode.h"
#include "properties/devicelisteditor.h"
#include "properties/ui/devicewnd.h"
#include "recordingview.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using namespace globalCode;

// A devices list that records what it is asked, with or without a selected row.
class RecordingDeviceList final : public DeviceListEditor
{
  public:
    QStringList calls;
    bool rowSelected = true;

    bool rewriteSelectedDevice(const QString &description) override
    {
        calls << "rewrite:" + description;
        return rowSelected;
    }
    void addDevice(const QString &description) override { calls << "add:" + description; }
    void sortDevices() override { calls << "sort"; }
};

class DeviceWndTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetDocument();
        setUiServices(&ui);
    }
    void TearDown() override
    {
        deviceWnd::closeIfOpen();
        flushDeletes();
        setUiServices(nullptr);
        resetDocument();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The dialog as the user fills it and presses a button.
    static void press(const QString &text, bool ok)
    {
        deviceWnd *dialog = deviceWnd::instance();
        dialog->deviceEF()->setText(text);
        (ok ? dialog->okBtn() : dialog->cancelBtn())->click();
        flushDeletes();
    }
    // The dialog opened on list, as its opener does, then answered.
    static void answer(DeviceListEditor *list, const QString &text, bool ok)
    {
        deviceWnd::instance()->setDeviceList(list);
        press(text, ok);
    }

    RecordingUi ui;
};

TEST_F(DeviceWndTest, OkAddsOrRewritesTheSelectedRowThenSortsAndCancelAsksNothing)
{
    struct Case {
        const char *name;
        bool editing;
        bool rowSelected;
        QString typed;
        bool ok;
        QStringList calls;
    };
    const Case cases[] = {
        {"adding, with a row selected", false, true, "Scanner", true, {"add:Scanner", "sort"}},
        {"adding, with no row selected", false, false, "Scanner", true, {"add:Scanner", "sort"}},
        {"editing the selected row", true, true, "Scanner", true, {"rewrite:Scanner", "sort"}},
        {"editing with no row selected",
         true,
         false,
         "Scanner",
         true,
         {"rewrite:Scanner", "add:Scanner", "sort"}},
        {"a description on one line", false, true, "Zip\tdrive", true, {"add:Zip drive", "sort"}},
        {"an empty description", false, true, "", true, {"add:", "sort"}},
        {"a long description the dialog opened with",
         true,
         true,
         QString(40000, u'd'),
         true,
         {"rewrite:" + QString(40000, u'd'), "sort"}},
        {"cancel while adding", false, true, "Scanner", false, {}},
        {"cancel while editing", true, true, "Scanner", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDeviceList list;
        list.rowSelected = c.rowSelected;
        gEditing = c.editing;
        answer(&list, c.typed, c.ok);
        EXPECT_EQ(list.calls, c.calls);
        EXPECT_FALSE(deviceWnd::isOpen());
        EXPECT_FALSE(gEditing);
    }
    // Escape is Cancel.
    RecordingDeviceList list;
    gEditing = true;
    deviceWnd::instance()->setDeviceList(&list);
    QTest::keyClick(deviceWnd::instance(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(list.calls.isEmpty());
    EXPECT_FALSE(deviceWnd::isOpen());
    EXPECT_FALSE(gEditing);
}

TEST_F(DeviceWndTest, AListWithdrawnByItsOwnerIsWrittenNoMore)
{
    RecordingDeviceList kept;
    RecordingDeviceList gone;
    deviceWnd::instance()->setDeviceList(&kept);
    // Another list going leaves the dialog its own.
    deviceWnd::withdrawDeviceList(&gone);
    press("Mouse", true);
    EXPECT_EQ(kept.calls, QStringList({"add:Mouse", "sort"}));

    deviceWnd::instance()->setDeviceList(&gone);
    deviceWnd::withdrawDeviceList(&gone);
    press("Mouse", true);
    EXPECT_TRUE(gone.calls.isEmpty());
    EXPECT_FALSE(deviceWnd::isOpen());

    // A dialog given no list closes at OK all the same.
    gEditing = true;
    answer(nullptr, "Mouse", true);
    EXPECT_FALSE(deviceWnd::isOpen());
    EXPECT_FALSE(gEditing);
}

} // namespace
