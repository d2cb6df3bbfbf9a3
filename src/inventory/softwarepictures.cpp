#include "inventory/softwarepictures.h"

#include "render/pixelfont.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace softwarePictures
{

namespace
{

constexpr int kBadgeSize = 12;
// Grey 100 of 255 in a mask where white is clear and black opaque.
constexpr int kHalfToneAlpha = 255 - 100;

} // namespace

QImage licenseBadge(int count)
{
    QImage badge(kBadgeSize, kBadgeSize, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    QPainter g(&badge);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, kBadgeSize, kBadgeSize));
    g.fillPath(circle, QColor(190, 190, 250));
    g.setClipPath(circle);

    const QFont font = pixelFont(count != 0 ? 9 : 14, QStringLiteral("Arial"), true);
    g.setFont(font);
    g.setPen(QColor(80, 80, 120));
    const QFontMetrics metrics(font);
    const QString text = count != 0 ? QString::number(count) : QStringLiteral("...");
    const int height = metrics.boundingRect(QRect(0, 0, 100, 1000), Qt::TextWordWrap, text).height();
    const int x = (count != 0 ? 7 : 6) - metrics.horizontalAdvance(text) / 2;
    const int y = count != 0 ? height / 2 + 4 : height / 2 - 1;
    g.drawText(QPoint(x, y), text);
    return badge;
}

QFont cardFont(bool bold)
{
    return pixelFont(9, QString(), bold);
}

softwareCard::TextWidth cardTextWidth(const QImage &picture)
{
    return [&picture](const QString &text, bool bold) {
        return QFontMetricsF(cardFont(bold), &picture).horizontalAdvance(text);
    };
}

void drawCard(QImage &picture, const QList<CardMark> &marks, const QColor &colour)
{
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    QColor halfTone = colour;
    halfTone.setAlpha(kHalfToneAlpha);
    for (const CardMark &mark : marks) {
        if (mark.kind == CardMark::Kind::line) {
            g.setPen(halfTone);
            g.drawLine(mark.x, mark.y, mark.x2, mark.y2);
            continue;
        }
        const QFont font = cardFont(mark.bold);
        g.setFont(font);
        g.setPen(colour);
        if (mark.wrapWidth > 0) {
            const int top = mark.y - QFontMetrics(font).ascent();
            g.drawText(QRect(mark.x, top, mark.wrapWidth, picture.height() * 4), Qt::TextWordWrap, mark.text);
        } else {
            g.drawText(QPoint(mark.x, mark.y), mark.text);
        }
    }
}

} // namespace softwarePictures
