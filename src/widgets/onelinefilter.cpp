#include "widgets/onelinefilter.h"

#include "document/textrules.h"

#include <QLineEdit>

#include <algorithm>

OneLineFilter::OneLineFilter(QLineEdit *field, int maxLength)
    : QValidator(field), field_(field), maxLength_(maxLength), shown_(field->text())
{
}

OneLineFilter *OneLineFilter::install(QLineEdit *field, int maxLength)
{
    auto *filter = new OneLineFilter(field, maxLength);
    field->setValidator(filter);
    return filter;
}

QValidator::State OneLineFilter::validate(QString &input, int &pos) const
{
    // A CR LF pair becomes one blank: the cursor moves back by what the text before it lost.
    QString kept = vantor::oneLine(input);
    pos = int(vantor::oneLine(input.left(pos)).size());
    // Setting a field's text clears its undo history, and every edit of the user's adds to it: a text
    // with nothing to undo is the program's, and stands as it is.
    if (field_->isUndoAvailable() && maxLength_ > 0 && kept.size() > maxLength_ && kept.size() > shown_.size()) {
        // Cut what was just typed or pasted (it ends at the cursor) down to what still fits.
        const qsizetype allowed = std::max<qsizetype>(maxLength_, shown_.size());
        const qsizetype excess = std::min<qsizetype>(kept.size() - allowed, pos);
        kept.remove(pos - excess, excess);
        pos -= int(excess);
        if (kept.size() > allowed)
            return Invalid;
    }
    input = kept;
    shown_ = kept;
    return Acceptable;
}
