// The typing filter of one-line fields: what an edit of the user's keeps, where the cursor ends up, and
// that the program's own text stands.

#include "widgets/typingfilter.h"

#include "document/globalcode.h"
#include "recordingview.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

using LineEnds = TypingFilter::LineEnds;
using Overflow = TypingFilter::Overflow;

class TypingFilterTest : public ::testing::Test
{
  protected:
    void SetUp() override { globalCode::setUiServices(&ui); }
    void TearDown() override { globalCode::setUiServices(nullptr); }

    RecordingUi ui;
};

TEST_F(TypingFilterTest, AnEditKeepsToTheRulesAndTheCursorStaysAfterWhatItAdded)
{
    const TypingFilter::Rules dropped{0, QStringLiteral(","), LineEnds::dropped, Overflow::refused};
    const TypingFilter::Rules blanks{0, QString(), LineEnds::blanks, Overflow::cut};
    const TypingFilter::Rules refusedAt4{4, QString(), LineEnds::dropped, Overflow::refused};
    const TypingFilter::Rules cutAt4{4, QString(), LineEnds::blanks, Overflow::cut};
    const struct {
        const char *name;
        TypingFilter::Rules rules;
        QString before; // set by the program
        int at;         // where the user pastes
        QString pasted;
        QString after;
        int cursor; // -1: where the field's undo puts it
        int beeps;
    } cases[] = {
        {"line ends dropped", dropped, "xy", 1, "a\r\nb\tc\n", "xabcy", 4, 0},
        {"refused characters beep", dropped, "xy", 2, "a,b,", "xyab", 4, 1},
        {"line ends made blanks, a pair one", blanks, "xy", 1, "a\r\nb\tc\r", "xa b c y", 7, 0},
        {"a paste within the limit", refusedAt4, "ab", 2, "cd", "abcd", 4, 0},
        {"a paste past the limit is refused whole", refusedAt4, "ab", 1, "cde", "ab", -1, 0},
        {"a paste past the limit is cut to fit", cutAt4, "ab", 1, "X\r\nYZ", "aX b", 3, 0},
        {"a cut keeps what the line ends left", cutAt4, "ab", 2, "\r\n\r\n\r\n", "ab  ", 4, 0},
        {"a longer text of the program's cannot grow", cutAt4, "abcdef", 6, "g", "abcdef", 6, 0},
        {"nor with the whole edit refused", refusedAt4, "abcdef", 3, "g", "abcdef", -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui.calls.clear();
        QLineEdit field;
        TypingFilter::install(&field, c.rules);
        field.setText(c.before);
        field.setCursorPosition(c.at);
        field.insert(c.pasted);
        EXPECT_EQ(field.text(), c.after);
        if (c.cursor >= 0) {
            EXPECT_EQ(field.cursorPosition(), c.cursor);
        }
        EXPECT_EQ(ui.calls.count(QStringLiteral("beep")), c.beeps);
    }
}

TEST_F(TypingFilterTest, TheProgramsTextStandsUntilTheUserEditsIt)
{
    for (const LineEnds lineEnds : {LineEnds::dropped, LineEnds::blanks}) {
        ui.calls.clear();
        QLineEdit field;
        TypingFilter::install(&field, {3, QStringLiteral(","), lineEnds, Overflow::refused});
        field.setText(QStringLiteral("a,b\tc\r\nd"));
        EXPECT_EQ(field.text(), "a,b\tc\r\nd");
        EXPECT_TRUE(ui.calls.isEmpty());
        // The user's first edit puts the whole text to the rules; it is no longer than before.
        field.end(false);
        field.backspace();
        EXPECT_EQ(field.text(), lineEnds == LineEnds::dropped ? "abc" : "ab c ");
        EXPECT_EQ(ui.calls, QStringList({"beep"}));
    }
}

} // namespace
