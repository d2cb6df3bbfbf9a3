#pragma once

#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;

// What an edit of the user's may bring into a one-line text field: the rules apply to what the edit
// inserts (typed, pasted, dropped, middle-clicked or committed by an input method), never to what the
// field already holds, whoever put it there.
// - Each TAB or line end becomes a blank, a CR LF pair one blank (the one-line rule, vantor::oneLine).
// - Each refused character is left out, with one beep for the edit.
// - A number field takes digits and "." only: blanks and line ends are left out, and any other character
//   refuses the whole edit, with a beep.
// - With a limit, what an edit brings is cut to what still fits, as typing stops there, and never within a
//   character: a surrogate pair or a letter with its marks stays whole or goes whole. A text the program
//   set longer than the limit stays whole; the user may shorten it but not lengthen it.
// An edit the rules leave as it is stands. An edit they refuse whole is taken back by the field with its
// undo history intact. An edit they change is taken back too, and what they keep of it enters in its
// place as an undo step of its own, so that one undo takes the edit back: it enters as soon as the event
// loop runs again, or at once through settle().
class TypingFilter : public QValidator
{
    Q_OBJECT

  public:
    struct Rules {
        int maxLength = 0; // 0 sets no limit
        QString refused{};
        bool number = false;
    };

    // Filters the field's edits by rules.
    static TypingFilter *install(QLineEdit *field, const Rules &rules);

    // Lets what the rules kept of the field's last edit enter now rather than when the event loop next
    // runs: for a caller that itself edits the field (a paste) and reads it, or edits it again, at once.
    static void settle(QLineEdit *field);

    const Rules &rules() const { return rules_; }

    State validate(QString &input, int &pos) const override;

  private:
    // What the rules kept of an edit, and where it goes: in place of length characters from start of the
    // text the field held before the edit.
    struct Kept {
        QString before;
        qsizetype start = 0;
        qsizetype length = 0;
        QString text;
    };

    TypingFilter(QLineEdit *field, const Rules &rules);
    void enterKept() const;

    QLineEdit *field_;
    Rules rules_;
    // The text before the edit being checked: the field holds the edit already.
    mutable QString shown_;
    mutable std::optional<Kept> kept_;
};
