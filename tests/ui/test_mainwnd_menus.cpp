// The menu bar with the main window in front: which commands are on offer for a ready and a not-ready
// map, the Print caption and the check marks, and how a chosen command or a shortcut reaches the window.

#include "mainwndfixture.h"

#include "app/menutable.h"
#include "app/ui/aboutboxwnd.h"
#include "app/ui/menu.h"
#include "app/ui/preferenceswnd.h"
#include "widgets/tabpanel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace
{

ItemRef rootItem()
{
    auto made = std::make_shared<itemTemplate>();
    made->itemTitle = QStringLiteral("root");
    return made;
}

// A set as a sorted list, which a failure shows legibly.
QStringList sorted(const QSet<QString> &names)
{
    QStringList list(names.cbegin(), names.cend());
    list.sort();
    return list;
}

// The names of the commands that are enabled after an enabling pass with the window in front.
QStringList enabledCommands()
{
    Menu::instance()->enableMenuItems();
    QSet<QString> enabled;
    for (const menuTable::Row &row : menuTable::rows()) {
        if (row.kind == menuTable::Kind::menu || row.kind == menuTable::Kind::separator)
            continue;
        if (QAction *action = Menu::instance()->item(QString::fromLatin1(row.name));
            action && action->isEnabled())
            enabled.insert(QString::fromLatin1(row.name));
    }
    return sorted(enabled);
}

const QSet<QString> kAlways = {
    "FileNew",         "FileOpen",      "FilePageSetup",       "AppleAboutVantor",
    "MapView",         "ViewLinks",     "ViewDropNumbers",     "FileQuit",
    "MapNodeGrouping", "MapSnaptoGrid", "ViewBackgroundImage", "HelpVantorHomepage",
    "HelpPreferences"};

const QSet<QString> kWhenReady = {"FileClose",        "FileSaveAs",  "PrintSub",       "FilePrint",
                                  "filePrintImage",   "EditCut",     "EditCopy",       "EditPaste",
                                  "MapSettings",      "SiteAddItem", "SiteDeleteItem", "SiteDuplicateItem",
                                  "SiteLockItems",    "SiteGrid",    "MapSnapToItems", "showLayoutMI",
                                  "SiteShowSoftware", "WindowsStat", "WindowsMessages"};

} // namespace

TEST_F(MainWndTest, WithoutAReadyMapOnlyTheCommandsThatDoNotReadTheMapAreOffered)
{
    mainWnd::instance();
    globalCode::gInitialize = true;
    // Print, Map Image and Duplicate Item enable themselves with the window in front, but there is no map
    // for them to act on yet.
    EXPECT_EQ(enabledCommands(), sorted(kAlways));
}

TEST_F(MainWndTest, WithAReadyMapTheCommandsFollowItsFileItemsAndBackground)
{
    mainWnd::instance();
    globalCode::gInitialize = false;

    // A map that has no items yet, no file and no background picture.
    EXPECT_EQ(enabledCommands(), sorted(kAlways | kWhenReady));

    globalCode::items = {rootItem()};
    const QSet<QString> withItems{"siteReorderItems", "SiteShowHardware"};
    EXPECT_EQ(enabledCommands(), sorted(kAlways | kWhenReady | withItems));

    globalCode::gSaveLocation = QStringLiteral("/tmp/office.vnt");
    globalCode::gBackgroundImage = QStringLiteral("/tmp/plan.png");
    const QSet<QString> withFile{"FileSave"};
    EXPECT_EQ(enabledCommands(), sorted(kAlways | kWhenReady | withItems | withFile));

    // The file is gone again: Save follows at the next pass.
    globalCode::gSaveLocation.clear();
    EXPECT_FALSE(enabledCommands().contains(QStringLiteral("FileSave")));
}

TEST_F(MainWndTest, ThePrintItemIsNamedAfterTheTabShownOnceAMapIsReady)
{
    mainWnd &w = *mainWnd::instance();
    globalCode::items = {rootItem()};
    const struct {
        int tab;
        const char *caption;
    } captions[] = {{3, "Print Statistics"}, {2, "Print Software List"}, {0, "Vantor..."},
                    {1, "Vantor..."},        {4, "Vantor..."},           {3, "Print Statistics"}};
    for (const auto &expected : captions) {
        w.infoTabs()->setValue(expected.tab);
        Menu::instance()->enableMenuItems();
        EXPECT_EQ(w.FilePrint()->text(), QString::fromLatin1(expected.caption)) << expected.tab;
    }
    // Without a ready map the caption stays as it was last set.
    globalCode::gInitialize = true;
    w.infoTabs()->setValue(2);
    Menu::instance()->enableMenuItems();
    EXPECT_EQ(w.FilePrint()->text(), QStringLiteral("Print Statistics"));
}

TEST_F(MainWndTest, CheckMarksShowTheFlagsAtEveryPass)
{
    mainWnd &w = *mainWnd::instance();
    for (bool on : {true, false}) {
        globalCode::gItemsLocked = globalCode::gViewDrops = globalCode::gViewLinks = on;
        globalCode::gViewBackgroundImage = on;
        Menu::instance()->enableMenuItems();
        for (QAction *item :
             {w.SiteLockItems(), w.ViewDropNumbers(), w.ViewLinks(), w.ViewBackgroundImage()}) {
            EXPECT_TRUE(item->isCheckable());
            EXPECT_EQ(item->isChecked(), on) << item->objectName().toStdString();
        }
    }
    // The window's accessor and the application's function give the same item.
    EXPECT_EQ(w.SiteGrid(), menuItems::SiteGrid());
}

TEST_F(MainWndTest, TheWindowCarriesOutThirtyCommandsByItemName)
{
    mainWnd &w = *mainWnd::instance();
    const QStringList bound = mainWnd::menuHandlerNames();
    EXPECT_EQ(bound, QStringList({"FilePageSetup",    "AppleAboutVantor",   "SiteGrid",
                                  "filePrintImage",   "FileOpen",           "FileNew",
                                  "FileSaveAs",       "FileSave",           "FileQuit",
                                  "SiteLockItems",    "siteReorderItems",   "SiteShowHardware",
                                  "SiteShowSoftware", "showLayoutMI",       "FileClose",
                                  "MapSnapToItems",   "SiteAddItem",        "SiteDeleteItem",
                                  "WindowsMessages",  "WindowsStat",        "ViewLinks",
                                  "ViewDropNumbers",  "HelpVantorHomepage", "MapSettings",
                                  "MapSnaptoGrid",    "MapNodeGrouping",    "ViewBackgroundImage",
                                  "FilePrint",        "SiteDuplicateItem",  "HelpPreferences"}));
    // Every bound name is an item of the menu bar that the table marks as the window's; nothing else is.
    QSet<QString> marked;
    for (const menuTable::Row &row : menuTable::rows())
        if (row.hasHandler)
            marked.insert(QString::fromLatin1(row.name));
    EXPECT_EQ(QSet<QString>(bound.cbegin(), bound.cend()), marked);
    for (const QString &name : bound)
        EXPECT_NE(Menu::instance()->item(name), nullptr) << name.toStdString();

    // Cut, Copy and Paste, the menus and the separators run nothing of the window.
    for (const char *name : {"EditCut", "EditCopy", "EditPaste", "MapView", "PrintSub", "UntitledMenu2"})
        EXPECT_FALSE(w.menuAction(QString::fromLatin1(name))) << name;
}

TEST_F(MainWndTest, ChosenItemsReachTheirHandlers)
{
    mainWnd &w = *mainWnd::instance();
    globalCode::items = {rootItem()};

    // The tab commands, through the item as the user chooses it from a menu just opened.
    Menu::instance()->enableMenuItems();
    w.WindowsStat()->trigger();
    EXPECT_EQ(w.infoTabs()->value(), 3);
    w.SiteShowHardware()->trigger();
    EXPECT_EQ(w.infoTabs()->value(), 1);
    w.showLayoutMI()->trigger();
    EXPECT_EQ(w.infoTabs()->value(), 0);

    w.HelpVantorHomepage()->trigger();
    ASSERT_FALSE(ui.calls.isEmpty());
    EXPECT_TRUE(ui.calls.last().startsWith(QStringLiteral("openWebPage:")));

    // Preferences is the one command the window reports as handled.
    EXPECT_TRUE(w.menuAction(QStringLiteral("helppreferences")));
    EXPECT_TRUE(preferencesWnd::instance()->isVisible());
    preferencesWnd::instance()->close();

    EXPECT_FALSE(w.menuAction(QStringLiteral("AppleAboutVantor")));
    EXPECT_TRUE(aboutBoxWnd::isOpen());
    aboutBoxWnd::instance()->close();

    EXPECT_EQ(mainWnd::openInstance(), &w);
}

// Each map command of the window, chosen with a map of two items, the second selected, whose file is in
// a temporary folder and not yet written: what changed afterwards. A handler answers "not handled" even
// when it did its work, so only the change shows that the right work was done.
TEST_F(MainWndTest, EachMapCommandDoesItsOwnWork)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("office.vnt"));
    const struct {
        const char *command;
        QStringList changes;
    } cases[] = {
        {"FileOpen", {"+asked chooseOpenFile"}},
        {"FileNew", {"+asked showNewDocumentWnd"}},
        {"FileSaveAs", {"+asked chooseSaveFile"}},
        {"FileSave", {"+file written"}},
        {"siteReorderItems", {"+asked showReorderWnd"}},
        // Selecting the new item writes the panel back into the one selected before, which marks a change.
        {"SiteAddItem", {"+changed", "+items 3", "-items 2"}},
        {"SiteDuplicateItem", {"+changed", "+items 3", "-items 2"}},
        {"SiteDeleteItem", {"+asked showMsgDialog", "+changed", "+items 1", "-items 2"}},
        {"SiteGrid", {"+grid"}},
        {"SiteLockItems", {"+locked"}},
        {"MapSnapToItems", {"+snap to items"}},
        {"MapSnaptoGrid", {"+snap to grid"}},
        {"MapNodeGrouping", {"+node grouping"}},
        {"ViewLinks", {"-links"}},
        {"ViewDropNumbers", {"-drop numbers"}},
        {"ViewBackgroundImage", {"+background"}},
        // Printing asks for its dialog; cancelled, it prints nothing and changes nothing.
        {"FilePageSetup", {"+asked showPageSetupDialog"}},
        {"filePrintImage", {"+asked showPrintDialog"}},
        {"FilePrint", {"+asked showPrintDialog"}},
        {"MapSettings", {"+asked showMapSettingsWnd"}},
    };
    // What a command may change, as lines that a failure shows legibly.
    const auto facts = [&] {
        using namespace globalCode;
        const std::pair<const char *, bool> switches[] = {{"grid", gDrawGrid},
                                                          {"locked", gItemsLocked},
                                                          {"snap to items", gSnapActive},
                                                          {"snap to grid", gGridSnapActive},
                                                          {"node grouping", gNodeGrouping},
                                                          {"links", gViewLinks},
                                                          {"drop numbers", gViewDrops},
                                                          {"background", gViewBackgroundImage}};
        QSet<QString> lines;
        for (const auto &[name, on] : switches)
            if (on)
                lines.insert(QString::fromLatin1(name));
        lines.insert(QStringLiteral("items %1").arg(items.size()));
        if (gDocumentChanged)
            lines.insert(QStringLiteral("changed"));
        if (QFileInfo::exists(file))
            lines.insert(QStringLiteral("file written"));
        for (const QString &call : ui.calls)
            lines.insert(QStringLiteral("asked ") + call.section(u':', 0, 0));
        return lines;
    };

    mainWnd &w = *mainWnd::instance();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        globalCode::resetDocument();
        globalCode::gInitialize = false;
        globalCode::gViewLinks = globalCode::gViewDrops = true;
        globalCode::items = {rootItem(), rootItem()};
        globalCode::gHilitedItem = 1;
        globalCode::gSaveLocation = file;
        QFile::remove(file);
        ui.calls.clear();
        ui.msgDialogAnswers = {MsgDialogButton::action};
        const QSet<QString> before = facts();

        EXPECT_FALSE(w.menuAction(QString::fromLatin1(c.command)));

        const QSet<QString> after = facts();
        QStringList changes;
        for (const QString &line : after - before)
            changes << QStringLiteral("+") + line;
        for (const QString &line : before - after)
            changes << QStringLiteral("-") + line;
        changes.sort();
        EXPECT_EQ(changes.join(u',').toStdString(), c.changes.join(u',').toStdString());
    }
    EXPECT_EQ(mainWnd::openInstance(), &w);
}

TEST_F(MainWndTest, MapCommandsReturnAtOnceWhileNoMapIsReady)
{
    mainWnd &w = *mainWnd::instance();
    globalCode::gInitialize = true;
    EXPECT_FALSE(w.menuAction(QStringLiteral("WindowsStat")));
    EXPECT_EQ(w.infoTabs()->value(), 0);
    EXPECT_FALSE(w.menuAction(QStringLiteral("SiteDuplicateItem")));
    // Commands that do not read the map still work.
    w.menuAction(QStringLiteral("HelpVantorHomepage"));
    EXPECT_TRUE(ui.calls.last().startsWith(QStringLiteral("openWebPage:")));
}

TEST_F(MainWndTest, AShortcutFiresOnlyWhenTheEnablingPassEnabledItsCommand)
{
    mainWnd &w = *mainWnd::instance();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // No map ready: the hardware list's shortcut does nothing.
    globalCode::gInitialize = true;
    globalCode::items = {rootItem()};
    QTest::keyClick(&w, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w.infoTabs()->value(), 0);
    EXPECT_FALSE(w.SiteShowHardware()->isEnabled());

    // A ready map without items: still nothing, as the hardware list needs items.
    globalCode::gInitialize = false;
    globalCode::items.clear();
    QTest::keyClick(&w, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w.infoTabs()->value(), 0);

    globalCode::items = {rootItem()};
    QTest::keyClick(&w, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w.infoTabs()->value(), 1);
    QTest::keyClick(&w, Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(w.infoTabs()->value(), 3);
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(w.infoTabs()->value(), 0);
}
