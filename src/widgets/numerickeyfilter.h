#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

// The key rule of the numeric fields: digits, ".", Return, Enter, Backspace, Tab, the four arrow keys,
// Home and End pass, with or without Shift, so the cursor moves and the selection grows as in any field;
// in a dialog Escape passes, as its Cancel; any other key beeps and is discarded. Keys held with Ctrl
// are commands, not typing, and pass to the shortcuts, as does the other paste key, Shift+Insert. With a
// length limit, a character that would leave the text longer than the limit is dropped quietly; typed over a
// selection, it replaces the selection, so the selection's length does not count.
class NumericKeyFilter : public QObject
{
    Q_OBJECT

  public:
    // What besides the keys keeps to the rule.
    enum class Pastes {
        // A paste or a drop, through the field's TypingFilter, which install adds: it takes digits and "."
        // only, leaves blanks and line ends out, refuses whole (with a beep) a text holding anything else,
        // and cuts it to the limit. For a field that holds a number.
        numbers,
        // Nothing: a paste or drop enters as it is, held only to the most any field takes from the user
        // (TypingFilter::kLongestEntry). For a field that holds no number but takes only these keys, such
        // as a file's name or a folder's path that the user chooses rather than types.
        unfiltered,
    };

    // Filters the field's keys; maxLength 0 sets no limit.
    static NumericKeyFilter *install(QLineEdit *field, int maxLength = 0, Pastes pastes = Pastes::numbers);

    // True when the key may be typed into a numeric field.
    static bool keyPasses(const QKeyEvent &event);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    NumericKeyFilter(QLineEdit *field, int maxLength);
    QLineEdit *field_;
    int maxLength_;
};
