#include "widgets/typingfilter.h"

#include "document/textrules.h"
#include "document/uiservices.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace
{

// An edit as the field's text shows it: length characters of the text before, from start, gave way to
// inserted characters.
struct Edit {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype inserted = 0;
};

Edit editBetween(const QString &before, const QString &after, qsizetype cursor)
{
    // An insertion leaves the cursor after what it inserted, and what follows the cursor is the end of the
    // text before; otherwise the edit is what lies between the longest common ends.
    qsizetype tail = 0;
    if (cursor >= 0 && cursor <= after.size() && before.endsWith(QStringView(after).mid(cursor))) {
        tail = after.size() - cursor;
    } else {
        const qsizetype most = std::min(before.size(), after.size());
        while (tail < most && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
    }
    const qsizetype most = std::min(before.size(), after.size()) - tail;
    qsizetype head = 0;
    while (head < most && before[head] == after[head])
        ++head;
    // Neither end falls within a surrogate pair.
    if (head > 0 && after[head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate())
        --tail;
    return {head, before.size() - tail - head, after.size() - tail - head};
}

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

} // namespace

TypingFilter::TypingFilter(QLineEdit *field, const Rules &rules)
    : QValidator(field), field_(field), rules_(rules), shown_(field->text())
{
}

TypingFilter *TypingFilter::install(QLineEdit *field, const Rules &rules)
{
    auto *filter = new TypingFilter(field, rules);
    field->setValidator(filter);
    return filter;
}

void TypingFilter::settle(QLineEdit *field)
{
    if (const auto *filter = qobject_cast<const TypingFilter *>(field->validator()))
        filter->enterKept();
}

QValidator::State TypingFilter::validate(QString &input, int &pos) const
{
    // Setting a field's text clears its undo history, and every edit of the user's adds to it: a text
    // with nothing to undo is the program's. A step back or forward in that history (after an undo there
    // is something to redo) gives back a text the field held. Either stands as it is.
    if (!field_->isUndoAvailable() || field_->isRedoAvailable()) {
        shown_ = input;
        return Acceptable;
    }

    const Edit edit = editBetween(shown_, input, pos);
    const QString inserted = input.mid(edit.start, edit.inserted);
    QString kept;
    kept.reserve(inserted.size());
    bool refused = false;
    if (rules_.number) {
        for (const QChar c : inserted) {
            if (isNumberCharacter(c)) {
                kept += c;
            } else if (!c.isSpace()) {
                globalCode::ui().beep();
                return Invalid;
            }
        }
    } else {
        for (const QChar c : vantor::oneLine(inserted)) {
            if (rules_.refused.contains(c))
                refused = true;
            else
                kept += c;
        }
    }
    if (rules_.maxLength > 0) {
        const qsizetype allowed = std::max<qsizetype>(rules_.maxLength, shown_.size());
        const qsizetype room = allowed - (shown_.size() - edit.length);
        if (kept.size() > room)
            kept = cutAt(kept, room);
    }
    if (refused)
        globalCode::ui().beep();

    if (kept == inserted) {
        shown_ = input;
        return Acceptable;
    }
    // Refused, the edit is taken back with the undo history as it was before it; what the rules kept of it
    // enters once the field is done with the edit.
    if (!kept.isEmpty()) {
        kept_ = Kept{shown_, edit.start, edit.length, kept};
        QMetaObject::invokeMethod(
            field_, [this] { enterKept(); }, Qt::QueuedConnection);
    }
    return Invalid;
}

void TypingFilter::enterKept() const
{
    if (!kept_)
        return;
    const Kept kept = *std::exchange(kept_, std::nullopt);
    // Another edit came first: the place the kept text was meant for is gone.
    if (field_->text() != kept.before)
        return;
    // Moving the cursor ends the field's current undo step, so that the kept text is a step of its own,
    // and the next edit begins another.
    field_->selectAll();
    field_->setSelection(int(kept.start), int(kept.length));
    field_->insert(kept.text);
    const int end = field_->cursorPosition();
    field_->setCursorPosition(end - 1);
    field_->setCursorPosition(end);
}
