/*
 * Tests the helpers behind the layout fields of the map settings dialog. Points are shown as
 * inches (÷72) or centimetres (÷72×2.54) to two decimals, field text is read back into points, and
 * a unit change rebuilds all the fields. The default-kind popup rows and their lookups are
 * covered, as is the font popup, which appends a font that is not installed.
 */
#include "settings/maplayoutfields.h"

#include <gtest/gtest.h>

namespace
{

using namespace mapSettings;

TEST(MapSettingsLayout, OpenedFieldsShowThePageAndGridInTheMapsUnit)
{
    const struct {
        const char *unit;
        double width, height, grid;
        const char *shown[3]; // width, height, grid
        const char *label;
        int unitRow;
    } cases[] = {
        {"inches", 612, 792, 36, {"8.50", "11.00", "0.50"}, "(inches)", 1},
        {"CM", 612, 792, 36, {"21.59", "27.94", "1.27"}, "(cm)", 0},
        {"cm", 612, 792, 36, {"21.59", "27.94", "1.27"}, "(cm)", 0},
        // A unit that is neither counts as inches for every field, label and row alike.
        {"", 612, 792, 36, {"8.50", "11.00", "0.50"}, "(inches)", 1},
        {"points", 600, 792, 28.35, {"8.33", "11.00", "0.39"}, "(inches)", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        const LayoutFields fields = openedFields(c.width, c.height, c.grid, QString::fromLatin1(c.unit));
        EXPECT_EQ(fields.width, QLatin1String(c.shown[0]));
        EXPECT_EQ(fields.height, QLatin1String(c.shown[1]));
        EXPECT_EQ(fields.grid, QLatin1String(c.shown[2]));
        EXPECT_EQ(fields.unitLabel, QLatin1String(c.label));
        EXPECT_EQ(fields.unitRow, c.unitRow);
    }
}

TEST(MapSettingsLayout, AUnitChangeCarriesTheGridOverAndShowsThePageAsItWasOpened)
{
    // 1 inch typed, then cm: 72 points shown as 2.54; back to inches: 1.00.
    LayoutFields cm = unitChanged(u"1", true, 612, 792);
    EXPECT_EQ(cm.gridPoints, 72);
    EXPECT_EQ(cm.grid, "2.54");
    EXPECT_EQ(cm.unitLabel, "(cm)");
    EXPECT_EQ(cm.unitRow, 0);
    EXPECT_EQ(cm.width, "21.59"); // the width typed before the change is gone
    const LayoutFields inches = unitChanged(cm.grid, false, 612, 792);
    EXPECT_EQ(inches.gridPoints, 72);
    EXPECT_EQ(inches.grid, "1.00");
    EXPECT_EQ(inches.unitLabel, "(inches)");
    EXPECT_EQ(inches.width, "8.50");
    EXPECT_EQ(inches.height, "11.00");
    // A grid of 1.27 cm is half an inch, whole points rounded rather than cut.
    EXPECT_EQ(unitChanged(u"1.27", false, 612, 792).gridPoints, 36);
    // Text with no leading number reads as 0 and is shown as "0.00".
    EXPECT_EQ(unitChanged(u"abc", true, 612, 792).grid, "0.00");
}

TEST(MapSettingsLayout, FieldsAreReadAsTheirLeadingNumberInTheUnit)
{
    // 8.5 inches is 612 points. "1.5.2" reads as 1.5 inches, 108 points, and an empty text reads
    // as 0.
    EXPECT_DOUBLE_EQ(fieldPoints(u"8.5", false), 612);
    EXPECT_DOUBLE_EQ(fieldPoints(u"20", true), 20 / 2.54 * 72);
    EXPECT_DOUBLE_EQ(fieldPoints(u"", false), 0);
    EXPECT_DOUBLE_EQ(fieldPoints(u"1.5.2", false), 108);
}

TEST(MapSettingsLayout, TheDefaultKindPopupSelectsByKeywordAndStoresTheEnglishWord)
{
    // Row 4 is an empty separator. Lookups by keyword ignore case and never land on the separator,
    // and an unknown word gives -1. Choosing a row stores its English word, and any other text
    // stores an empty string.
    EXPECT_EQ(defaultItemRows(),
              QStringList({"Workstation", "Network Device", "Printer", "Other", "", "Link"}));
    EXPECT_EQ(defaultItemRow(u"workstation"), 0);
    EXPECT_EQ(defaultItemRow(u"Link"), 5); // never the separator above it
    EXPECT_EQ(defaultItemRow(u"NETWORK DEVICE"), 1);
    EXPECT_EQ(defaultItemRow(u"router"), -1);
    EXPECT_EQ(defaultItemOfChoice(u"Printer"), "Printer");
    EXPECT_EQ(defaultItemOfChoice(u"Link"), "Link");
    EXPECT_EQ(defaultItemOfChoice(u"Drucker"), "");
}

TEST(MapSettingsLayout, AFontThatIsNotInstalledIsShownLastAfterASeparator)
{
    int selected = 0;
    // An installed font is selected at its own row. A missing font is appended after an empty
    // separator row and selected at index 3. An empty installed list yields no rows and a
    // selection of -1.
    EXPECT_EQ(fontRows({"Arial", "Courier"}, "Courier", selected), QStringList({"Arial", "Courier"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(fontRows({"Arial", "Courier"}, "Geneva", selected),
              QStringList({"Arial", "Courier", "", "Geneva"}));
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(fontRows({}, "Geneva", selected), QStringList());
    EXPECT_EQ(selected, -1);
}

} // namespace
