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
    // A drag out of the area ends the press it began with: the drop or the cancel takes the button's
    // release, which the area never sees, so the area ends the press itself. Until the next press no
    // move of it selects, scrolls or drags again.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

  private:
    // Inserts as the editor does, then puts what it inserted through the rule.
    void insertThenKeep(const QMimeData *source);

    // A mouse move is being handled, and a drag of the selection began within it.
    bool moving_ = false;
    mutable bool dragBegan_ = false;
    // The press of the left button ended with a drag.
    bool pressEnded_ = false;
};
