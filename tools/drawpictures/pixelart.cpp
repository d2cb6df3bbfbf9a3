/*
 * Implements the pixel-grid helpers. Pictures are drawn into transparent premultiplied ARGB
 * layers, with outlines placed on pixel centres through cells(). A finished layer is then turned
 * into an opaque RGB picture (onWhite or solidColours) or a greyscale mask (maskOf), and savePng
 * writes the result. Both flattening functions move covered pixels off pure white, so covered
 * areas do not vanish where white becomes transparent.
 */
#include "pixelart.h"

#include "palette.h"

#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>

namespace pixelArt
{

namespace
{

// kNearWhite is one step below white in each channel; it stands in for white wherever a pixel is
// covered.
constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kNearWhite = 0xfffefefeu;

} // namespace

QImage newLayer(int width, int height)
{
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    // Untouched pixels keep alpha 0, so later they flatten to white and to white in the mask.
    layer.fill(Qt::transparent);
    return layer;
}

void beginPainter(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QRectF cells(qreal x, qreal y, qreal width, qreal height)
{
    // Example: cells(4, 3, 24, 17) gives (4.5, 3.5, 23, 16), so a one-pixel pen centred on it
    // covers columns 4 to 27 and rows 3 to 19 exactly.
    return QRectF(x + 0.5, y + 0.5, width - 1, height - 1);
}

void box(QPainter &painter, const QRectF &pixels, const QBrush &fill, qreal radius)
{
    // save and restore keep the caller's pen and brush unchanged after the box is drawn.
    painter.save();
    // Square caps and mitred joins keep the corners of an unrounded box as full pixels.
    painter.setPen(QPen(palette::ink, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    const QRectF outline = cells(pixels.x(), pixels.y(), pixels.width(), pixels.height());
    if (radius > 0)
        painter.drawRoundedRect(outline, radius, radius);
    else
        painter.drawRect(outline);
    painter.restore();
}

void shadedBox(QPainter &painter, const QRectF &pixels, const QColor &top, const QColor &bottom, qreal radius)
{
    // The gradient runs from the top edge to the bottom edge, so every column shades the same way.
    QLinearGradient gradient(pixels.topLeft(), pixels.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    box(painter, pixels, gradient, radius);
}

void fill(QPainter &painter, const QRectF &pixels, const QColor &colour)
{
    painter.fillRect(pixels, colour);
}

void glass(QPainter &painter, const QRectF &pixels)
{
    QLinearGradient gradient(pixels.topLeft(), pixels.bottomLeft());
    gradient.setColorAt(0, palette::screenTop);
    gradient.setColorAt(1, palette::screenBottom);
    painter.fillRect(pixels, gradient);
    QPainterPath glare;
    glare.moveTo(pixels.topLeft());
    // The glare is a triangle from the top-left corner to 55% of the way along the top and 75% of
    // the way down the left side, filled with white at alpha 50.
    glare.lineTo(pixels.left() + pixels.width() * 0.55, pixels.top());
    glare.lineTo(pixels.left(), pixels.top() + pixels.height() * 0.75);
    glare.closeSubpath();
    painter.fillPath(glare, QColor(255, 255, 255, 50));
}

QImage onWhite(const QImage &layer)
{
    // With premultiplied channels, laying a pixel on white adds 255 minus alpha to each channel,
    // and the sum cannot pass 255. Example: half-covered red (128, 0, 0, alpha 128) gives clear
    // 127 and lays to (255, 127, 127).
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage flat(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int clear = 255 - qAlpha(in[x]);
            const QRgb laid = qRgb(qRed(in[x]) + clear, qGreen(in[x]) + clear, qBlue(in[x]) + clear);
            // Only pixels at least half covered are nudged; fainter ones that reach white stay
            // white and drop out with the background.
            out[x] = (laid == kWhite && qAlpha(in[x]) >= 128) ? kNearWhite : laid;
        }
    }
    return flat;
}

QImage solidColours(const QImage &layer)
{
    // Non-premultiplied input keeps each colour at full strength regardless of alpha, so forcing
    // alpha opaque restores the drawn colour even at the faintest edge.
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
    QImage flat(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Only pixels with alpha exactly 0 become the white background; any coverage at all
            // keeps the colour.
            if (qAlpha(in[x]) == 0)
                out[x] = kWhite;
            else
                out[x] = (in[x] | 0xff000000u) == kWhite ? kNearWhite : (in[x] | 0xff000000u);
        }
    }
    return flat;
}

QImage maskOf(const QImage &layer)
{
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage mask(source.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = mask.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            out[x] = uchar(255 - qAlpha(in[x]));
    }
    return mask;
}

bool savePng(const QImage &picture, const QString &path)
{
    // QSaveFile leaves an existing file untouched until commit succeeds; the || chain stops at the
    // first failure, so no later step runs after it.
    QSaveFile file(path);
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(picture) || !file.commit()) {
        QTextStream(stderr) << "drawpictures: cannot write " << path << ": "
                            << (writer.error() != QImageWriter::UnknownError ? writer.errorString()
                                                                             : file.errorString())
                            << '\n';
        return false;
    }
    return true;
}

} // namespace pixelArt
