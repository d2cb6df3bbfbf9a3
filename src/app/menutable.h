#pragma once

#include <QString>
#include <span>

// The menu bar as data: every menu, item, submenu and separator with the name code finds it by, its
// default text, shortcut, kind and auto-enable flag, and the captions that replace the default texts
// once the application has opened. The window layer builds the real menus from these rows; tests read
// them without a window.
namespace menuTable
{

enum class Kind {
    menu,           // a menu of the bar
    item,           // a plain command item
    submenu,        // an item with items of its own
    separator,      // a dividing line; text "-"
    quitItem,       // the application's quit command: unhandled, it quits the application
    aboutItem,      // the About command (the end of the Help menu on this platform)
    preferencesItem // the Preferences command (the end of the Edit menu on this platform)
};

struct Row {
    const char *name;   // unique, compared without regard to case
    const char *parent; // the menu or submenu that holds it; null for the menus of the bar
    Kind kind;
    const char *text;     // the default text, UTF-8
    const char *shortcut; // "Cmd+Shift+P" form; "" for none; null where none is set at all
    bool autoEnable;
    bool hasHandler; // the main window carries the command out
};

// Every row in building order: each menu, then its items from the top, submenu items after their
// submenu. The menus stand at positions 0 to 4 of the bar in the order they appear here.
std::span<const Row> rows();

// The row of a name, without regard to case; null when no row has it.
const Row *row(const QString &name);

// The names of the five menus by position: File, Edit, Map, Windows, Help.
std::span<const char *const> menuNames();

// One caption set when the application opens: the menu at position, its item (null for the menu's own
// title), and inside that item the submenu item (null when the item itself is captioned).
struct Caption {
    int position;
    const char *item;
    const char *subItem;
    QString (*text)();
};

// The captions in the order they are set.
std::span<const Caption> captions();

// A shortcut of the table ("Cmd+Shift+P") in the portable form Qt reads ("Ctrl+Shift+P"): the command
// key is Ctrl on this platform.
QString portableShortcut(const char *shortcut);

} // namespace menuTable
