// The loaded-flag rule at every moment of the document core that changes the selection or replaces the
// items: the panel is written back first where the moment does so, and the flags and the link target
// are dropped before the panel is filled again.

#include "document/itemlifecycle.h"
#include "document/loadedflags.h"
#include "document/mapfile.h"
#include "document/newmap.h"
#include "documentfixture.h"
#include "mapfixture.h"
#include "recordingshell.h"

#include <QFile>

namespace
{

using namespace globalCode;

// Records the loaded flags and the link target as the write-back and the fill find them.
class FlagView final : public QuietView
{
  public:
    QStringList calls;

    static QString state()
    {
        return QStringLiteral("%1%2%3:%4")
            .arg(int(gGeneralPropertiesLoaded))
            .arg(int(gDevicePropertiesLoaded))
            .arg(int(gNetworkPropertiesLoaded))
            .arg(gLinkPath);
    }
    void saveProperties() override { calls << "saveProperties " + state(); }
    void updateProperties() override { calls << "updateProperties " + state(); }
    int canvasWidth() override { return 576; }
};

class LoadedFlagsTest : public DocumentTest
{
  protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        view_ = &flagView;
        setMainWindowProvider([](bool) -> DocumentView * { return view_; });
        setAppShell(&shell);
        gAppDefaults = {"workstation", "inches", "Arial"};
        for (int id : {1, 2}) {
            auto item = std::make_shared<itemTemplate>();
            item->itemID = id;
            items << item;
        }
        gHilitedItem = 1;
        gInitialize = false;
    }
    void TearDown() override
    {
        setAppShell(nullptr);
        DocumentTest::TearDown();
    }
    static void loadAll()
    {
        gGeneralPropertiesLoaded = gDevicePropertiesLoaded = gNetworkPropertiesLoaded = true;
        gLinkPath = QStringLiteral("/maps/linked.vnt");
    }

    FlagView flagView;
    RecordingShell shell;

  private:
    static inline FlagView *view_ = nullptr;
};

TEST_F(LoadedFlagsTest, TheRuleDropsTheThreeFlagsAndTheLinkTarget)
{
    loadAll();
    clearLoadedFlags();
    EXPECT_EQ(FlagView::state(), "000:");
}

TEST_F(LoadedFlagsTest, EveryMomentWritesBackOnlyWhereItShouldAndFillsWithTheFlagsDropped)
{
    const QString map = path("office.vnt");
    QFile file(map);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mapfixture::expand(mapfixture::load("small-map.txt")));
    file.close();

    const struct {
        const char *moment;
        std::function<void()> run;
        QStringList calls;
    } moments[] = {
        {"new item", [] { newItem(); }, {"saveProperties 111:/maps/linked.vnt", "updateProperties 000:"}},
        {"deleted item",
         [this] {
             ui.msgDialogAnswers = {MsgDialogButton::action};
             deleteSelectedItem(false);
         },
         {"updateProperties 000:"}},
        {"map read", [&map] { openRoutine(map); }, {"updateProperties 000:"}},
        {"new map", [] { makeNewMap("8", "8", NewMapOrigin::newMapDialog); }, {"updateProperties 000:"}},
    };
    for (const auto &m : moments) {
        SCOPED_TRACE(m.moment);
        flagView.calls.clear();
        gHilitedItem = int(items.size()) - 1;
        loadAll();
        m.run();
        EXPECT_EQ(flagView.calls, m.calls);
        EXPECT_EQ(FlagView::state(), "000:");
    }
}

} // namespace
