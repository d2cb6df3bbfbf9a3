#include "widgets/typingfilter.h"

#include "document/uiservices.h"

#include <QLineEdit>

TypingFilter::TypingFilter(QLineEdit *field, int maxLength, const QString &refused)
    : QValidator(field), field_(field), maxLength_(maxLength), refused_(refused), shown_(field->text())
{
}

TypingFilter *TypingFilter::install(QLineEdit *field, int maxLength, const QString &refused)
{
    auto *filter = new TypingFilter(field, maxLength, refused);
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

    QString kept;
    kept.reserve(input.size());
    int cursor = pos;
    bool refusedTyped = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        const bool lineBreak = c == u'\r' || c == u'\n' || c == u'\t';
        const bool refused = refused_.contains(c);
        if (lineBreak || refused) {
            refusedTyped = refusedTyped || refused;
            if (i < pos)
                --cursor;
            continue;
        }
        kept.append(c);
    }
    if (maxLength_ > 0 && kept.size() > maxLength_ && kept.size() > shown_.size())
        return Invalid;
    if (refusedTyped)
        globalCode::ui().beep();
    input = kept;
    pos = cursor;
    shown_ = kept;
    return Acceptable;
}
