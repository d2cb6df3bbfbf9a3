#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

class QContextMenuEvent;
class QDragMoveEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

// What an edit of the user's may bring into a one-line text field. The rules apply to the text an edit
// brings (typed, pasted by key, menu or middle click, dropped, or committed by an input method) before it
// enters, never to what the field already holds, whoever put it there; and what they keep is in the field
// by the time the event that brought it returns.
// - Line ends at the end of the text are left out; each other TAB or line end becomes a blank, a CR LF pair
//   one blank (the one-line rule, vantor::oneLine).
// - Each refused character is left out, with one beep for the edit.
// - A number field takes digits and "." only: blanks and line ends are left out, and any other character
//   refuses the whole edit, with a beep.
// - With a limit, what an edit brings is cut to what still fits, as typing stops there, and never within a
//   character: a surrogate pair or a letter with its marks stays whole or goes whole. A text the program
//   set longer than the limit stays whole; the user may shorten it but not lengthen it. A field without a
//   limit of its own takes at most kLongestEntry characters from the user in the same way; the program
//   may set any length.
// A paste is one undo step, which gives back the text and the selection as they were before it. A drop the
// field takes only in part is answered as a copy, and one it takes nothing of is refused, so that the
// drag's source keeps its text.
class TypingFilter : public QObject
{
    Q_OBJECT

  public:
    struct Rules {
        int maxLength = 0; // 0: no limit of the field's own, kLongestEntry binds
        QString refused{};
        bool number = false;
        // The text enters as it is brought, held only to kLongestEntry: for a field that holds a file's
        // name or a folder's path, chosen more than typed.
        bool asItIs = false;
    };

    // The most characters a user's edits may bring into a field that has no limit of its own.
    static constexpr qsizetype kLongestEntry = 32767;

    // Filters the user's edits of the field by rules. The field's own length cap is lifted, so that it
    // holds whatever the program puts into it.
    static TypingFilter *install(QLineEdit *field, const Rules &rules);

    // The user's Paste into the field, from the clipboard or from the mouse selection, through the field's
    // rules when it has them: what they keep replaces the selection as one undo step, at once.
    static void paste(QLineEdit *field, QClipboard::Mode mode = QClipboard::Clipboard);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // What the rules keep of a text brought into a field that holds heldSize characters, replacing
    // replacedSize of them (a selection).
    struct Kept {
        QString text;
        bool beep = false; // a character was refused
        bool whole = true; // nothing was refused or cut: only blanks and line ends took another form
    };
    static Kept keep(const Rules &rules, const QString &brought, qsizetype heldSize, qsizetype replacedSize);
    // Cuts what is kept to what fits within limit, or within a longer text the field held.
    static void cutToFit(Kept &kept, qsizetype limit, qsizetype heldSize, qsizetype replacedSize);

    TypingFilter(QLineEdit *field, const Rules &rules);

    // What the rules keep of a text entering the field in place of replacedSize characters, with the beep
    // for a refusal given.
    Kept admit(const QString &brought, qsizetype replacedSize) const;

    bool keyPressed(QKeyEvent *key);
    bool middleClicked(const QMouseEvent *mouse);
    bool draggedOver(QDragMoveEvent *drag);
    bool dropped(QDropEvent *drop);
    void committed(QInputMethodEvent *commit);
    bool contextMenu(const QContextMenuEvent *event);

    QLineEdit *field_;
    Rules rules_;
};
