#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Keeps what the user types or pastes into a field of a register entry on one line by the one-line rule
// (vantor::oneLine), since each field of an entry is stored as one line of the map file. With a
// limit, typing and pasting stop at that many characters (a paste is cut to fit); text the program sets
// stands whole, and the user may shorten it but not lengthen it.
class OneLineFilter : public QValidator
{
    Q_OBJECT

  public:
    // Filters the field's typing; a maxLength of 0 sets no limit.
    static OneLineFilter *install(QLineEdit *field, int maxLength = 0);

    int maxLength() const { return maxLength_; }

    State validate(QString &input, int &pos) const override;

  private:
    OneLineFilter(QLineEdit *field, int maxLength);

    QLineEdit *field_;
    int maxLength_;
    // The text before the edit being checked: the field holds the edit already.
    mutable QString shown_;
};
