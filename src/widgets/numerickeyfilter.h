#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

// The key rule of the numeric fields: digits, ".", Return, Enter, Backspace, Tab, the four arrow keys,
// Home and End pass, with or without Shift, so the cursor moves and the selection grows as in any field;
// in a dialog Escape passes, as its Cancel; any other key beeps and is discarded. Keys held with Ctrl
// are commands, not typing, and pass to the shortcuts. With a length limit, a character that would leave
// the text longer than the limit is dropped quietly; typed over a selection, it replaces the selection, so
// the selection's length does not count.
class NumericKeyFilter : public QObject
{
    Q_OBJECT

  public:
    // Filters the field's keys; maxLength 0 sets no limit. Whatever else enters the field (a paste, a drop)
    // keeps to the same rule through the field's TypingFilter, which this installs too: it takes digits
    // and "." only, leaves blanks and line ends out, refuses whole (with a beep) a text holding anything
    // else, and cuts it to the limit.
    static NumericKeyFilter *install(QLineEdit *field, int maxLength = 0);

    // True when the key may be typed into a numeric field.
    static bool keyPasses(const QKeyEvent &event);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    NumericKeyFilter(QLineEdit *field, int maxLength);
    QLineEdit *field_;
    int maxLength_;
};
