// The typing filter of one-line fields: what an edit of the user's keeps, that it is in the field as soon as
// the event that brought it returns, where the cursor ends up, what one undo gives back, how a drop is
// answered, and that what the field held before the edit stands.

#include "widgets/typingfilter.h"

#include "document/globalcode.h"
#include "recordingview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace
{

class TypingFilterTest : public ::testing::Test
{
  protected:
    void SetUp() override { globalCode::setUiServices(&ui); }
    void TearDown() override { globalCode::setUiServices(nullptr); }

    // The user's Ctrl+V, with no turn of the event loop after it.
    static void paste(QLineEdit &field, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    }

    RecordingUi ui;
};

TEST_F(TypingFilterTest, APasteKeepsToTheRulesAndOneUndoGivesBackTheTextAndTheSelection)
{
    const TypingFilter::Rules anything{};
    const TypingFilter::Rules noComma{0, ","};
    const TypingFilter::Rules four{4};
    const TypingFilter::Rules fifteen{15};
    const TypingFilter::Rules number{5, QString(), true};
    const QString smile = QStringLiteral("\U0001F600"); // a surrogate pair
    const QString server = QStringLiteral("fileserver.example.org");
    const TypingFilter::Rules asItIs{0, QString(), false, true};
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character
    const struct {
        const char *name;
        TypingFilter::Rules rules;
        QString before; // set by the program
        int at;         // where the user pastes
        int selected;   // how many characters from there the paste replaces
        QString pasted;
        QString after;
        int cursor; // -1: where the field's undo puts it
        int beeps;
    } cases[] = {
        {"line ends made blanks, a pair one", anything, "xy", 1, 0, "a\r\nb\tc\rd", "xa b c dy", 8, 0},
        {"words kept apart", anything, "", 0, 0, "Pro\tEd\nX", "Pro Ed X", 8, 0},
        {"a copied line's end left out", anything, "", 0, 0, "s3cret\n", "s3cret", 6, 0},
        {"a copied cell's CR LF left out", anything, "", 0, 0, "Pro\tEd\r\n", "Pro Ed", 6, 0},
        {"only the line ends at the end", anything, "x", 1, 0, "a\n\nb\r\n\r\n", "xa  b", 5, 0},
        {"every line-ending character is a line end", anything, "", 0, 0,
         "Front\u2028Desk\u2029A\vB\fC\u0085D", "Front Desk A B C D", 18, 0},
        {"and left out at the end", anything, "", 0, 0, "Desk\u2029\u2028\u0085\f\v", "Desk", 4, 0},
        {"a paste over a selection", anything, "Alpha Beta", 0, 10, "Alpha\tGamma", "Alpha Gamma", 11, 0},
        {"a paste with nothing to change", anything, "xy", 1, 0, "ab", "xaby", 3, 0},
        {"refused characters left out, one beep", noComma, "xy", 2, 0, "a,b,", "xyab", 4, 1},
        {"a paste of refused characters only", noComma, "xy", 1, 0, ",,", "xy", -1, 1},
        {"a comma held stays", noComma, "a, b", 4, 0, "c", "a, bc", 5, 0},
        {"what is kept goes where the paste was made", noComma, ",a", 2, 0, ",a", ",aa", 3, 1},
        {"a paste within the limit", four, "ab", 2, 0, "cd", "abcd", 4, 0},
        {"a paste past the limit is cut to fit", four, "ab", 1, 0, "X\r\nYZ", "aX b", 3, 0},
        {"a paste at the limit goes whole", four, "abcd", 2, 0, "e", "abcd", -1, 0},
        {"a paste over a selection at the limit", four, "abcd", 1, 2, "XYZ", "aXYd", 3, 0},
        {"a pair that fits stays whole", four, "ab", 2, 0, smile, "ab" + smile, 4, 0},
        {"a pair past the limit goes whole", four, "abc", 3, 0, smile, "abc", -1, 0},
        {"a cut before a pair", four, "ab", 2, 0, "c" + smile, "abc", 3, 0},
        {"a cut before a letter with its mark", four, "ab", 2, 0, "ce\u0301", "abc", 3, 0},
        {"a longer text of the program's cannot grow", four, "abcdef", 6, 0, "g", "abcdef", -1, 0},
        {"a longer text of the program's takes a paste over part of it", fifteen, server, 19, 3, "net",
         "fileserver.example.net", 22, 0},
        {"but no more than the part", fifteen, server, 19, 3, "info", "fileserver.example.inf", 22, 0},
        {"a number", number, "1", 1, 0, "2.5", "12.5", 4, 0},
        {"blanks and line ends left out of a number", number, "1", 1, 0, " 2.5\r\n", "12.5", 4, 0},
        {"a comma refuses a number whole", number, "1", 1, 0, "9,5", "1", -1, 1},
        {"so does an exponent", number, "1", 1, 0, "1e3", "1", -1, 1},
        {"and a unit", number, "", 0, 0, "12.5 in", "", -1, 1},
        {"a number cut to the limit", number, "", 0, 0, "1234567", "12345", 5, 0},
        {"a number over a selection", number, "12.75", 0, 5, "13 .5", "13.5", 4, 0},
        {"no limit of its own: cut to the longest entry", anything, "ab", 1, 0, QString(40000, u'x'),
         "a" + QString(32765, u'x') + "b", 32766, 0},
        {"and never within a character", anything, QString(32766, u'a'), 32766, 0, family,
         QString(32766, u'a'), -1, 0},
        {"a text taken as it is", asItIs, "", 0, 0, "/srv/maps\t1\n", "/srv/maps\t1\n", 12, 0},
        {"held to the longest entry too", asItIs, "", 0, 0, QString(32766, u'a') + smile,
         QString(32766, u'a'), 32766, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui.calls.clear();
        QLineEdit field;
        TypingFilter::install(&field, c.rules);
        field.setText(c.before);
        field.setSelection(c.at, c.selected);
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
        EXPECT_EQ(field.selectedText(), c.before.mid(c.at, c.selected));
        // The next key replaces what was selected before the paste.
        if (c.selected > 0) {
            QTest::keyClicks(&field, "9");
            EXPECT_EQ(field.text(), QString(c.before).replace(c.at, c.selected, "9"));
        }
    }
}

// However a paste is made, what the rules keep of it is in the field when the event that made it returns:
// a key pressed right after it lands after it, and one undo takes the key and the next the paste.
TEST_F(TypingFilterTest, EveryWayToPasteEntersAtOnce)
{
    const auto contextMenuPaste = [](QLineEdit &field) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&field, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction *pasteAction = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                pasteAction = action;
        ASSERT_TRUE(pasteAction);
        pasteAction->trigger();
        menu->close();
    };
    const struct {
        const char *name;
        std::function<void(QLineEdit &)> paste;
    } ways[] = {
        {"Ctrl+V", [](QLineEdit &field) { QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert",
         [](QLineEdit &field) { QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the field's context menu", contextMenuPaste},
        {"the Edit menu's command", [](QLineEdit &field) { TypingFilter::paste(&field); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        QLineEdit field;
        TypingFilter::install(&field, {0, ","});
        field.show();
        field.setText("A-");
        field.end(false);
        QApplication::clipboard()->setText("Pro\t,Ed\n");
        way.paste(field);
        QTest::keyClick(&field, Qt::Key_X);
        EXPECT_EQ(field.text(), "A-Pro Edx");
        field.undo();
        EXPECT_EQ(field.text(), "A-Pro Ed");
        field.undo();
        EXPECT_EQ(field.text(), "A-");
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

// Text an input method commits keeps to the rules as it enters, and is in the field when the event returns.
TEST_F(TypingFilterTest, ACommittedTextKeepsToTheRulesAsItEnters)
{
    QLineEdit field;
    TypingFilter::install(&field, {6, ","});
    QTest::keyClicks(&field, "ab");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("c,\td\n"));
    QApplication::sendEvent(&field, &commit);
    EXPECT_EQ(field.text(), "abc d");
    EXPECT_EQ(field.cursorPosition(), 5);
    EXPECT_EQ(ui.calls, QStringList{"beep"});
    // Past the limit, a commit is cut to it.
    QInputMethodEvent more;
    more.setCommitString(QStringLiteral("efg"));
    QApplication::sendEvent(&field, &more);
    EXPECT_EQ(field.text(), "abc de");
}

// A drop the field takes whole is answered as the drag proposed; one it takes only in part is a copy, and
// one it takes nothing of is refused, so that the drag's source keeps its text.
TEST_F(TypingFilterTest, ADropTheFieldDoesNotTakeWholeIsNoMove)
{
    const TypingFilter::Rules four{4};
    const TypingFilter::Rules noComma{0, ","};
    const struct {
        const char *name;
        TypingFilter::Rules rules;
        QString before;
        QString dropped;
        Qt::DropActions actions;
        QString after;
        Qt::DropAction answer; // IgnoreAction: refused
    } cases[] = {
        {"taken whole", four, "ab", "xy", Qt::CopyAction | Qt::MoveAction, "xyab", Qt::MoveAction},
        {"a TAB made a blank is taken",
         {},
         "ab",
         "x\ty",
         Qt::CopyAction | Qt::MoveAction,
         "x yab",
         Qt::MoveAction},
        {"a line's end left out is taken",
         {},
         "ab",
         "xy\r\n",
         Qt::CopyAction | Qt::MoveAction,
         "xyab",
         Qt::MoveAction},
        {"onto a full field", four, "abcd", "xy", Qt::CopyAction | Qt::MoveAction, "abcd", Qt::IgnoreAction},
        {"cut at the limit", four, "ab", "xyz", Qt::CopyAction | Qt::MoveAction, "xyab", Qt::CopyAction},
        {"a character refused", noComma, "ab", "x,y", Qt::CopyAction | Qt::MoveAction, "xyab",
         Qt::CopyAction},
        {"cut, from a source that only moves", four, "ab", "xyz", Qt::MoveAction, "ab", Qt::IgnoreAction},
        {"cut at the longest entry, onto a field with no limit of its own",
         {},
         "ab",
         QString(40000, u'x'),
         Qt::CopyAction | Qt::MoveAction,
         QString(32765, u'x') + "ab",
         Qt::CopyAction},
        {"up to the longest entry",
         {},
         "ab",
         QString(32765, u'x'),
         Qt::CopyAction | Qt::MoveAction,
         QString(32765, u'x') + "ab",
         Qt::MoveAction},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit field;
        TypingFilter::install(&field, c.rules);
        field.resize(200, 24);
        field.show();
        field.setText(c.before);
        QMimeData data;
        data.setText(c.dropped);
        // Shift proposes a move.
        const QPoint at(2, 12);
        QDragEnterEvent enter(at, c.actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&field, &enter);
        QDropEvent drop(at, c.actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&field, &drop);
        EXPECT_EQ(field.text(), c.after);
        if (c.answer == Qt::IgnoreAction) {
            EXPECT_FALSE(enter.isAccepted());
            EXPECT_FALSE(drop.isAccepted());
        } else {
            EXPECT_TRUE(enter.isAccepted());
            EXPECT_EQ(enter.dropAction(), c.answer);
            EXPECT_TRUE(drop.isAccepted());
            EXPECT_EQ(drop.dropAction(), c.answer);
        }
    }
}

} // namespace
