// The text areas' mouse: a drag of the selection out of an area ends the press it began with, wherever
// the first step of the drag went, so that the area's auto-scroll makes no moves, and no drags, of a press
// the drop or the cancel took the release of.

#include "widgets/textarea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace
{

// A text area that counts the drags of its selection it begins.
class CountingArea final : public TextArea
{
  public:
    using TextArea::TextArea;
    mutable int drags = 0;

  protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        ++drags;
        return TextArea::createMimeDataFromSelection();
    }
};

// The user's mouse on the area's viewport, with the buttons held after the event.
void mouse(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

TEST(TextAreaTest, ADragOutOfTheAreaEndsThePressItBeganWith)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "a read-only area" : "an area the user edits");
        QWidget window;
        window.resize(300, 240);
        CountingArea area(&window);
        area.setGeometry(10, 80, 200, 100);
        area.setReadOnly(readOnly);
        area.setPlainText("abcd\nefgh");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTextCursor selection(area.document()->firstBlock());
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        area.setTextCursor(selection);
        QWidget *viewport = area.viewport();
        QTextCursor inside(area.document()->firstBlock());
        inside.setPosition(1);
        const QPoint on = area.cursorRect(inside).center() + QPoint(3, 0);
        const QPoint above(on.x(), -30);

        // The first step of the drag leaves the area; the drag is over when the move returns.
        mouse(viewport, QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseMove, above, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(area.drags, 1);
        // The area's auto-scroll would move every 100 ms while the pointer is outside.
        QTest::qWait(450);
        EXPECT_EQ(area.drags, 1);
        // With the button still held after a cancel, the user's moves and the release drag nothing either.
        mouse(viewport, QEvent::MouseMove, above + QPoint(40, -10), Qt::NoButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseButtonRelease, above, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(250);
        EXPECT_EQ(area.drags, 1);
        EXPECT_EQ(area.textCursor().selectedText(), "abcd");

        // The next press is the user's as always: it may drag again, or set the cursor.
        mouse(viewport, QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseMove, above, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(area.drags, 2);
        const QPoint second = area.cursorRect(QTextCursor(area.document()->lastBlock())).center();
        mouse(viewport, QEvent::MouseButtonPress, second, Qt::LeftButton, Qt::LeftButton);
        mouse(viewport, QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(area.textCursor().hasSelection());
        EXPECT_EQ(area.textCursor().blockNumber(), 1);
    }
}

} // namespace
