/*
 * Checks the text rules used when reading figures and type entries. numericValue reads a leading
 * decimal, and figureValue also skips digit grouping and counts negatives as zero. wholeValue and
 * wholeFigure truncate and clamp those to int. numberText writes a double back so numericValue
 * reads it again, and the type-entry helpers join and split fields by kFieldSeparator.
 */
#include "document/textrules.h"
#include "document/typeentry.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

struct NumberCase {
    const char *text;
    double value;
};

// Leading blanks and tabs and one sign are skipped, then digits and at most one point are read. A
// comma, blank, second point or e ends the number, so 1.5.2 gives 1.5 and 1e5 gives 1; a text with
// no digit gives 0.
TEST(TextRules, NumericValueTakesTheLeadingDecimal)
{
    const NumberCase cases[] = {
        {"1.5.2", 1.5}, {"1.10", 1.1},
        {"-40", -40},   {"", 0},
        {"abc", 0},     {"36", 36},
        {"  12pt", 12}, {"+7", 7},
        {"-", 0},       {".", 0},
        {".5", 0.5},    {"-.25x", -0.25},
        {"3.", 3},      {"1000000", 1000000},
        {"0007", 7},    {"12,5", 12},
        {"2 3", 2},     {"-0", 0},
        {"1e5", 1},     {"\t9", 9},
        {"٣", 0}, // a non-ASCII digit is no digit here
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(vantor::numericValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A run of 400 nines overflows a double and reads as 0. Leading zeros and very long fractions
// still read, the latter rounded to the nearest double.
TEST(TextRules, NumericValueSurvivesHugeTexts)
{
    EXPECT_EQ(vantor::numericValue(QString(400, u'9')), 0); // beyond a double: no usable value
    EXPECT_DOUBLE_EQ(vantor::numericValue(QString(5000, u'0') + "42"), 42);
    EXPECT_DOUBLE_EQ(vantor::numericValue("2." + QString(100000, u'5')), 2.5555555555555554);
}

TEST(TextRules, WholeValueTruncatesAndClamps)
{
    EXPECT_EQ(vantor::wholeValue(u"12.9"), 12);
    EXPECT_EQ(vantor::wholeValue(u"-12.9"), -12);
    EXPECT_EQ(vantor::wholeValue(u"99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(vantor::wholeValue(u"-99999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(vantor::wholeValue(u"x"), 0);
}

// A comma, blank or no-break space groups only when exactly three digits follow it, so 1,2345
// stops at 1. Grouping ends at the decimal point, and any negative reads as 0.
TEST(TextRules, FigureValueSkipsDigitGroupingAndCountsANegativeFigureAsZero)
{
    const NumberCase cases[] = {
        {"256,000", 256000},
        {"1 024", 1024},
        {"2,059 MB", 2059}, // the storage total as the program writes it
        {"12,345,678 MB", 12345678},
        {"1 234 567", 1234567},
        {"1\u00a0024", 1024}, // a no-break space groups as a blank does
        {"1,234.5", 1234.5},
        {"-40", 0},
        {"-1,500", 0},
        {"-0.5", 0},
        {"1.5", 1.5},
        {"abc", 0},
        {"", 0},
        {"  500 MB  ", 500}, // blanks around the figure
        {"+7", 7},
        {"12,5", 12},  // a group of fewer than three digits is no grouping: the number ends
        {"1,2345", 1}, // nor is one of more than three
        {"2 3", 2},
        {"500 1000", 500},
        {"1,,000", 1},
        {"1, 000", 1},
        {",500", 0},
        {"1,000,", 1000},
        {"1.500,5", 1.5}, // grouping stops at the decimal point
        {"4 GB", 4},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(vantor::figureValue(QString::fromUtf8(c.text)), c.value) << c.text;

    // 2047.9 truncates to 2047, and 99999999999 clamps to the int maximum.
    EXPECT_EQ(vantor::wholeFigure(u"2,047.9"), 2047);
    EXPECT_EQ(vantor::wholeFigure(u"-12"), 0);
    EXPECT_EQ(vantor::wholeFigure(u"99,999,999,999"), std::numeric_limits<int>::max());
    EXPECT_EQ(vantor::figureValue(QString(400, u'9')), 0);
    EXPECT_DOUBLE_EQ(vantor::figureValue(QString(5000, u'0') + ",042"), 42);
}

// Writes fixed notation without an exponent, so 1e21 comes out in full digits; -0, infinity and
// NaN all write 0.
TEST(TextRules, NumberTextIsFixedAndShortest)
{
    const NumberCase cases[] = {{"1000000", 1000000}, {"0", 0},
                                {"0", -0.0},          {"2.5", 2.5},
                                {"-40", -40},         {"0.1", 0.1},
                                {"612", 612},         {"0.0001", 0.0001},
                                {"1234.75", 1234.75}, {"1000000000000000000000", 1e21}};
    for (const auto &c : cases) {
        const QString text = vantor::numberText(c.value);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(vantor::numericValue(text), c.value) << c.text;
    }
    EXPECT_EQ(vantor::numberText(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(vantor::numberText(std::numeric_limits<double>::quiet_NaN()), "0");
}

// Case is folded for accented letters too, but a trailing blank makes texts differ.
TEST(TextRules, SameTextIgnoresCase)
{
    EXPECT_TRUE(vantor::sameText(u"Network Device", u"network device"));
    EXPECT_TRUE(vantor::sameText(u"GLOBAL", u"global"));
    EXPECT_TRUE(vantor::sameText(u"Élan", u"élan"));
    EXPECT_FALSE(vantor::sameText(u"cm", u"inches"));
    EXPECT_FALSE(vantor::sameText(u"link", u"link "));
}

// CR LF counts as one line end and becomes one blank, while LF CR counts as two. Vertical tab,
// form feed, U+0085, U+2028 and U+2029 also end lines, and blanks at either end are kept.
TEST(TextRules, OneLineMakesEachLineEndAndTabOneBlank)
{
    const struct {
        const char *typed, *line;
    } cases[] = {
        {"plain", "plain"},
        {"a\tb\r\nc", "a b c"},
        {" Zip\tdrive\r\nUSB\rA\nB ", " Zip drive USB A B "},
        {"\r\n\r\n", "  "},
        {"\n\r", "  "}, // LF CR is two line ends
        {"\r\r\n", "  "},
        {"  padded  ", "  padded  "},
        {"", ""},
        // Every other character that ends a line where text is drawn or read ends one here too.
        {"a\vb\fc", "a b c"},
        {"a\u0085b", "a b"},
        {"Front\u2028Desk\u2029Rack", "Front Desk Rack"},
        {"\r\u2028\n", "   "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vantor::oneLine(QString::fromUtf8(c.typed)), QString::fromUtf8(c.line)) << c.typed;
}

// A missing field reads as empty, and empty fields between separators are kept. The scope compares
// to global ignoring case, and a colour part that is no number or is missing gives 0.
TEST(TypeEntries, FieldsAndScope)
{
    const QString entry = vantor::makeTypeEntry({"Ethernet", "global", "10,20,30", "3"});
    EXPECT_EQ(entry, "Ethernet<(*&^&*)>global<(*&^&*)>10,20,30<(*&^&*)>3");
    EXPECT_EQ(vantor::typeEntryField(entry, vantor::typeName), "Ethernet");
    EXPECT_EQ(vantor::typeEntryField(entry, vantor::typeWidth), "3");
    EXPECT_EQ(vantor::typeEntryField("Mac", vantor::typeScope), "");
    EXPECT_EQ(vantor::typeEntryField("Mac", vantor::typeColour), "");
    EXPECT_EQ(vantor::typeEntryFields("a<(*&^&*)><(*&^&*)>c"), (QStringList{"a", "", "c"}));
    EXPECT_TRUE(vantor::isGlobalTypeEntry("Mac<(*&^&*)>GLOBAL"));
    EXPECT_FALSE(vantor::isGlobalTypeEntry("Mac<(*&^&*)>"));
    EXPECT_FALSE(vantor::isGlobalTypeEntry("Mac"));

    const auto colour = vantor::colourFromField("255,x");
    EXPECT_EQ(colour.red, 255);
    EXPECT_EQ(colour.green, 0);
    EXPECT_EQ(colour.blue, 0);
}

// A key is the holder number, a dash and the connected number; a text with no dash does not split.
TEST(TypeEntries, ConnectionKeyAndMarker)
{
    EXPECT_EQ(vantor::connectionKey(12, 345), "12-345");
    int holder = -1, connected = -1;
    ASSERT_TRUE(vantor::splitConnectionKey("12-345", holder, connected));
    EXPECT_EQ(holder, 12);
    EXPECT_EQ(connected, 345);
    EXPECT_FALSE(vantor::splitConnectionKey("12345", holder, connected));
    EXPECT_EQ(vantor::kLineBreakMarker, " ^^&&$&&^^ ");
    EXPECT_EQ(vantor::kFieldSeparator, "<(*&^&*)>");
}

} // namespace
