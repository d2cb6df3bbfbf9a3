/*
 * Checks how a stored map unit turns into shown words and popup rows, and how a popup choice turns
 * back into the stored keyword. Both are checked in English and under a translator that supplies
 * other words.
 */
#include "scopedtranslator.h"
#include "strings/localization.h"
#include "strings/units.h"

#include <gtest/gtest.h>

namespace
{

// cm in any case is taken as centimetres, row 0. An empty, unknown or padded text, such as cm with
// a trailing blank, falls back to inches, row 1.
TEST(Units, StoredUnitsAreShownWithTheirWord)
{
    struct Case {
        const char *stored;
        const char *width; // the new-map size label
        const char *alone; // the map settings' unit label
        int popupRow;
    };
    const Case cases[] = {
        {"inches", "Map Width (inches)", "(inches)", 1},
        {"INCHES", "Map Width (inches)", "(inches)", 1},
        {"cm", "Map Width (cm)", "(cm)", 0},
        {"CM", "Map Width (cm)", "(cm)", 0},
        {"Cm", "Map Width (cm)", "(cm)", 0},
        {"", "Map Width (inches)", "(inches)", 1},
        {"mm", "Map Width (inches)", "(inches)", 1},
        {"cm ", "Map Width (inches)", "(inches)", 1},
    };
    for (const Case &c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(localization::sizeLabel(localization::kSupportWnd04(), stored), c.width);
        EXPECT_EQ(localization::unitLabel(stored), c.alone);
        EXPECT_EQ(localization::unitPopupRow(stored), c.popupRow);
        // The row a stored unit picks shows the same word as unitText gives for it.
        EXPECT_EQ(localization::unitPopupRows().at(c.popupRow), localization::unitText(stored));
    }
    EXPECT_EQ(localization::sizeLabel(localization::kSupportWnd05(), u"CM"), "Map Height (cm)");
    EXPECT_EQ(localization::unitPopupRows(), QStringList({"cm", "inches"}));
}

// A centimetre choice stores CM as the map unit but cm as the default unit; anything else stores
// inches.
TEST(Units, PopupChoicesAreStoredAsKeywords)
{
    struct Case {
        const char *shown;
        const char *mapUnit;
        const char *defaultUnit;
    };
    const Case cases[] = {
        {"cm", "CM", "cm"},
        {"CM", "CM", "cm"},
        {"inches", "inches", "inches"},
        {"", "inches", "inches"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(localization::mapUnitOfChoice(QString::fromLatin1(c.shown)), c.mapUnit);
        EXPECT_EQ(localization::defaultUnitOfChoice(QString::fromLatin1(c.shown)), c.defaultUnit);
    }
}

// Choices are matched against the translated words. Under this translator Zentimeter stores cm,
// while the English cm falls back to inches.
TEST(Units, TranslatedWordsStillStoreTheKeywords)
{
    ScopedTranslator german([](const QString &key) {
        if (key == "localization.kUnitCM")
            return QStringLiteral("Zentimeter");
        if (key == "localization.kUnitInch")
            return QStringLiteral("Zoll");
        return QString();
    });
    EXPECT_EQ(localization::unitPopupRows(), QStringList({"Zentimeter", "Zoll"}));
    EXPECT_EQ(localization::sizeLabel(localization::kSupportWnd04(), u"cm"), "Map Width (Zentimeter)");
    EXPECT_EQ(localization::unitLabel(u"inches"), "(Zoll)");
    EXPECT_EQ(localization::mapUnitOfChoice(u"Zentimeter"), "CM");
    EXPECT_EQ(localization::defaultUnitOfChoice(u"Zentimeter"), "cm");
    EXPECT_EQ(localization::defaultUnitOfChoice(u"Zoll"), "inches");
    // The English word is no row of this language; it is not taken for centimetres.
    EXPECT_EQ(localization::defaultUnitOfChoice(u"cm"), "inches");
}

} // namespace
