#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// What the user's typing and pasting into a one-line text field must keep to: no line end or TAB (each
// dropped, or made a blank), none of the refused characters (each one dropped beeps), and no text longer
// than the field's limit, if it has one (an edit past it refused whole, or cut to fit). Text that the
// program sets is never changed: a longer text stays whole, and the user may still shorten it but not
// lengthen it.
class TypingFilter : public QValidator
{
    Q_OBJECT

  public:
    // What a typed or pasted line end or TAB becomes.
    enum class LineEnds {
        dropped,
        blanks, // the one-line rule (vantor::oneLine): each, and each CR LF pair, one blank
    };
    // What becomes of an edit that would leave the text longer than the limit.
    enum class Overflow {
        refused, // the whole edit
        cut,     // what it adds (it ends at the cursor) is cut down to what still fits
    };
    struct Rules {
        int maxLength = 0; // 0 sets no limit
        QString refused;
        LineEnds lineEnds = LineEnds::dropped;
        Overflow overflow = Overflow::refused;
    };

    // Filters the field's typing by rules.
    static TypingFilter *install(QLineEdit *field, const Rules &rules);

    const Rules &rules() const { return rules_; }

    State validate(QString &input, int &pos) const override;

  private:
    TypingFilter(QLineEdit *field, const Rules &rules);

    QLineEdit *field_;
    Rules rules_;
    // The text before the edit being checked: the field holds the edit already.
    mutable QString shown_;
};
