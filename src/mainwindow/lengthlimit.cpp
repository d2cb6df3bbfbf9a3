#include "mainwindow/lengthlimit.h"

#include <QLineEdit>

LengthLimit::LengthLimit(QLineEdit *field, int maxLength) : QValidator(field), field_(field), maxLength_(maxLength)
{
}

LengthLimit *LengthLimit::install(QLineEdit *field, int maxLength)
{
    auto *limit = new LengthLimit(field, maxLength);
    field->setValidator(limit);
    return limit;
}

QValidator::State LengthLimit::validate(QString &input, int &) const
{
    if (input.size() <= maxLength_ || input.size() <= field_->text().size())
        return Acceptable;
    return Invalid;
}
