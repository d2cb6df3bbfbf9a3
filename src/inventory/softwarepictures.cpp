/*
 * Turns the card's marks into a picture. cardPicture makes a transparent surface at a pixel ratio,
 * and cardTextWidth measures with the very font drawCard uses, so values placed with it line up
 * once drawn. drawCard first runs fitCard, which passes lines through, cuts a one-line text at the
 * picture's right edge with an ellipsis and hands wrapped texts to fitWrapped, collecting a tip
 * for every text cut; it then clears the picture and paints the fitted marks. licenseBadge stands
 * apart: a small circle with a seat count.
 */
#include "inventory/softwarepictures.h"

#include "render/mapdrawing.h"
#include "render/pixelfont.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace softwarePictures
{

namespace
{

constexpr int kBadgeSize = 12;
// Grey 100 of 255 in a mask where white is clear and black opaque.
constexpr int kHalfToneAlpha = 255 - 100;
const QChar kEllipsis(0x2026);

// Wrap fields are cleared, so a fitted mark is never wrapped again.
CardMark lineOf(const CardMark &mark, const QString &text, int baseline)
{
    CardMark line = mark;
    line.text = text;
    line.y = baseline;
    line.wrapWidth = 0;
    line.roomBottom = 0;
    return line;
}

// A wrapped text's lines, as many as fit above the bottom of its room.
void fitWrapped(const CardMark &mark, const QImage &picture, FittedCard &fitted)
{
    const QFont font = cardFont(mark.bold);
    const QFontMetricsF metrics(font, &picture);
    // The room's bottom in points: roomBottom when set, else the picture's height.
    const int bottom = mark.roomBottom > 0 ? mark.roomBottom : globalCode::pagePoints(picture).height();
    QTextLayout layout(mark.text, font, &picture);
    QTextOption option;
    // A word wider than the wrap width is broken inside the word rather than overflowing.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    struct Line {
        qsizetype start, length;
        int baseline;
    };
    QList<Line> lines;
    layout.beginLayout();
    for (qreal top = 0;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(mark.wrapWidth);
        line.setPosition(QPointF(0, top));
        lines.append({line.textStart(), line.textLength(), mark.y + int(std::lround(top))});
        top += line.height();
    }
    layout.endLayout();

    qsizetype fit = 0;
    // Counts lines from the top while each one's descent stays within the bottom: with bottom 198
    // and descent 2, a baseline of 196 fits and 209 ends the count.
    while (fit < lines.size() && lines[fit].baseline + metrics.descent() <= bottom)
        ++fit;
    for (qsizetype i = 0; i < fit; ++i) {
        const Line &line = lines[i];
        // Each line keeps its own text when all fit; otherwise only the last fitting line is
        // changed.
        if (i + 1 < fit || fit == lines.size()) {
            fitted.marks.append(
                lineOf(mark, mark.text.mid(line.start, line.length).trimmed(), line.baseline));
        } else {
            // The last line that fits takes the rest of the text, cut.
            const QString rest = mark.text.mid(line.start).simplified() + kEllipsis;
            fitted.marks.append(
                lineOf(mark, metrics.elidedText(rest, Qt::ElideRight, mark.wrapWidth), line.baseline));
        }
    }
    if (fit == lines.size())
        return;
    // The tip covers from the first line's ascent to the last fitting line's descent; when no line
    // fits, it ends below mark.y.
    const int top = int(mark.y - metrics.ascent());
    const int last = fit > 0 ? lines[fit - 1].baseline : mark.y;
    fitted.tips.append(
        {QRect(mark.x, top, mark.wrapWidth, int(std::ceil(last + metrics.descent())) - top), mark.text});
}

} // namespace

QImage licenseBadge(int count)
{
    // Filled transparent so that only the circle shows.
    QImage badge(kBadgeSize, kBadgeSize, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    QPainter g(&badge);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, kBadgeSize, kBadgeSize));
    g.fillPath(circle, QColor(190, 190, 250));
    // Later text is clipped to the circle.
    g.setClipPath(circle);

    // An unlimited licence (0) shows "..." in a larger font than a count.
    const QFont font = pixelFont(count != 0 ? 9 : 14, QStringLiteral("Arial"), true);
    g.setFont(font);
    g.setPen(QColor(80, 80, 120));
    const QFontMetrics metrics(font);
    const QString text = count != 0 ? QString::number(count) : QStringLiteral("...");
    // The height of the text as laid out in a 100 by 1000 box sets the baseline below.
    const int height = metrics.boundingRect(QRect(0, 0, 100, 1000), Qt::TextWordWrap, text).height();
    // Centres the text about x 7 (6 for "..."): an advance of 10 gives x 2.
    const int x = (count != 0 ? 7 : 6) - metrics.horizontalAdvance(text) / 2;
    const int y = count != 0 ? height / 2 + 4 : height / 2 - 1;
    g.drawText(QPoint(x, y), text);
    return badge;
}

QImage cardPicture(QSize points, qreal ratio)
{
    // The ratio is first held within pictureRatio's range; points become pixels at that ratio.
    const qreal held = globalCode::pictureRatio(ratio);
    QImage picture(globalCode::pagePixels(points, held), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(held);
    picture.fill(Qt::transparent);
    return picture;
}

QFont cardFont(bool bold)
{
    return pixelFont(9, QString(), bold);
}

softwareCard::TextWidth cardTextWidth(const QImage &picture)
{
    // picture is captured by reference: the returned measure is valid only while that picture
    // lives.
    return [&picture](const QString &text, bool bold) {
        return QFontMetricsF(cardFont(bold), &picture).horizontalAdvance(text);
    };
}

FittedCard fitCard(const QList<CardMark> &marks, const QImage &picture)
{
    FittedCard fitted;
    for (const CardMark &mark : marks) {
        if (mark.kind == CardMark::Kind::line) {
            fitted.marks.append(mark);
            continue;
        }
        if (mark.wrapWidth > 0) {
            fitWrapped(mark, picture, fitted);
            continue;
        }
        const QFontMetricsF metrics(cardFont(mark.bold), &picture);
        // The room runs from x to the right edge, never below 0: on a width of 200, x 180 leaves
        // 20.
        const int room = std::max(0, globalCode::pagePoints(picture).width() - mark.x);
        if (metrics.horizontalAdvance(mark.text) <= room) {
            fitted.marks.append(mark);
            continue;
        }
        // A cut one-line text's tip spans its ascent to its descent, as wide as its room.
        fitted.marks.append(lineOf(mark, metrics.elidedText(mark.text, Qt::ElideRight, room), mark.y));
        const int top = int(mark.y - metrics.ascent());
        fitted.tips.append(
            {QRect(mark.x, top, room, int(std::ceil(mark.y + metrics.descent())) - top), mark.text});
    }
    return fitted;
}

QList<CardTip> drawCard(QImage &picture, const QList<CardMark> &marks, const QColor &colour)
{
    const FittedCard fitted = fitCard(marks, picture);
    // Cleared after fitting, which measures on this picture, so an earlier card leaves no trace.
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    QColor halfTone = colour;
    // Every line is drawn at this alpha, 155 of 255, in the given colour.
    halfTone.setAlpha(kHalfToneAlpha);
    for (const CardMark &mark : fitted.marks) {
        if (mark.kind == CardMark::Kind::line) {
            // Through the middles of its end points' squares, so that at any pixel ratio it covers the
            // points a one-pixel line covers at a pixel a point.
            g.setPen(QPen(halfTone, 1, Qt::SolidLine, Qt::SquareCap));
            g.drawLine(QPointF(mark.x + 0.5, mark.y + 0.5), QPointF(mark.x2 + 0.5, mark.y2 + 0.5));
            continue;
        }
        g.setFont(cardFont(mark.bold));
        g.setPen(colour);
        // y is the baseline, matching the marks' coordinates.
        g.drawText(QPoint(mark.x, mark.y), mark.text);
    }
    return fitted.tips;
}

} // namespace softwarePictures
