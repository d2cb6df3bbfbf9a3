// The software item dialog on its own, against a recording register list instead of a main window: OK
// commits to the entry of the row the list has selected and has the list show the changed register, and
// only then; a list withdrawn by its owner is used no more.

#include "document/globalcode.h"
#include "inventory/registerlistview.h"
#include "inventory/ui/newsoftwarewnd.h"
#include "recordingview.h"
#include "softwareentry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace
{

using namespace globalCode;

// A register list with a scripted selected row that records each time it is told to show the register.
class RecordingRegisterList final : public RegisterListView
{
  public:
    QStringList selectedRow;
    int reloads = 0;

    QStringList selectedSoftwareRow() const override { return selectedRow; }
    void reloadSoftwareList() override { ++reloads; }
};

class NewSoftwareWndTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetDocument();
        setUiServices(&ui);
        softwareList = {softwareEntry("Ledger", "1.0", "A1", 1, ""), softwareEntry("Site", "5", "S5", 0, "")};
        gDocumentChanged = false;
    }
    void TearDown() override
    {
        newSoftwareWnd::closeIfOpen();
        flushDeletes();
        setUiServices(nullptr);
        resetDocument();
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    RecordingUi ui;
};

TEST_F(NewSoftwareWndTest, OkCommitsToTheEntryOfTheListsSelectedRowAndHasTheListShowIt)
{
    enum class Open { add, edit, upgrade };
    struct Case {
        const char *name;
        Open open;
        std::optional<int> selectedEntry; // the entry whose row the list has selected
        QString version;
        QStringList versions; // of the register after OK, in register order
        int reloads;
    };
    const Case cases[] = {
        {"add", Open::add, std::nullopt, "1", {"1.0", "5", "1"}, 1},
        {"add, another row selected", Open::add, 0, "1", {"1.0", "5", "1"}, 1},
        {"edit", Open::edit, 1, "6", {"1.0", "6"}, 1},
        {"upgrade", Open::upgrade, 0, "2.0", {"1.0", "5", "2.0"}, 1},
        // The row the dialog was prepared from is gone from the list: nothing to commit to.
        {"edit, no row selected", Open::edit, std::nullopt, "6", {"1.0", "5"}, 0},
        {"upgrade, no row selected", Open::upgrade, std::nullopt, "2.0", {"1.0", "5"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        softwareList = {softwareEntry("Ledger", "1.0", "A1", 1, ""), softwareEntry("Site", "5", "S5", 0, "")};
        gDocumentChanged = false;
        RecordingRegisterList list;
        newSoftwareWnd *dialog = newSoftwareWnd::instance();
        dialog->setRegisterList(&list);
        const QStringList prepared = rowOf(*softwareList[c.selectedEntry.value_or(1)]);
        if (c.open == Open::edit)
            dialog->prepareEdit(prepared);
        else if (c.open == Open::upgrade)
            dialog->prepareUpgrade(prepared);
        else
            dialog->titleEF()->setText("Books");
        if (c.selectedEntry)
            list.selectedRow = rowOf(*softwareList[*c.selectedEntry]);
        dialog->versionEF()->setText(c.version);
        dialog->okBtn()->click();
        flushDeletes();

        QStringList versions;
        for (const SoftwareRef &entry : softwareList)
            versions << entry->version;
        EXPECT_EQ(versions, c.versions);
        EXPECT_EQ(list.reloads, c.reloads);
        EXPECT_EQ(gDocumentChanged, c.reloads > 0);
        EXPECT_FALSE(newSoftwareWnd::isOpen());
    }
}

TEST_F(NewSoftwareWndTest, ARefusedCountOrCancelLeavesTheListAlone)
{
    RecordingRegisterList list;
    newSoftwareWnd *dialog = newSoftwareWnd::instance();
    dialog->setRegisterList(&list);
    dialog->titleEF()->setText("Books");
    dialog->siteLicenseNumEF()->setText("10000");
    dialog->okBtn()->click();
    flushDeletes();
    EXPECT_EQ(ui.calls, QStringList{"beep"});
    ASSERT_TRUE(newSoftwareWnd::isOpen());
    EXPECT_EQ(list.reloads, 0);

    dialog->cancelBtn()->click();
    flushDeletes();
    EXPECT_FALSE(newSoftwareWnd::isOpen());
    EXPECT_EQ(list.reloads, 0);
    EXPECT_EQ(softwareList.size(), 2);
    EXPECT_FALSE(gDocumentChanged);
}

TEST_F(NewSoftwareWndTest, AListWithdrawnByItsOwnerIsUsedNoMore)
{
    RecordingRegisterList kept;
    RecordingRegisterList gone;
    kept.selectedRow = rowOf(*softwareList[1]);
    newSoftwareWnd *dialog = newSoftwareWnd::instance();
    dialog->setRegisterList(&kept);
    dialog->prepareEdit(kept.selectedRow);
    // Another list going leaves the dialog its own.
    newSoftwareWnd::withdrawRegisterList(&gone);
    dialog->versionEF()->setText("6");
    dialog->okBtn()->click();
    flushDeletes();
    EXPECT_EQ(kept.reloads, 1);
    EXPECT_EQ(softwareList[1]->version, "6");

    // Withdrawn, the list's selected row is no longer asked for: Edit finds no entry.
    gone.selectedRow = rowOf(*softwareList[1]);
    dialog = newSoftwareWnd::instance();
    dialog->setRegisterList(&gone);
    dialog->prepareEdit(gone.selectedRow);
    newSoftwareWnd::withdrawRegisterList(&gone);
    dialog->versionEF()->setText("7");
    dialog->okBtn()->click();
    flushDeletes();
    EXPECT_EQ(gone.reloads, 0);
    EXPECT_EQ(softwareList[1]->version, "6");
    EXPECT_FALSE(newSoftwareWnd::isOpen());
}

} // namespace
