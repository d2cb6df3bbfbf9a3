#include "strings/localization.h"
#include "strings/placeholders.h"

#include <gtest/gtest.h>

namespace
{

using localization::fillPlaceholders;

TEST(Placeholders, EachMarkIsReplacedInItsFirstOccurrence)
{
    struct Case {
        QString text;
        std::initializer_list<localization::Placeholder> placeholders;
        QString expected;
    };
    const Case cases[] = {
        {"X of Y", {{u'X', "2"}, {u'Y', "5"}}, "2 of 5"},
        {"X of Y", {{u'Y', "5"}, {u'X', "2"}}, "2 of 5"}, // the order given does not matter
        {"X and X", {{u'X', "1"}}, "1 and X"},
        {"x of X", {{u'X', "3"}}, "x of 3"},                     // case matters
        {"No new messages.", {{u'X', "3"}}, "No new messages."}, // a mark the text lacks
        {"X of Y", {{u'X', ""}, {u'Y', ""}}, " of "},
        {"X of Y", {{u'X', "1"}, {u'X', "9"}}, "1 of Y"}, // a mark given twice: its first value
        {"X", {{u'X', "12"}}, "12"},
        {"", {{u'X', "1"}}, ""},
        {"X of Y", {}, "X of Y"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fillPlaceholders(c.text, c.placeholders), c.expected) << c.text.toStdString();
}

TEST(Placeholders, ValuesAreNeverSearchedForLaterMarks)
{
    // "X" first put a "Y" into the text; the "Y" that follows must still be the text's own.
    EXPECT_EQ(fillPlaceholders("X of Y", {{u'X', "Y"}, {u'Y', "5"}}), "Y of 5");
    // A request date and a typed name may hold the very marks that come after them.
    EXPECT_EQ(
        fillPlaceholders(localization::kMainMessageComm20(),
                         {{u'#', "  3/4/2024 *"}, {u'%', "05/06/2024"}, {u'*', "Ann % Lee #1"}}),
        "The requested item, sent on   3/4/2024 *, has been completed today (05/06/2024) by Ann % Lee #1.");
}

TEST(Placeholders, FillTheTextsThatHoldThem)
{
    EXPECT_EQ(fillPlaceholders(localization::kMainLayoutStatic26(), {{u'X', "2"}, {u'Y', "5"}}), "2 of 5");
    EXPECT_EQ(fillPlaceholders(localization::kMainMessageComm08(), {{u'X', "1"}, {u'Y', "3"}}),
              "Getting mail message: 1 of 3");
    EXPECT_EQ(fillPlaceholders(localization::kMainMessageComm09(), {{u'X', "3"}, {u'Y', "3"}}),
              "Deleting mail message: 3 of 3");
    EXPECT_EQ(fillPlaceholders(localization::kMainMessageComm16(), {{u'X', "12"}}),
              "You have 12 new messages.");
    EXPECT_EQ(fillPlaceholders(localization::kMainMessageComm19(), {{u'X', "NOMAIL"}}),
              "There was an error in the mail process (at NOMAIL).");
}

} // namespace
