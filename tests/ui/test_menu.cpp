/*
 * Tests the shared Menu singleton, using FrontWindow, a test window that registers as the
 * MenuClient and records every command it is given. The menus are first built with their default
 * texts, and the application's Open event then replaces these with captions. In an enabling pass,
 * each item is enabled by itself, by the front window, or not at all. Shortcuts and triggered
 * items reach the window only if that pass enabled them. A command the window reports as unhandled
 * falls back to the menu's own work: quitting, or editing the focused text field. Check marks are
 * copied from the global flags at each pass.
 */
#include "app/menutable.h"
#include "app/ui/menu.h"
#include "app/ui/menuclient.h"
#include "shellfixture.h"
#include "widgets/typingfilter.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <functional>

namespace
{

using namespace globalCode;

// One entry per action. A separator without text shows as "<line>", so the expected lists show
// where the lines fall.
QStringList texts(QMenu *menu)
{
    QStringList out;
    for (QAction *action : menu->actions())
        out << (action->isSeparator() && action->text().isEmpty() ? QStringLiteral("<line>")
                                                                  : action->text());
    return out;
}

// A window in front that records the commands it is given.
class FrontWindow final : public QWidget, public MenuClient
{
  public:
    // The window registers on construction and unregisters on destruction, so the Menu reaches it
    // only while it lives.
    FrontWindow() { registerMenuClient(); }
    ~FrontWindow() override { unregisterMenuClient(); }
    // Every command name given to menuAction, in the order received.
    QStringList handled;
    QStringList enable; // items it enables
    // Set to false, the window reports that it is not a document window, and the enabling pass
    // then offers only Quit.
    bool document = true;
    QWidget *menuWindow() override { return this; }
    bool isDocumentWindow() const override { return document; }
    // Enables only the named items, and each name must be an item of the menu, since the lookup
    // result is used directly.
    void enableMenuItems(Menu &menu) override
    {
        for (const QString &name : enable)
            menu.item(name)->setEnabled(true);
    }
    bool menuAction(const QString &name) override
    {
        handled << name;
        // Quit and the Edit commands are reported as unhandled, so the menu does their work
        // itself: the shell counts a quit, and Copy and Paste act on the focused field.
        return name != QLatin1String("FileQuit") && !name.startsWith(QLatin1String("Edit"));
    }
};

class MenuTest : public ShellTest
{
};

TEST_F(MenuTest, TheBuiltMenusReadTheirDefaultTextsAndTheCaptionsReplaceThem)
{
    // Dropping the singleton makes instance() build the menus anew from their defaults.
    Menu::release(); // a fresh build, before the application's Open event
    Menu *menu = Menu::instance();
    ASSERT_EQ(menu->menus().size(), 5);
    QStringList titles;
    for (QMenu *m : menu->menus())
        titles << m->title();
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Map", "Windows", "Help"}));
    EXPECT_EQ(texts(menu->menu(0)), (QStringList{"New", "Open…", "Close", "Save", "Save As…", "<line>",
                                                 "Page Setup…", "Print", "<line>", "Quit"}));
    // PrintSub is the Print item, whose submenu holds the two print commands.
    EXPECT_EQ(texts(menu->item("PrintSub")->menu()), (QStringList{"Vantor...", "Map Image..."}));
    // Linux puts Preferences at the end of Edit and About at the end of Help.
    EXPECT_EQ(texts(menu->menu(1)), (QStringList{"Cut", "Copy", "Paste", "<line>", "Preferences..."}));
    EXPECT_EQ(texts(menu->menu(4)), (QStringList{"Vantor Homepage", "About Vantor…"}));
    for (QAction *action : menu->menu(0)->actions())
        EXPECT_FALSE(action->isChecked());

    // After the Open event the captions replace the defaults: "Open…" becomes "Open..." and "Page
    // Setup…" becomes "Page Setup".
    App()->Event_Open();
    EXPECT_EQ(texts(menu->menu(0)), (QStringList{"New", "Open...", "Close", "Save", "Save As...", "<line>",
                                                 "Page Setup", "Print", "<line>", "Quit"}));
    EXPECT_EQ(texts(menu->menu(2)).mid(0, 7),
              (QStringList{"Map Settings...", "<line>", "Add Item", "Delete Item", "Duplicate Item",
                           "Lock Items", "Reorder Items..."}));
    EXPECT_EQ(menu->item("MapSnaptoGrid")->text(), "Snap To Grid");
    EXPECT_EQ(menu->item("HelpPreferences")->text(), "Preferences...");
    EXPECT_EQ(menu->item("AppleAboutVantor")->text(), "About Vantor...");
    // The lookup ignores case ("viewlinks") and finds items inside submenus, while child looks
    // only under the given item.
    EXPECT_EQ(menu->item("viewlinks"), menu->child(menu->item("MapView"), "ViewLinks")); // two levels down
    EXPECT_EQ(menu->item("NoSuchItem"), nullptr);
    EXPECT_EQ(menu->item("SiteAddItem")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(menu->item("FilePageSetup")->shortcut(), QKeySequence("Ctrl+Shift+P"));
}

TEST_F(MenuTest, OnlyQuitIsEnabledWhileNoDocumentWindowIsInFront)
{
    Menu *menu = Menu::instance();
    FrontWindow start;
    start.document = false;
    start.show();
    menu->enableMenuItems();
    for (const menuTable::Row &row : menuTable::rows()) {
        if (row.kind == menuTable::Kind::menu || row.kind == menuTable::Kind::separator)
            continue;
        // Every row that is neither a menu nor a separator must be disabled, except FileQuit.
        EXPECT_EQ(menu->item(QString::fromLatin1(row.name))->isEnabled(),
                  QLatin1String(row.name) == QLatin1String("FileQuit"))
            << row.name;
    }

    // In front of the map, the items that enable themselves are enabled, and what the window enables.
    FrontWindow document;
    document.enable = {"FileNew"};
    document.show();
    document.activateWindow();
    // Making the window active puts it in front, so the enabling pass asks it what to enable.
    QApplication::setActiveWindow(&document);
    menu->enableMenuItems();
    EXPECT_TRUE(menu->item("FileNew")->isEnabled());
    // Duplicate Item and Preferences enable themselves in front of a document window. Open and Cut
    // stay off because this window's list names neither.
    EXPECT_TRUE(menu->item("SiteDuplicateItem")->isEnabled());
    EXPECT_TRUE(menu->item("HelpPreferences")->isEnabled());
    EXPECT_FALSE(menu->item("FileOpen")->isEnabled());
    EXPECT_FALSE(menu->item("EditCut")->isEnabled());
}

TEST_F(MenuTest, AShortcutFiresOnlyWhenTheEnablingPassEnabledItsCommand)
{
    Menu *menu = Menu::instance();
    FrontWindow document;
    for (QMenu *m : menu->menus())
        document.addActions(m->actions());
    // The Map view submenu's actions are added separately, because the menus' own action lists
    // hold only its parent item.
    document.addActions(menu->item("MapView")->menu()->actions());
    document.show();
    QApplication::setActiveWindow(&document);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&document));

    // The shortcut goes through an enabling pass first. New is disabled there, so the window never
    // receives it.
    QTest::keyClick(&document, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(document.handled.isEmpty()); // New is not enabled by this window
    document.enable = {"FileNew"};
    QTest::keyClick(&document, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(document.handled, QStringList{"FileNew"});

    // Unhandled, the quit item quits.
    QTest::keyClick(&document, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(document.handled.last(), "FileQuit");
    EXPECT_EQ(shell.quits, 1);
}

TEST_F(MenuTest, CtrlASelectsTheFocusedFieldsTextAndEditWorksOnTheField)
{
    Menu *menu = Menu::instance();
    FrontWindow document;
    auto *field = new QLineEdit(QStringLiteral("router"), &document);
    auto *notes = new QPlainTextEdit(QStringLiteral("first\nsecond"), &document);
    auto *rich = new QTextEdit(QStringLiteral("request"), &document);
    // Read-only texts, which the user selects and copies from.
    auto *shownLine = new QLineEdit(QStringLiteral("branch.vnt"), &document);
    auto *shownNotes = new QPlainTextEdit(QStringLiteral("paper\nstuck"), &document);
    auto *shownRich = new QTextEdit(QStringLiteral("screen"), &document);
    shownLine->setReadOnly(true);
    shownNotes->setReadOnly(true);
    shownRich->setReadOnly(true);
    auto *elsewhere = new QPushButton(QStringLiteral("OK"), &document);
    for (QMenu *m : menu->menus())
        document.addActions(m->actions());
    document.show();
    QApplication::setActiveWindow(&document);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&document));

    // In a text field, read-only or not, Ctrl+A is the field's Select All; anywhere else it is the map's Add
    // Item.
    document.enable = {"SiteAddItem", "EditCopy", "EditPaste"};
    const struct {
        QWidget *focus;
        std::function<QString()> selection;
        QString selected;
        QStringList handled;
    } cases[] = {
        {field, [&] { return field->selectedText(); }, "router", {}},
        {notes, [&] { return notes->textCursor().selectedText(); }, QStringLiteral("first\u2029second"), {}},
        {rich, [&] { return rich->textCursor().selectedText(); }, "request", {}},
        {shownLine, [&] { return shownLine->selectedText(); }, "branch.vnt", {}},
        {shownNotes,
         [&] { return shownNotes->textCursor().selectedText(); },
         QStringLiteral("paper\u2029stuck"),
         {}},
        {shownRich, [&] { return shownRich->textCursor().selectedText(); }, "screen", {}},
        {elsewhere, [] { return QString(); }, "", {"SiteAddItem"}},
    };
    for (const auto &c : cases) {
        // The trace names the widget class and whether it is read-only, so a failing case can be
        // told apart.
        SCOPED_TRACE(std::string(c.focus->metaObject()->className()) +
                     (c.focus->property("readOnly").toBool() ? " read-only" : ""));
        document.handled.clear();
        c.focus->setFocus();
        ASSERT_TRUE(c.focus->hasFocus());
        QTest::keyClick(c.focus, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(document.handled, c.handled);
        EXPECT_EQ(c.selection(), c.selected);
    }
    // Other commands still win over a field's own use of their keys.
    document.enable << "SiteDuplicateItem";
    document.handled.clear();
    field->setFocus();
    // QLineEdit has its own use for Ctrl+D, but the enabled Duplicate Item command takes the key.
    QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(document.handled, QStringList{"SiteDuplicateItem"});
    document.handled.clear();
    field->deselect();

    // Copy and Paste, which the map does not handle, work on the focused field.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    field->setCursorPosition(field->text().size());
    // The window leaves Copy and Paste unhandled, so they act on the field: "router" is copied,
    // then pasted at the end to give "routerrouter".
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "routerrouter");

    // Without the command enabled (no map in front), the field keeps its own keys.
    document.enable = {};
    field->setText(QStringLiteral("hub"));
    // With Add Item disabled, Ctrl+A falls back to the field's own Select All.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "hub");
}

// The Edit menu's Paste leaves in the focused field what the field's rules keep of the paste by the time the
// command returns, as one undo step.
TEST_F(MenuTest, PasteFromTheMenuLeavesWhatTheFieldsRulesKeepAtOnce)
{
    Menu *menu = Menu::instance();
    FrontWindow document;
    auto *field = new QLineEdit(&document);
    // Installed with empty rules, the filter still turns the tab in "Pro\tEd" into a space, which
    // is what the field holds once the paste returns.
    TypingFilter::install(field, {});
    for (QMenu *m : menu->menus())
        document.addActions(m->actions());
    document.enable = {"EditPaste"};
    document.show();
    QApplication::setActiveWindow(&document);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&document));
    field->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Pro\tEd"));
    // The enabling pass must run before the trigger, or Paste would still be disabled.
    menu->enableMenuItems();
    menu->item(QStringLiteral("EditPaste"))->trigger();
    EXPECT_EQ(field->text(), "Pro Ed");
    // The whole filtered paste is one undo step, so a single undo empties the field.
    field->undo();
    EXPECT_EQ(field->text(), "");
}

TEST_F(MenuTest, CheckMarksShowTheFlagsAndHoldNoStateOfTheirOwn)
{
    Menu *menu = Menu::instance();
    gViewLinks = true;
    gDrawGrid = false;
    // The pass copies gViewLinks and gDrawGrid into the marks.
    menu->enableMenuItems();
    EXPECT_TRUE(menuItems::ViewLinks()->isChecked());
    EXPECT_FALSE(menuItems::SiteGrid()->isChecked());

    // Choosing an item whose handler leaves the flag as it is leaves the mark as it was.
    FrontWindow document;
    document.enable = {"SiteGrid"};
    document.show();
    QApplication::setActiveWindow(&document);
    menu->enableMenuItems();
    menuItems::SiteGrid()->trigger();
    EXPECT_EQ(document.handled, QStringList{"SiteGrid"});
    // Triggering a checkable item would flip its own mark, yet the mark stays off because the
    // handler left gDrawGrid false.
    EXPECT_FALSE(menuItems::SiteGrid()->isChecked());
    gDrawGrid = true;
    // showFlags alone, without a full enabling pass, sets the marks from the flags again.
    menu->showFlags();
    EXPECT_TRUE(menuItems::SiteGrid()->isChecked());
}

} // namespace
