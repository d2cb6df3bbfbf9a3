// The typing filter of one-line fields: what an edit of the user's keeps, where the cursor ends up, what one
// undo takes back, and that what the field held before the edit stands.

#include "widgets/typingfilter.h"

#include "document/globalcode.h"
#include "recordingview.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class TypingFilterTest : public ::testing::Test
{
  protected:
    void SetUp() override { globalCode::setUiServices(&ui); }
    void TearDown() override { globalCode::setUiServices(nullptr); }

    // The user's paste at the field's cursor, and the event loop running on after it.
    static void paste(QLineEdit &field, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        field.paste();
        QCoreApplication::processEvents();
    }

    RecordingUi ui;
};

TEST_F(TypingFilterTest, APasteKeepsToTheRulesAndOneUndoTakesItBack)
{
    const TypingFilter::Rules anything{};
    const TypingFilter::Rules noComma{0, ","};
    const TypingFilter::Rules four{4};
    const TypingFilter::Rules number{5, QString(), true};
    const QString smile = QStringLiteral("\U0001F600"); // a surrogate pair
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
        {"line ends made blanks, a pair one", anything, "xy", 1, "a\r\nb\tc\r", "xa b c y", 7, 0},
        {"words kept apart", anything, "", 0, "Pro\tEd\nX", "Pro Ed X", 8, 0},
        {"a paste with nothing to change", anything, "xy", 1, "ab", "xaby", 3, 0},
        {"refused characters left out, one beep", noComma, "xy", 2, "a,b,", "xyab", 4, 1},
        {"a paste of refused characters only", noComma, "xy", 1, ",,", "xy", -1, 1},
        {"a comma held stays", noComma, "a, b", 4, "c", "a, bc", 5, 0},
        {"a paste within the limit", four, "ab", 2, "cd", "abcd", 4, 0},
        {"a paste past the limit is cut to fit", four, "ab", 1, "X\r\nYZ", "aX b", 3, 0},
        {"a paste at the limit goes whole", four, "abcd", 2, "e", "abcd", -1, 0},
        {"a pair that fits stays whole", four, "ab", 2, smile, "ab" + smile, 4, 0},
        {"a pair past the limit goes whole", four, "abc", 3, smile, "abc", -1, 0},
        {"a cut before a pair", four, "ab", 2, "c" + smile, "abc", 3, 0},
        {"a cut before a letter with its mark", four, "ab", 2, "ce\u0301", "abc", 3, 0},
        {"a longer text of the program's cannot grow", four, "abcdef", 6, "g", "abcdef", -1, 0},
        {"a number", number, "1", 1, "2.5", "12.5", 4, 0},
        {"blanks and line ends left out of a number", number, "1", 1, " 2.5\r\n", "12.5", 4, 0},
        {"a comma refuses a number whole", number, "1", 1, "9,5", "1", -1, 1},
        {"so does an exponent", number, "1", 1, "1e3", "1", -1, 1},
        {"and a unit", number, "", 0, "12.5 in", "", -1, 1},
        {"a number cut to the limit", number, "", 0, "1234567", "12345", 5, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui.calls.clear();
        QLineEdit field;
        TypingFilter::install(&field, c.rules);
        field.setText(c.before);
        field.setCursorPosition(c.at);
        const QSignalSpy edited(&field, &QLineEdit::textEdited);
        paste(field, c.pasted);
        EXPECT_EQ(field.text(), c.after);
        if (c.cursor >= 0) {
            EXPECT_EQ(field.cursorPosition(), c.cursor);
        }
        EXPECT_EQ(ui.calls.count(QStringLiteral("beep")), c.beeps);
        // The user's edit is told of once, with the text it left; a refused one not at all.
        ASSERT_EQ(edited.count(), c.after == c.before ? 0 : 1);
        if (!edited.isEmpty()) {
            EXPECT_EQ(edited.first().first().toString(), c.after);
        }
        field.undo();
        EXPECT_EQ(field.text(), c.before);
    }
}

// What the rules kept of a paste is an undo step of its own: the typing before and after it are others,
// and a refused key leaves them as they were.
TEST_F(TypingFilterTest, EachEditIsItsOwnUndoStepAndARefusedKeyChangesNone)
{
    QLineEdit field;
    TypingFilter::install(&field, {0, ","});
    QTest::keyClicks(&field, "ab");
    paste(field, "c\td");
    QTest::keyClicks(&field, "e,");
    EXPECT_EQ(field.text(), "abc de");
    EXPECT_EQ(ui.calls, QStringList{"beep"});
    const QStringList steps = {"abc d", "ab", ""};
    for (const QString &step : steps) {
        field.undo();
        EXPECT_EQ(field.text(), step);
    }
    EXPECT_FALSE(field.isUndoAvailable());
    for (const char *step : {"ab", "abc d", "abc de"}) {
        field.redo();
        EXPECT_EQ(field.text(), step);
    }
}

TEST_F(TypingFilterTest, WhatTheFieldHeldStandsThroughTheUsersEdits)
{
    QLineEdit field;
    TypingFilter::install(&field, {3, ","});
    field.setText(QStringLiteral("a,b\tc\r\nd"));
    EXPECT_EQ(field.text(), "a,b\tc\r\nd");
    // Shortened, the text keeps what it held; it cannot grow past the limit again.
    field.end(false);
    field.backspace();
    EXPECT_EQ(field.text(), "a,b\tc\r\n");
    QTest::keyClicks(&field, "x");
    EXPECT_EQ(field.text(), "a,b\tc\r\n");
    EXPECT_TRUE(ui.calls.isEmpty());
    // A comma the user took out comes back with an undo, and goes again with a redo; a typed one is still
    // refused.
    QLineEdit title;
    TypingFilter::install(&title, {0, ","});
    title.setText(QStringLiteral("a,b"));
    QTest::keyClicks(&title, "x");
    title.setSelection(1, 1);
    title.del();
    EXPECT_EQ(title.text(), "abx");
    title.undo();
    EXPECT_EQ(title.text(), "a,bx");
    title.redo();
    EXPECT_EQ(title.text(), "abx");
    title.undo();
    EXPECT_TRUE(ui.calls.isEmpty());
    title.end(false);
    QTest::keyClicks(&title, ",");
    EXPECT_EQ(title.text(), "a,bx");
    EXPECT_EQ(ui.calls, QStringList{"beep"});
}

// Text an input method commits is an edit like a paste: changed by the rules, it is an undo step of its own.
TEST_F(TypingFilterTest, ACommittedTextTheRulesChangeIsAnUndoStepOfItsOwn)
{
    QLineEdit field;
    TypingFilter::install(&field, {0, ","});
    QTest::keyClicks(&field, "ab");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("c,\td"));
    QApplication::sendEvent(&field, &commit);
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), "abc d");
    EXPECT_EQ(ui.calls, QStringList{"beep"});
    field.undo();
    EXPECT_EQ(field.text(), "ab");
}

// A caller that pastes and reads the field at once (the Edit menu's Paste) finds the kept text in it.
TEST_F(TypingFilterTest, SettleEntersTheKeptTextAtOnceAndOnlyOnce)
{
    QLineEdit field;
    TypingFilter::install(&field, {});
    QApplication::clipboard()->setText("x\ty");
    field.paste();
    EXPECT_EQ(field.text(), "");
    TypingFilter::settle(&field);
    EXPECT_EQ(field.text(), "x y");
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), "x y");
    field.undo();
    EXPECT_EQ(field.text(), "");
}

} // namespace
