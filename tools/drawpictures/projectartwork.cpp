/*
 * Builds the program's own artwork: splash, start-window tiles with a shared mask, default item
 * icons with masks, hover handles, small list icons and the program icon. drawn() gives each
 * drawing a fresh transparent layer and painter, so pen, brush and clip settings never carry from
 * one picture to the next. drawPictures renders every picture in memory first, flattening each in
 * the way its consumer needs: a plain RGB conversion, onWhite, solidColours or maskOf. Only then
 * does it create the folder and write the files, carrying on past individual failures.
 */
#include "projectartwork.h"

#include "brand.h"
#include "devices.h"
#include "palette.h"
#include "pixelart.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace pixelArt;

namespace projectArtwork
{

namespace
{

QFont pixelFont(int size, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel size ties the text height to image pixels rather than to points and screen resolution;
    // with hinting off, glyphs follow their outlines.
    font.setPixelSize(size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage drawn(int width, int height, void (*drawing)(QPainter &))
{
    // The layer starts transparent and beginPainter turns anti-aliasing on before the drawing
    // function runs.
    QImage layer = newLayer(width, height);
    QPainter painter(&layer);
    beginPainter(painter);
    drawing(painter);
    return layer;
}

// The backdrop shared by the splash and the program's icon: deep blue, lighter towards the top.
QLinearGradient backdrop(const QPointF &from, const QPointF &to)
{
    QLinearGradient gradient(from, to);
    // Steel at the start point and navy at the end, so whichever end a caller passes first comes
    // out lighter.
    gradient.setColorAt(0, palette::steel);
    gradient.setColorAt(1, palette::navy);
    return gradient;
}

void drawSplash(QPainter &painter)
{
    // The gradient runs from the top-right corner to the bottom-left, so the splash is lightest at
    // its upper right.
    painter.fillRect(QRect(0, 0, 280, 120), backdrop(QPointF(280, 0), QPointF(0, 120)));

    // A faint mesh of nodes behind everything.
    const QPointF nodes[] = {{196, 16},  {238, 30}, {270, 12},  {214, 58}, {258, 72}, {232, 104},
                             {270, 108}, {186, 92}, {150, 108}, {124, 14}, {160, 40}};
    // Each pair joins two entries of nodes by index, so every index must stay below the eleven
    // nodes listed.
    const int links[][2] = {{0, 1}, {1, 2}, {0, 3}, {1, 3}, {1, 4},  {3, 4},  {4, 5}, {5, 6},
                            {4, 6}, {3, 7}, {7, 5}, {7, 8}, {9, 10}, {10, 0}, {10, 3}};
    // Lines are drawn before the dots, so each dot covers the line ends meeting at it; both are
    // faint white, at alpha 38 and 60.
    painter.setPen(QPen(QColor(255, 255, 255, 38), 1.5));
    for (const auto &pair : links)
        painter.drawLine(nodes[pair[0]], nodes[pair[1]]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    for (const QPointF &node : nodes)
        painter.drawEllipse(node, 3.5, 3.5);

    // The mark fills the square from 12 to 84 across; the title starts at column 92, clear of it.
    brand::drawMark(painter, QRectF(12, 22, 72, 72));

    painter.setPen(QColor(250, 250, 250));
    painter.setFont(pixelFont(44, true));
    // drawText with a point puts the text's baseline at that point, here row 70.
    painter.drawText(QPointF(92, 70), QStringLiteral("Vantor"));
    painter.setPen(QColor(176, 206, 236));
    painter.setFont(pixelFont(13, false));
    painter.drawText(QPointF(95, 92), QStringLiteral("Office Network Map"));
}

void drawProgramIconLayer(QPainter &painter)
{
    QPainterPath tile;
    // The tile is inset 4 pixels in the 128-pixel icon, covering 4 to 124, and the backdrop runs
    // from its top edge to its bottom edge.
    tile.addRoundedRect(QRectF(4, 4, 120, 120), 26, 26);
    painter.fillPath(tile, backdrop(QPointF(64, 4), QPointF(64, 124)));
    painter.setPen(QPen(palette::navy.darker(130), 2));
    painter.drawPath(tile);
    brand::drawMark(painter, QRectF(16, 18, 96, 96));
}

// The start window's three icons share one mask, so all three are drawn into this one tile shape.
QPainterPath startTile()
{
    QPainterPath tile;
    // The tile covers 3 to 67 inside the 70-pixel layers used for these icons.
    tile.addRoundedRect(QRectF(3, 3, 64, 64), 14, 14);
    return tile;
}

void tile(QPainter &painter, const QColor &top, const QColor &bottom)
{
    // The gradient spans the tile's rows 3 to 67, so each icon shades top to bottom the same way.
    QLinearGradient gradient(0, 3, 0, 67);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(startTile(), gradient);
    // The clip is set after the fill, so everything the icon draws afterwards stays inside the
    // tile shape; the clip stays on the painter until drawn() ends.
    painter.setClipPath(startTile());
}

void drawNewMapIcon(QPainter &painter)
{
    tile(painter, QColor(72, 196, 112), QColor(30, 140, 70));
    // The page's top-right corner is cut diagonally from (42, 13) to (52, 23); the triangle below
    // fills that corner as the fold.
    QPainterPath page;
    page.moveTo(18, 13);
    page.lineTo(42, 13);
    page.lineTo(52, 23);
    page.lineTo(52, 58);
    page.lineTo(18, 58);
    page.closeSubpath();
    painter.setPen(QPen(QColor(20, 90, 45), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(palette::paper);
    painter.drawPath(page);
    painter.setBrush(QColor(218, 226, 232));
    painter.drawPolygon(QPolygonF({QPointF(42, 13), QPointF(42, 23), QPointF(52, 23)}));
    // A small map on the page.
    painter.setPen(QPen(palette::bodyDark, 1.5));
    painter.drawLine(QPointF(26, 29), QPointF(35, 42));
    painter.drawLine(QPointF(44, 31), QPointF(35, 42));
    painter.setPen(QPen(palette::blueDark, 1));
    painter.setBrush(palette::blue);
    painter.drawRect(QRectF(22.5, 25.5, 7, 6));
    painter.drawRect(QRectF(40.5, 27.5, 7, 6));
    painter.setBrush(palette::amber);
    painter.setPen(QPen(palette::amberDark, 1));
    painter.drawEllipse(QPointF(35, 42), 4, 4);
    // The badge that says "new".
    painter.setPen(QPen(QColor(20, 90, 45), 1.5));
    painter.setBrush(palette::paper);
    painter.drawEllipse(QPointF(49, 50), 10, 10);
    painter.setPen(QPen(palette::greenDark, 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(49, 44), QPointF(49, 56));
    painter.drawLine(QPointF(43, 50), QPointF(55, 50));
}

void drawOpenIcon(QPainter &painter)
{
    tile(painter, QColor(88, 164, 236), QColor(34, 100, 178));
    const QColor edge(150, 96, 10);
    painter.setPen(QPen(edge, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // The folder's back is drawn first, the paper sheet over it, and the slanted front last,
    // covering the sheet's lower part.
    painter.setBrush(palette::amberDark);
    painter.drawPolygon(QPolygonF({QPointF(12, 20), QPointF(27, 20), QPointF(31, 25), QPointF(56, 25),
                                   QPointF(56, 53), QPointF(12, 53)}));
    painter.setPen(QPen(palette::bodyDark, 1.2));
    painter.setBrush(palette::paper);
    painter.drawRect(QRectF(19, 15, 30, 28));
    for (int y = 21; y <= 33; y += 4)
        painter.drawLine(QPointF(23, y), QPointF(45, y));
    // The front's gradient spans rows 31 to 55, the same rows as the front polygon.
    QLinearGradient front(0, 31, 0, 55);
    front.setColorAt(0, QColor(255, 214, 102));
    front.setColorAt(1, palette::amber);
    painter.setPen(QPen(edge, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(front);
    painter.drawPolygon(QPolygonF({QPointF(17, 31), QPointF(61, 31), QPointF(55, 55), QPointF(11, 55)}));
}

void drawQuitIcon(QPainter &painter)
{
    tile(painter, QColor(236, 104, 88), QColor(184, 52, 42));
    const QPointF centre(35, 37);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::paper, 6, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arc angles in sixteenths of a degree, and a negative span runs clockwise from
    // the start angle.
    painter.drawArc(QRectF(centre.x() - 17, centre.y() - 17, 34, 34), 120 * 16, -300 * 16);
    painter.drawLine(QPointF(35, 14), QPointF(35, 35));
}

// The handles drawn beside a selected item: a ring with a sign, pale at rest and filled while the
// mouse is over it.
QImage handle(void (*sign)(QPainter &), const QColor &accent, const QColor &dark, const QColor &pale,
              bool lit)
{
    // A 17-pixel layer; the ring is centred on the middle at radius 7.5, so its 1.5-pixel pen
    // stays close to the edge.
    QImage layer = newLayer(17, 17);
    QPainter painter(&layer);
    beginPainter(painter);
    // At rest the ring is accent on a pale fill and the sign is accent; lit, the ring is dark on
    // an accent fill and the sign is paper.
    painter.setPen(QPen(lit ? dark : accent, 1.5));
    painter.setBrush(lit ? accent : pale);
    painter.drawEllipse(QPointF(8.5, 8.5), 7.5, 7.5);
    const QColor ink = lit ? palette::paper : accent;
    // The sign's pen and brush are set before sign() runs, so each sign draws in that colour at
    // width 2.5 with flat ends unless it changes them.
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(ink);
    sign(painter);
    return layer;
}

void plusSign(QPainter &painter)
{
    painter.drawLine(QPointF(8.5, 4), QPointF(8.5, 13));
    painter.drawLine(QPointF(4, 8.5), QPointF(13, 8.5));
}

void crossSign(QPainter &painter)
{
    painter.drawLine(QPointF(5.3, 5.3), QPointF(11.7, 11.7));
    painter.drawLine(QPointF(11.7, 5.3), QPointF(5.3, 11.7));
}

void linkSign(QPainter &painter)
{
    // The link sign keeps the colour handle() chose but thins the pen to 1.6; its end dots are
    // filled by the brush with no outline.
    QPen pen = painter.pen();
    pen.setWidthF(1.6);
    painter.setPen(pen);
    painter.drawLine(QPointF(5.5, 11.5), QPointF(11.5, 5.5));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(5.5, 11.5), 2.3, 2.3);
    painter.drawEllipse(QPointF(11.5, 5.5), 2.3, 2.3);
}

void drawNotFound(QPainter &painter)
{
    painter.fillRect(QRect(0, 0, 32, 32), QColor(238, 241, 244));
    painter.setPen(QPen(QColor(154, 165, 177), 1, Qt::CustomDashLine));
    QPen dashed(QColor(154, 165, 177), 1);
    dashed.setDashPattern({2, 2});
    // The outline alternates 2 pixels on and 2 pixels off, drawn through pixel centres around the
    // 32-pixel square.
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 31, 31));
    painter.setPen(QColor(112, 124, 138));
    painter.setFont(pixelFont(22, true));
    // The question mark is centred in the whole 32-pixel square.
    painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
}

void drawNoPrint(QPainter &painter)
{
    painter.setPen(QPen(palette::red, 1.6));
    painter.setBrush(palette::paper);
    // A circle of radius 4.1 centred in the 10-pixel picture, with a diagonal slash from upper
    // left to lower right.
    painter.drawEllipse(QPointF(5, 5), 4.1, 4.1);
    painter.drawLine(QPointF(2.3, 2.3), QPointF(7.7, 7.7));
}

void drawMessage(QPainter &painter)
{
    // The envelope fills its whole 15 by 11 picture, so it has no transparent pixels to flatten.
    painter.fillRect(QRect(0, 0, 15, 11), QColor(255, 205, 74));
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 14, 10));
    painter.drawPolyline(QPolygonF({QPointF(1, 1), QPointF(7.5, 6.5), QPointF(14, 1)}));
    painter.setPen(QPen(palette::amberDark, 1));
    painter.drawLine(QPointF(1.5, 9.5), QPointF(5.5, 5.5));
    painter.drawLine(QPointF(13.5, 9.5), QPointF(9.5, 5.5));
}

void drawCheck(QPainter &painter)
{
    painter.setPen(QPen(palette::green, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Round caps and joins on a 2.6-pixel pen give the tick soft ends.
    painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
}

void drawTrash(QPainter &painter)
{
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::bodyLight);
    // The bin's body narrows from 9 wide at the top to 7 at the bottom; the red lid and handle are
    // drawn over its top.
    painter.drawPolygon(
        QPolygonF({QPointF(3.5, 5.5), QPointF(12.5, 5.5), QPointF(11.5, 14.5), QPointF(4.5, 14.5)}));
    painter.setBrush(palette::red);
    painter.drawRect(QRectF(6.5, 1.5, 3, 2));
    painter.drawRect(QRectF(2.5, 3.5, 11, 2));
    painter.setPen(QPen(palette::bodyDark, 1));
    for (qreal x : {6.5, 8.5, 10.5})
        painter.drawLine(QPointF(x, 7.5), QPointF(x, 12.5));
}

void drawNewDot(QPainter &painter)
{
    // The gradient's centre is 1.5 pixels up and left of the dot's centre, so the dot is lightest
    // at its upper left.
    QRadialGradient dot(QPointF(6.5, 6.5), 5);
    dot.setColorAt(0, QColor(110, 180, 245));
    dot.setColorAt(1, palette::blue);
    painter.setPen(QPen(palette::blueDark, 1));
    painter.setBrush(dot);
    painter.drawEllipse(QPointF(8, 8), 4.5, 4.5);
}

// One picture to write: its file name inside the output folder and the picture already flattened
// for saving.
struct Output {
    QString file;
    QImage picture;
};

} // namespace

bool drawPictures(const QString &folder)
{
    using namespace devices;
    QList<Output> outputs;
    // add is for pictures with fixed names; the loops below append directly with names built from
    // each entry.
    const auto add = [&outputs](const char *file, const QImage &picture) {
        outputs.append({QString::fromUtf8(file), picture});
    };

    // The splash fills its whole area, so a plain conversion to opaque RGB loses nothing.
    add("Vantor splash screen.png", drawn(280, 120, drawSplash).convertToFormat(QImage::Format_RGB32));

    // The mask is the tile shape alone; each of the three icons is clipped to the same tile, so
    // one mask fits all three colour pictures.
    const QImage startMask =
        maskOf(drawn(70, 70, [](QPainter &painter) { painter.fillPath(startTile(), Qt::black); }));
    add("dialog icons (mask).png", startMask);
    add("dialog icons (new).png", solidColours(drawn(70, 70, drawNewMapIcon)));
    add("dialog icons (open).png", solidColours(drawn(70, 70, drawOpenIcon)));
    add("dialog icons (quit).png", solidColours(drawn(70, 70, drawQuitIcon)));

    const struct {
        const char *name;
        Drawing drawing;
    } kinds[] = {
        {"workstation", &workstation}, {"network", &networkDevice}, {"printer", &printer}, {"link", &link}};
    for (const auto &kind : kinds) {
        // The colour picture and the mask come from the same layer, so they line up pixel for
        // pixel.
        const QImage layer = drawn(32, 32, kind.drawing);
        outputs.append(
            {QStringLiteral("default %1 icon.png").arg(QLatin1String(kind.name)), solidColours(layer)});
        outputs.append({QStringLiteral("default %1-mask.png").arg(QLatin1String(kind.name)), maskOf(layer)});
    }

    const struct {
        const char *name;
        void (*sign)(QPainter &);
        QColor accent, dark, pale;
    } handles[] = {
        {"itemCreateIcon", &plusSign, palette::green, palette::greenDark, palette::greenPale},
        {"itemDeleteIcon", &crossSign, palette::red, palette::redDark, palette::redPale},
        {"itemLinkIcon", &linkSign, palette::blue, palette::blueDark, palette::bluePale},
    };
    // Each handle is written twice: at rest under its own name, and lit under the same name with
    // "Hilite" added.
    for (const auto &h : handles) {
        outputs.append({QStringLiteral("%1.png").arg(QLatin1String(h.name)),
                        onWhite(handle(h.sign, h.accent, h.dark, h.pale, false))});
        outputs.append({QStringLiteral("%1Hilite.png").arg(QLatin1String(h.name)),
                        onWhite(handle(h.sign, h.accent, h.dark, h.pale, true))});
    }

    // The not-found picture and the envelope fill their whole area and are converted straight to
    // RGB; the smaller icons have transparent backgrounds and are laid on white instead.
    add("iconNotFoundIcon.png", drawn(32, 32, drawNotFound).convertToFormat(QImage::Format_RGB32));
    add("no print icon.png", onWhite(drawn(10, 10, drawNoPrint)));
    add("message icon.png", drawn(15, 11, drawMessage).convertToFormat(QImage::Format_RGB32));
    add("listChk.png", onWhite(drawn(16, 16, drawCheck)));
    add("listDelete.png", onWhite(drawn(16, 16, drawTrash)));
    add("listNew.png", onWhite(drawn(16, 16, drawNewDot)));

    // mkpath also creates missing parent folders and succeeds if the folder already exists; if it
    // fails, nothing is written.
    if (!QDir().mkpath(folder))
        return false;
    bool written = true;
    for (const Output &output : outputs)
        written = savePng(output.picture, QDir(folder).filePath(output.file)) && written;
    return written;
}

bool drawProgramIcon(const QString &path)
{
    // Unlike most pictures here, the program icon is saved unflattened, so the corners outside its
    // rounded tile stay transparent.
    return savePng(drawn(128, 128, drawProgramIconLayer), path);
}

} // namespace projectArtwork
