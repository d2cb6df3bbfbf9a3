#pragma once

#include <QValidator>

class QLineEdit;

// Keeps the user from typing or pasting a text field's text longer than a limit. Text that the program
// sets is never cut: a longer text stays, and the user may still shorten it.
class LengthLimit : public QValidator
{
    Q_OBJECT

  public:
    // Limits the field's typing to maxLength characters.
    static LengthLimit *install(QLineEdit *field, int maxLength);

    int maxLength() const { return maxLength_; }

    State validate(QString &input, int &pos) const override;

  private:
    LengthLimit(QLineEdit *field, int maxLength);
    int maxLength_;
    // The length of the text before the edit being checked: the field shows the edit already.
    qsizetype shownLength_ = 0;
};
