#include "widgets/textarea.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>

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
    if (!entering) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The editor chooses which of the source's forms it takes; the rule then applies to what it inserted,
    // in the same edit block, so that the paste or drop is one undo step.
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
