#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// What the user's typing and pasting into a one-line text field must keep to: no line ends or TABs, none
// of the refused characters (each one dropped beeps), and no text longer than the field's limit, if it
// has one. Text that the program sets is never changed: a longer text stays whole, and the user may still
// shorten it but not lengthen it.
class TypingFilter : public QValidator
{
    Q_OBJECT

  public:
    // Filters the field's typing; a maxLength of 0 sets no limit.
    static TypingFilter *install(QLineEdit *field, int maxLength = 0, const QString &refused = QString());

    int maxLength() const { return maxLength_; }
    QString refused() const { return refused_; }

    State validate(QString &input, int &pos) const override;

  private:
    TypingFilter(QLineEdit *field, int maxLength, const QString &refused);

    QLineEdit *field_;
    int maxLength_;
    QString refused_;
    // The text before the edit being checked: the field holds the edit already.
    mutable QString shown_;
};
