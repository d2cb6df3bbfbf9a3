#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>

// A text area of several lines whose user-entered text, typed, committed by an input method, pasted or
// dropped, passes through the window's rule before it shows; text the program sets shows as it is set.
// What entered at once is undone at once, and the cursor stands after it.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT

  public:
    explicit TextArea(QWidget *parent);

    // The text that enters in place of the given one; unset, text enters unchanged. A pasted or dropped
    // text reaches it as the area will hold it, its line ends as QChar::ParagraphSeparator, which the rule
    // must keep: before it is inserted, or, from a source the editor reads as Markdown, once it is.
    std::function<QString(const QString &)> entering;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

  private:
    // Inserts as the editor does, then puts what it inserted through the rule.
    void insertThenKeep(const QMimeData *source);
};
