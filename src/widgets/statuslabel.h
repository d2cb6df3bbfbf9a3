#pragma once

#include <QLabel>

class QFontMetrics;

// A one-line label for a status text of any length. The text shows whole when it fits the label;
// otherwise its beginning shows, ended by an ellipsis, and the whole text is the label's tooltip. Line
// ends show as blanks. Set, read and clear the text through this class: QLabel's own text is the part
// that shows, fitted anew whenever the label's width or font changes.
class StatusLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit StatusLabel(QWidget *parent);

    void setText(const QString &text);
    QString text() const { return text_; }
    void clear() { setText(QString()); }
    // The part of the text that shows.
    QString shownText() const { return QLabel::text(); }

    // A text as one line in the given font and width: what shows, and the tooltip, empty when the whole
    // text shows. A text is taken up to its first longestText characters.
    struct Fitted {
        QString shown;
        QString toolTip;
    };
    static constexpr qsizetype longestText = 2000;
    static Fitted fit(const QString &text, const QFontMetrics &metrics, int width);

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void refit();

    QString text_;
};
