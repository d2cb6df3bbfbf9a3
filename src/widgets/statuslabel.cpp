#include "widgets/statuslabel.h"

#include "document/textrules.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>

StatusLabel::StatusLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void StatusLabel::setText(const QString &text)
{
    text_ = text;
    refit();
}

StatusLabel::Fitted StatusLabel::fit(const QString &text, const QFontMetrics &metrics, int width)
{
    // A server's words may run to megabytes: no label or tooltip shows more than the beginning.
    const bool cut = text.size() > longestText;
    QString line = vantor::oneLine(text.left(longestText));
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    if (cut)
        line += QChar(0x2026);
    const QString shown = metrics.elidedText(line, Qt::ElideRight, std::max(0, width));
    if (shown == line)
        return {line, QString()};
    return {shown, line};
}

void StatusLabel::refit()
{
    const int width = contentsRect().width() - 2 * margin();
    const Fitted fitted = fit(text_, fontMetrics(), width);
    if (QLabel::text() != fitted.shown)
        QLabel::setText(fitted.shown);
    // The tooltip is rich text, so that words of the server's that look like markup show as written.
    const QString toolTip =
        fitted.toolTip.isEmpty() ? QString() : Qt::convertFromPlainText(fitted.toolTip, Qt::WhiteSpaceNormal);
    if (this->toolTip() != toolTip)
        setToolTip(toolTip);
}

void StatusLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refit();
}

void StatusLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange)
        refit();
}
