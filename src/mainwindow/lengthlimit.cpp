/*
 * Guards a QLineEdit's typing with a validator parented to the field, which tracks the shown
 * length through textChanged.
 */
#include "mainwindow/lengthlimit.h"

#include <QLineEdit>

LengthLimit::LengthLimit(QLineEdit *field, int maxLength)
    : QValidator(field), maxLength_(maxLength), shownLength_(field->text().size())
{
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString &text) { shownLength_ = text.size(); });
}

LengthLimit *LengthLimit::install(QLineEdit *field, int maxLength)
{
    auto *limit = new LengthLimit(field, maxLength);
    field->setValidator(limit);
    return limit;
}

QValidator::State LengthLimit::validate(QString &input, int &) const
{
    // Example: limit 10 and a program-set text of 15; deleting to 14 passes as 14 <= 15, typing a
    // 16th fails.
    if (input.size() <= maxLength_ || input.size() <= shownLength_)
        return Acceptable;
    return Invalid;
}
