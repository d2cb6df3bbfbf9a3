#include "widgets/typingfilter.h"

#include "document/textrules.h"
#include "document/uiservices.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace
{

// The longest beginning of text of at most size characters that ends between two characters as the
// user sees them.
QString cutAt(const QString &text, qsizetype size)
{
    if (size <= 0)
        return QString();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(size);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(characters.position(), 0));
}

bool isNumberCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// Whether the field inserts the text of the key, as a text field decides: a key that types a character,
// unless it is held with Ctrl (a command).
bool typesText(const QKeyEvent &key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse || first.isHighSurrogate();
}

// Ends the field's current undo step: the field begins a new one whenever its cursor moves. An empty field
// has nowhere to move its cursor to; clearing it removes nothing and ends the step all the same, so that
// an edit that emptied the field stays an undo step apart from what comes next.
void endUndoStep(QLineEdit &field)
{
    if (field.text().isEmpty()) {
        field.clear();
        return;
    }
    const int cursor = field.cursorPosition();
    field.setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    field.setCursorPosition(cursor);
}

// Puts text in place of the field's selection, or at its cursor, as one undo step of its own, as the
// field's own paste does: the step before it ends first (replacing a selection ends it by itself), and
// the next edit begins another. Undone, the step gives back the text and the selection it replaced.
void enterAsOneStep(QLineEdit &field, const QString &text)
{
    if (!field.hasSelectedText())
        endUndoStep(field);
    field.insert(text);
    endUndoStep(field);
}

} // namespace

TypingFilter::TypingFilter(QLineEdit *field, const Rules &rules)
    : QObject(field), field_(field), rules_(rules)
{
}

TypingFilter *TypingFilter::install(QLineEdit *field, const Rules &rules)
{
    // The field's own cap would cut a longer text the program sets, and a user's edit within a character;
    // the rules bind what the user brings instead.
    field->setMaxLength(std::numeric_limits<int>::max());
    auto *filter = new TypingFilter(field, rules);
    field->installEventFilter(filter);
    return filter;
}

TypingFilter::Kept TypingFilter::keep(const Rules &rules, const QString &brought, qsizetype heldSize,
                                      qsizetype replacedSize)
{
    Kept kept;
    if (rules.asItIs) {
        kept.text = brought;
        cutToFit(kept, kLongestEntry, heldSize, replacedSize);
        return kept;
    }
    // A copied line brings its own line end along; the user means the line.
    qsizetype size = brought.size();
    while (size > 0 && vantor::isLineEnd(brought[size - 1]))
        --size;
    const QString text = brought.left(size);

    kept.text.reserve(size);
    if (rules.number) {
        for (const QChar c : text) {
            if (isNumberCharacter(c))
                kept.text += c;
            else if (!c.isSpace())
                return {QString(), true, false};
        }
    } else {
        for (const QChar c : vantor::oneLine(text)) {
            if (rules.refused.contains(c)) {
                kept.beep = true;
                kept.whole = false;
            } else {
                kept.text += c;
            }
        }
    }
    cutToFit(kept, rules.maxLength > 0 ? rules.maxLength : kLongestEntry, heldSize, replacedSize);
    return kept;
}

void TypingFilter::cutToFit(Kept &kept, qsizetype limit, qsizetype heldSize, qsizetype replacedSize)
{
    const qsizetype allowed = std::max(limit, heldSize);
    const qsizetype room = allowed - (heldSize - replacedSize);
    if (kept.text.size() > room) {
        kept.text = cutAt(kept.text, room);
        kept.whole = false;
    }
}

TypingFilter::Kept TypingFilter::admit(const QString &brought, qsizetype replacedSize) const
{
    Kept kept = keep(rules_, brought, field_->text().size(), replacedSize);
    if (kept.beep)
        globalCode::ui().beep();
    return kept;
}

void TypingFilter::paste(QLineEdit *field, QClipboard::Mode mode)
{
    if (!field || field->isReadOnly())
        return;
    const QString brought = QGuiApplication::clipboard()->text(mode);
    QString text = brought;
    if (const auto *filter = field->findChild<const TypingFilter *>(QString(), Qt::FindDirectChildrenOnly)) {
        const Kept kept = filter->admit(brought, field->selectionLength());
        // Nothing of it enters: the field stays as it was, its selection too.
        if (kept.text.isEmpty() && !brought.isEmpty())
            return;
        text = kept.text;
    }
    // As in any field, an empty clipboard pasted over a selection takes the selection out.
    if (text.isEmpty() && !field->hasSelectedText())
        return;
    enterAsOneStep(*field, text);
}

bool TypingFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != field_)
        return QObject::eventFilter(watched, event);
    // Only the events handled here reach the field (events that come while it is destroyed do not).
    const auto editable = [this] { return !field_->isReadOnly(); };
    switch (event->type()) {
    case QEvent::KeyPress:
        return editable() && keyPressed(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonRelease:
        return editable() && middleClicked(static_cast<const QMouseEvent *>(event));
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return editable() && draggedOver(static_cast<QDragMoveEvent *>(event));
    case QEvent::Drop:
        return editable() && dropped(static_cast<QDropEvent *>(event));
    case QEvent::InputMethod:
        if (editable())
            committed(static_cast<QInputMethodEvent *>(event));
        return false;
    case QEvent::ContextMenu:
        return editable() && contextMenu(static_cast<const QContextMenuEvent *>(event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool TypingFilter::keyPressed(QKeyEvent *key)
{
    if (key->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the mouse selection where the desktop has one, as in any field.
        const bool selection = key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        paste(field_, selection ? QClipboard::Selection : QClipboard::Clipboard);
        key->accept();
        return true;
    }
    if (!typesText(*key))
        return false;
    const QString typed = key->text();
    const Kept kept = admit(typed, field_->selectionLength());
    if (kept.text == typed)
        return false;
    // The same key with the kept text: how it joins the undo step of the keys before it stays the field's.
    if (!kept.text.isEmpty()) {
        QKeyEvent keptKey(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                          key->nativeVirtualKey(), key->nativeModifiers(), kept.text, key->isAutoRepeat(),
                          quint16(key->count()), key->device());
        static_cast<QObject *>(field_)->event(&keptKey);
    }
    key->accept();
    return true;
}

bool TypingFilter::middleClicked(const QMouseEvent *mouse)
{
    if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return false;
    // The press put the cursor where the mouse selection goes, as in any field.
    field_->deselect();
    paste(field_, QClipboard::Selection);
    return true;
}

bool TypingFilter::draggedOver(QDragMoveEvent *drag)
{
    const QMimeData *data = drag->mimeData();
    if (!data || !data->hasFormat(QStringLiteral("text/plain")))
        return false;
    const Kept kept = keep(rules_, data->text(), field_->text().size(), 0);
    if (kept.whole && !kept.text.isEmpty())
        return false;
    if (kept.text.isEmpty() || !(drag->possibleActions() & Qt::CopyAction)) {
        drag->ignore();
        return true;
    }
    // Taken in part, the text is taken as a copy only: the field answers as it answers a copy.
    const QPoint at = drag->position().toPoint();
    const auto answer = [&](QDragMoveEvent &&copy) {
        static_cast<QObject *>(field_)->event(&copy);
        drag->setDropAction(copy.dropAction());
        drag->setAccepted(copy.isAccepted());
    };
    if (drag->type() == QEvent::DragEnter)
        answer(QDragEnterEvent(at, Qt::CopyAction, data, drag->buttons(), drag->modifiers()));
    else
        answer(QDragMoveEvent(at, Qt::CopyAction, data, drag->buttons(), drag->modifiers()));
    return true;
}

bool TypingFilter::dropped(QDropEvent *drop)
{
    const QMimeData *data = drop->mimeData();
    const QString brought = data ? data->text() : QString();
    if (brought.isNull())
        return false;
    const Kept kept = admit(brought, 0);
    if (kept.text == brought)
        return false;
    // A drop taken only in part is a copy, so that its source keeps the text; one taken whole, but for its
    // blanks and line ends, is what the drag proposed.
    const Qt::DropActions actions =
        kept.whole ? drop->possibleActions() : drop->possibleActions() & Qt::CopyAction;
    if (kept.text.isEmpty() || !actions) {
        drop->ignore();
        return true;
    }
    QMimeData keptData;
    keptData.setText(kept.text);
    QDropEvent keptDrop(drop->position(), actions, &keptData, drop->buttons(), drop->modifiers());
    static_cast<QObject *>(field_)->event(&keptDrop);
    drop->setDropAction(keptDrop.dropAction());
    drop->setAccepted(keptDrop.isAccepted());
    return true;
}

void TypingFilter::committed(QInputMethodEvent *commit)
{
    const QString brought = commit->commitString();
    if (brought.isEmpty())
        return;
    const Kept kept = admit(brought, field_->selectionLength() + commit->replacementLength());
    if (kept.text != brought)
        commit->setCommitString(kept.text, commit->replacementStart(), commit->replacementLength());
}

bool TypingFilter::contextMenu(const QContextMenuEvent *event)
{
    if (field_->contextMenuPolicy() != Qt::DefaultContextMenu)
        return false;
    QMenu *menu = field_->createStandardContextMenu();
    if (!menu)
        return false;
    // The menu's Paste goes through the rules, as the keys' does.
    for (QAction *action : menu->actions())
        if (QObject::disconnect(action, SIGNAL(triggered()), field_, SLOT(paste())))
            connect(action, &QAction::triggered, field_, [field = field_] { paste(field); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    return true;
}
