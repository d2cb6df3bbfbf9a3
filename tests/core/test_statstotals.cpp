/*
 * Checks the number formatting and totals behind the statistics. chartNumbers writes a double by a
 * picture pattern and clamps it to an int. statsTotals reads the kind, storage and usage texts of
 * hardware items into system and megabyte totals, and builds the sorted rows of the systems,
 * software and devices breakdowns.
 */
#include "softwareentry.h"
#include "statistics/chartnumbers.h"
#include "statistics/statstotals.h"
#include "statsitem.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

// Takes the title last so storage cases can leave it out; statsItem wants it second, right after
// the kind.
ItemRef item(const QString &kind, const QString &model = QString(), const QString &storage = QString(),
             const QString &usage = QString(), const QString &devices = QString(),
             const QString &title = QString())
{
    return statsItem(kind, title, model, storage, usage, devices);
}

using Rows = statsTotals::Rows;

} // namespace

TEST(ChartNumbers, PatternsWriteTheNumbersAsTheTabShowsThem)
{
    const struct {
        double value;
        const char *pattern;
        const char *text;
    } cases[] = {
        {0, "#,###,###", ""},
        {2048, "#,###,###", "2,048"},
        {123456789012.0, "#,###,###", "123,456,789,012"},
        {-1500, "#,###,###", "-1,500"},
        {0.5, "00.0%", "50.0%"},
        {0.05, "00.0%", "05.0%"},
        {1, "00.0%", "100.0%"},
        {0.125, "00.0%", "12.5%"},
        {-0.25, "00.0%", "-25.0%"},
        {12.5, "##.#/%", "12.5%"},
        {30, "##.#", "30"},
        {7.5, "##.#", "7.5"},
        {std::numeric_limits<double>::quiet_NaN(), "00.0%", "00.0%"},
        {std::numeric_limits<double>::infinity(), "#,###,###", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chartNumbers::format(c.value, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
}

// Truncates toward zero, so -1.9 gives -1; anything past the int range, infinity included, stops
// at its ends.
TEST(ChartNumbers, WholeNumbersSaturateAndTakeANonNumberAsZero)
{
    EXPECT_EQ(chartNumbers::wholeNumber(1.9), 1);
    EXPECT_EQ(chartNumbers::wholeNumber(-1.9), -1);
    EXPECT_EQ(chartNumbers::wholeNumber(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(chartNumbers::wholeNumber(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(chartNumbers::wholeNumber(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(chartNumbers::wholeNumber(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::max());
}

// Workstation and other count as systems in any case, and every kind adds storage. In the grouping
// case capacity is 500 + 2059 + 256000 = 258559 and usage is 1500 + 1024 + 12 = 2536.
TEST(StatsTotals, SystemsAndStorageTotals)
{
    const struct {
        const char *name;
        QList<ItemRef> items;
        int systems;
        int capacity;
        int usage;
    } cases[] = {
        {"one workstation without storage", {item("workstation", "Other")}, 1, 0, 0},
        {"kinds in any case; printers, devices and links are no systems",
         {item("Workstation"), item("OTHER"), item("printer", "", "10"), item("network device", "", "20"),
          item("link", "", "30", "5")},
         2,
         60,
         5},
        {"a unit after a blank, and digits grouped as the tab writes them",
         {item("workstation", "", "500 MB", "1,500"), item("other", "", "2,059 MB", "1 024"),
          item("printer", "", "256,000", " 12 ")},
         2,
         500 + 2059 + 256000,
         1500 + 1024 + 12},
        {"no grouping: a comma before fewer than three digits ends the number",
         {item("workstation", "", "12,5", "1,2345")},
         1,
         12,
         1},
        {"a negative figure counts 0",
         {item("workstation", "", "-40", "-1,500"), item("workstation", "", "100", "-0.5")},
         2,
         100,
         0},
        {"fractions are dropped after every item",
         {item("other", "", "1.5", "0.5"), item("other", "", "1.5", "0.5")},
         2,
         2,
         0},
        {"totals hold at the top of their range",
         {item("workstation", "", "2000000000", "2,000,000,000"),
          item("workstation", "", "2000000000", "2,000,000,000")},
         2,
         std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max()},
        {"a text that begins with no number counts 0", {item("workstation", "", "abc", "")}, 1, 0, 0},
    };
    for (const auto &c : cases) {
        // Each item's figure is truncated before it is added, so two capacities of 1.5 give 2, and
        // two of 2,000,000,000 stop at 2147483647.
        const statsTotals::Totals totals = statsTotals::totals(c.items);
        EXPECT_EQ(totals.systems, c.systems) << c.name;
        EXPECT_EQ(totals.capacity, c.capacity) << c.name;
        EXPECT_EQ(totals.usage, c.usage) << c.name;
    }
}

// A zero total keeps only its unit, because the grouping pattern writes zero as empty text.
TEST(StatsTotals, StorageTextsAreGroupedWithTheUnit)
{
    EXPECT_EQ(statsTotals::storageText(0), " MB");
    EXPECT_EQ(statsTotals::storageText(2048), "2,048 MB");
    EXPECT_EQ(statsTotals::storageText(12345678), "12,345,678 MB");
}

// Printers and links add no row. Models merge ignoring case under the first spelling, and an empty
// model keeps its row. Rows sort ignoring case, so iMac comes before Mac Pro.
TEST(StatsTotals, SystemsBreakdownMergesModelsWithoutRegardToCase)
{
    const QList<ItemRef> items = {item("printer", "Laser"), item("workstation", "Mac Pro"),
                                  item("other", "iMac"),    item("Workstation", "mac pro"),
                                  item("workstation", ""),  item("link", "Mac Pro")};
    EXPECT_EQ(statsTotals::systemsBreakdown(items), (Rows{{"", "1"}, {"iMac", "1"}, {"Mac Pro", "2"}}));
    EXPECT_TRUE(statsTotals::systemsBreakdown({item("printer", "x")}).isEmpty());
}

// Titles merge ignoring case. 0 licences stands for one per system, so Office gives 5 + 4 = 9. An
// entry given another version's name adds nothing, while the master adds its 2.
TEST(StatsTotals, SoftwareBreakdownCountsLicencesOfCurrentEntries)
{
    const struct {
        const char *name;
        QList<SoftwareRef> entries;
        int systems;
        Rows rows;
    } cases[] = {
        {"an empty register", {}, 3, {}},
        {"a plain entry and an unlimited one of one title",
         {softwareEntry("Office", "1", "", 5, ""), softwareEntry("office", "2", "", 0, "")},
         4,
         {{"Office", "9"}}},
        {"an unlimited first entry counts the systems",
         {softwareEntry("Zip", "", "", 0, "")},
         7,
         {{"Zip", "7"}}},
        {"no systems: an unlimited entry adds nothing",
         {softwareEntry("Zip", "", "", 0, "")},
         0,
         {{"Zip", "0"}}},
        {"replaced versions add nothing, the master counts",
         {softwareEntry("Word", "1", "", 3, "", "Word2"), softwareEntry("Word", "2", "", 2, "", "master"),
          softwareEntry("Acrobat", "", "", 1, "")},
         1,
         {{"Acrobat", "1"}, {"Word", "2"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(statsTotals::softwareBreakdown(c.entries, c.systems), c.rows) << c.name;
}

// Devices split at tabs into one row each, paired with the item's title. A trailing tab gives Hub
// an empty row, an empty text gives none, and Scanner and scanner stay apart.
TEST(StatsTotals, DevicesBreakdownGivesOneRowPerDevice)
{
    const QList<ItemRef> items = {item("workstation", "", "", "", "Scanner\tZip drive", "Anna"),
                                  item("printer", "", "", "", "", "Laser"),
                                  item("network device", "", "", "", "Modem\t", "Hub"),
                                  item("other", "", "", "", "scanner", "Ben")};
    EXPECT_EQ(
        statsTotals::devicesBreakdown(items),
        (Rows{
            {"", "Hub"}, {"Modem", "Hub"}, {"Scanner", "Anna"}, {"scanner", "Ben"}, {"Zip drive", "Anna"}}));
}
