#include "widgets/typingfilter.h"

#include "document/textrules.h"
#include "document/uiservices.h"

#include <QLineEdit>

#include <algorithm>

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

QValidator::State TypingFilter::validate(QString &input, int &pos) const
{
    // Setting a field's text clears its undo history, and every edit of the user's adds to it: a text
    // with nothing to undo is the program's, and stands as it is.
    if (!field_->isUndoAvailable()) {
        shown_ = input;
        return Acceptable;
    }

    QString kept = input;
    qsizetype cursor = pos;
    if (rules_.lineEnds == LineEnds::blanks) {
        // A CR LF pair becomes one blank: the cursor moves back by what the text before it lost.
        kept = vantor::oneLine(input);
        cursor = vantor::oneLine(input.left(pos)).size();
    }
    bool refusedTyped = false;
    const qsizetype typedCursor = cursor;
    qsizetype to = 0;
    for (qsizetype from = 0; from < kept.size(); ++from) {
        const QChar c = kept[from];
        const bool lineBreak = c == u'\r' || c == u'\n' || c == u'\t';
        const bool refused = rules_.refused.contains(c);
        if (lineBreak || refused) {
            refusedTyped = refusedTyped || refused;
            if (from < typedCursor)
                --cursor;
            continue;
        }
        kept[to++] = c;
    }
    kept.truncate(to);

    const qsizetype limit = rules_.maxLength;
    if (limit > 0 && kept.size() > limit && kept.size() > shown_.size()) {
        if (rules_.overflow == Overflow::refused)
            return Invalid;
        const qsizetype allowed = std::max(limit, shown_.size());
        const qsizetype excess = std::min(kept.size() - allowed, cursor);
        kept.remove(cursor - excess, excess);
        cursor -= excess;
        if (kept.size() > allowed)
            return Invalid;
    }
    if (refusedTyped)
        globalCode::ui().beep();
    input = kept;
    pos = int(cursor);
    shown_ = kept;
    return Acceptable;
}
