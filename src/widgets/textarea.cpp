#include "widgets/textarea.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

namespace
{

// The editor reads a source whose first form is Markdown as Markdown, whatever its plain text says.
bool readsAsMarkdown(const QMimeData *source)
{
#if QT_CONFIG(textmarkdownreader)
    const QStringList forms = source->formats();
    return !forms.isEmpty() && forms.first() == u"text/markdown";
#else
    Q_UNUSED(source);
    return false;
#endif
}

// Plain text as the area holds it once inserted (QTextCursor::insertText): a CR LF pair, and each CR, LF,
// paragraph separator and frame mark (U+FDD0, U+FDD1) left, ends a line, held as QChar::ParagraphSeparator.
QString asHeld(QString text)
{
    QChar *const units = text.data();
    const qsizetype size = text.size();
    qsizetype to = 0;
    for (qsizetype from = 0; from < size; ++from) {
        QChar c = units[from];
        if (c == u'\r' || c == u'\n' || c == u'\xfdd0' || c == u'\xfdd1') {
            if (c == u'\r' && from + 1 < size && units[from + 1] == u'\n')
                ++from;
            c = QChar::ParagraphSeparator;
        }
        units[to++] = c;
    }
    text.truncate(to);
    return text;
}

} // namespace

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent) {}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    const QString kept = entering ? entering(event->text()) : event->text();
    if (kept == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // The same key with the kept text: whether it inserts, and how its typing joins the undo step of the
    // keys before it, stay the editor's own.
    QKeyEvent keptEvent(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), kept, event->isAutoRepeat(),
                        quint16(event->count()), event->device());
    QPlainTextEdit::keyPressEvent(&keptEvent);
    event->setAccepted(keptEvent.isAccepted());
}

void TextArea::inputMethodEvent(QInputMethodEvent *event)
{
    if (entering) {
        const QString kept = entering(event->commitString());
        if (kept != event->commitString())
            event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (!entering || !source || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    if (readsAsMarkdown(source)) {
        insertThenKeep(source);
        return;
    }
    // The source's plain text, as the editor takes it, with the rule applied before it enters: one
    // insertion, an undo step of its own as the editor's paste is, the area's cursor after it. An empty
    // text inserts nothing and leaves a selection standing, as in the editor.
    const QString text = source->text();
    if (!text.isEmpty()) {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.insertText(entering(asHeld(text)));
        cursor.endEditBlock();
        setTextCursor(cursor);
    }
    ensureCursorVisible();
}

void TextArea::insertThenKeep(const QMimeData *source)
{
    // The rule applies to what the editor inserted, in the same edit block, so that the paste or drop is
    // one undo step.
    QTextCursor inserted = textCursor();
    const int start = inserted.selectionStart();
    inserted.beginEditBlock();
    QPlainTextEdit::insertFromMimeData(source);
    // A selection still standing means nothing was inserted in its place.
    if (!textCursor().hasSelection()) {
        inserted.setPosition(start);
        inserted.setPosition(textCursor().position(), QTextCursor::KeepAnchor);
        const QString text = inserted.selectedText();
        const QString kept = entering(text);
        // The area's cursor, at the end of the replaced text, moves on to the end of what replaces it.
        if (kept != text)
            inserted.insertText(kept);
    }
    inserted.endEditBlock();
}

void TextArea::mousePressEvent(QMouseEvent *event)
{
    pressEnded_ = false;
    QPlainTextEdit::mousePressEvent(event);
}

void TextArea::mouseMoveEvent(QMouseEvent *event)
{
    // The moves of a press a drag ended: those the editor's own auto-scroll makes up while the pointer is
    // outside, and the user's while the button stays held after a cancelled drag.
    if (pressEnded_ && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    // The editor runs a drag within the move that starts it; by the time it returns the drag is over.
    moving_ = true;
    dragBegan_ = false;
    QPlainTextEdit::mouseMoveEvent(event);
    moving_ = false;
    if (!dragBegan_)
        return;
    pressEnded_ = true;
    // The editor still counts the button held: a move that began the drag outside the area has started
    // its auto-scroll, which would go on making moves, and drags, of a press long released. A release
    // of no button ends the auto-scroll and leaves the cursor and the selection as the drop left them.
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->scenePosition(),
                        event->globalPosition(), Qt::NoButton, Qt::NoButton, event->modifiers());
    QPlainTextEdit::mouseReleaseEvent(&release);
}

void TextArea::mouseReleaseEvent(QMouseEvent *event)
{
    // The release of a press whose drag was cancelled while the button stayed held.
    if (pressEnded_ && event->button() == Qt::LeftButton) {
        pressEnded_ = false;
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

QMimeData *TextArea::createMimeDataFromSelection() const
{
    // Asked for during a move only by the drag the move begins.
    if (moving_)
        dragBegan_ = true;
    return QPlainTextEdit::createMimeDataFromSelection();
}
