/*
 * Checks the static menu table and its captions. It covers the order and default texts of menus
 * and their items, names that are unique without regard to case, and a total of 30 rows with
 * handlers. It checks lookups by name that ignore case, and shortcuts rewritten from the command
 * key to Ctrl. It confirms the caption defaults where they differ from the built texts, and that a
 * translator changes only the keys it answers. childrenOf reads a parent's rows in table order,
 * separators ("-") included.
 */
#include "app/menucaptions.h"
#include "app/menutable.h"
#include "scopedtranslator.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

using menuTable::Kind;

QStringList childrenOf(const char *parent)
{
    QStringList names;
    // Top-level menu rows have a null parent, so the null check must come before the comparison.
    for (const menuTable::Row &row : menuTable::rows())
        if (row.parent && QLatin1String(row.parent) == QLatin1String(parent))
            names << QString::fromUtf8(row.text);
    return names;
}

TEST(MenuTable, MenusAndItemsStandInTheirOrderWithTheirDefaultTexts)
{
    QStringList menus;
    // Each menu name is looked up again through row(); the menu title is that row's text.
    for (const char *name : menuTable::menuNames())
        menus << QString::fromUtf8(menuTable::row(QString::fromLatin1(name))->text);
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Map", "Windows", "Help"}));

    // Separators take their place among the children as "-", so this checks their positions too.
    EXPECT_EQ(childrenOf("UntitledMenu5"), (QStringList{"New", "Open…", "Close", "Save", "Save As…", "-",
                                                        "Page Setup…", "Print", "-", "Quit"}));
    EXPECT_EQ(childrenOf("PrintSub"), (QStringList{"Vantor...", "Map Image..."}));
    EXPECT_EQ(childrenOf("UntitledMenu4"), (QStringList{"Cut", "Copy", "Paste"}));
    EXPECT_EQ(childrenOf("MapView"), (QStringList{"Links", "Drop Numbers", "Background Image"}));
    EXPECT_EQ(childrenOf("UntitledMenu0"),
              (QStringList{"Layout", "Hardware List", "Software List", "Statistics", "Messages"}));
    EXPECT_EQ(childrenOf("HelpMenu"), (QStringList{"Vantor Homepage", "About Vantor…", "Preferences..."}));
}

TEST(MenuTable, NamesAreUniqueWithoutRegardToCaseAndThirtyItemsHaveHandlers)
{
    QSet<QString> names;
    int handlers = 0;
    for (const menuTable::Row &row : menuTable::rows()) {
        // Names are case-folded before the check, so "ViewLinks" and "viewlinks" would count as
        // duplicates. row() depends on this, because its lookup ignores case (see below).
        EXPECT_FALSE(names.contains(QString::fromLatin1(row.name).toCaseFolded())) << row.name;
        names.insert(QString::fromLatin1(row.name).toCaseFolded());
        handlers += row.hasHandler ? 1 : 0;
        // Separators and submenus carry no command and no shortcut at all.
        if (row.kind == Kind::separator || row.kind == Kind::submenu) {
            EXPECT_EQ(row.shortcut, nullptr) << row.name;
            EXPECT_FALSE(row.hasHandler) << row.name;
        }
    }
    // Only rows with hasHandler set are counted. Separators and submenus must add nothing to this
    // total.
    EXPECT_EQ(handlers, 30);
    EXPECT_EQ(menuTable::row(QStringLiteral("viewlinks")), menuTable::row(QStringLiteral("ViewLinks")));
    // An unknown name gives a null row. It does not give the nearest match.
    EXPECT_EQ(menuTable::row(QStringLiteral("NoSuchItem")), nullptr);
}

TEST(MenuTable, ShortcutsUseCtrlForTheCommandKey)
{
    const struct {
        const char *item;
        const char *shortcut;
    } cases[] = {
        {"SiteAddItem", "Ctrl+A"},
        {"SiteDeleteItem", "Ctrl+-"},
        {"SiteDuplicateItem", "Ctrl+D"},
        {"SiteLockItems", "Ctrl+L"},
        {"SiteGrid", "Ctrl+G"},
        {"MapSnaptoGrid", "Ctrl+'"},
        {"MapSnapToItems", "Ctrl+/"},
        {"HelpVantorHomepage", "Ctrl+?"},
        {"showLayoutMI", "Ctrl+1"},
        {"SiteShowHardware", "Ctrl+2"},
        {"SiteShowSoftware", "Ctrl+3"},
        {"WindowsStat", "Ctrl+4"},
        {"WindowsMessages", "Ctrl+5"},
        {"FilePageSetup", "Ctrl+Shift+P"},
        {"FilePrint", "Ctrl+P"},
        {"FileQuit", "Ctrl+Q"},
        {"FileSaveAs", ""},
        {"MapSettings", ""},
        {"siteReorderItems", ""},
        {"MapNodeGrouping", ""},
        {"filePrintImage", ""},
        {"ViewLinks", ""},
        {"AppleAboutVantor", ""},
        {"HelpPreferences", ""},
    };
    // Items with an empty expectation have no shortcut, and portableShortcut turns that into an
    // empty string. Items with a shortcut show the command key as "Ctrl", plus "Shift" where
    // given.
    for (const auto &c : cases)
        EXPECT_EQ(menuTable::portableShortcut(menuTable::row(QString::fromLatin1(c.item))->shortcut),
                  QString::fromLatin1(c.shortcut))
            << c.item;
}

// The built item texts use the single ellipsis character ("Open…"). The captions' defaults use
// three dots or none ("Open...", "Page Setup"). This test pins the caption side.
TEST(MenuCaptions, DefaultsAreTheCaptionsTextsWhereTheyDifferFromTheBuiltTexts)
{
    const struct {
        QString (*caption)();
        const char *text;
    } cases[] = {
        {&MenuCaptions::kMiOpen, "Open..."},
        {&MenuCaptions::kMiSaveAs, "Save As..."},
        {&MenuCaptions::kMiPageSetup, "Page Setup"},
        {&MenuCaptions::kMiMapSettings, "Map Settings..."},
        {&MenuCaptions::kMiReorderItems, "Reorder Items..."},
        {&MenuCaptions::kMiSnapToGrid, "Snap To Grid"},
        {&MenuCaptions::kMiAboutVantor, "About Vantor..."},
        {&MenuCaptions::kMiVantorhomepage, "Vantor Homepage"},
        {&MenuCaptions::kMiPrintSoftware, "Print Software List"},
        {&MenuCaptions::kMiPrintStatistics, "Print Statistics"},
    };
    // No translator is installed here, so each caption function returns its default text.
    for (const auto &c : cases)
        EXPECT_EQ(c.caption(), QString::fromLatin1(c.text));
    // One caption for every title and item but the separators and Preferences.
    EXPECT_EQ(menuTable::captions().size(), 39u);
}

TEST(MenuCaptions, ALanguageWithSomeKeysChangesThoseCaptionsOnly)
{
    // The translator answers one key and returns an empty string for every other key. An empty
    // answer leaves that caption at its default, as the Edit check shows.
    const ScopedTranslator german([](const QString &key) {
        return key == QLatin1String("finderFileInterface.kMiFile") ? QStringLiteral("Ablage") : QString();
    });
    EXPECT_EQ(MenuCaptions::kMiFile(), QStringLiteral("Ablage"));
    EXPECT_EQ(MenuCaptions::kMiEdit(), QStringLiteral("Edit"));
}

} // namespace
