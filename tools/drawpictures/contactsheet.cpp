/*
 * Renders one tall image for checking artwork. draw() first points the picture loader at the
 * resources folder, then feeds headings, picture cells and whole images to Flow. Flow lays them
 * left to right across a 1500 pixel sheet and wraps to a new row when the next one would pass the
 * right margin. The sheet is painted 2400 pixels tall and cropped at the end to the height Flow
 * used.
 */
#include "contactsheet.h"

#include "libraryartwork.h"

#include "app/iconlibrary.h"
#include "app/projectpictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace contactSheet
{

namespace
{

// The grey behind the map, used as the second background of every cell and under the map piece.
const QColor kPageFill(230, 230, 230);
constexpr int kSheetWidth = 1500;
constexpr int kGap = 14;

struct Cell {
    QString label;
    QImage picture;
    int scale;
};

// Places things in rows from the top left: x_ is where the next one starts, y_ is the top of the
// current row and rowHeight_ is the tallest thing in it.
class Flow
{
  public:
    explicit Flow(QPainter &painter) : painter_(painter) {}

    void heading(const QString &text)
    {
        newRow();
        painter_.setPen(Qt::black);
        painter_.setFont(font(15, true));
        painter_.drawText(QPointF(kGap, y_ + 18), text);
        // y_ moves past the heading's text while rowHeight_ stays 0, so the row after it begins
        // right below.
        y_ += 28;
    }

    // The picture enlarged without smoothing, once on white and once on grey, with its name below.
    void cell(const Cell &cell)
    {
        // A picture that did not load still gets a 32 by 32 square with "missing" written in it.
        const QSize size = cell.picture.isNull() ? QSize(32, 32) : cell.picture.size() * cell.scale;
        // Room for both copies with 6 pixels between them, and at least 120 for the label: a 16
        // pixel icon at scale 4 gives 64, so 2*64+6 = 134.
        const int width = std::max(2 * size.width() + 6, 120);
        if (x_ + width > kSheetWidth - kGap)
            newRow();
        for (int side = 0; side < 2; ++side) {
            const QRect area(x_ + side * (size.width() + 6), y_, size.width(), size.height());
            painter_.fillRect(area, side == 0 ? QColor(Qt::white) : kPageFill);
            if (cell.picture.isNull()) {
                painter_.setPen(Qt::red);
                painter_.drawText(area, Qt::AlignCenter, QStringLiteral("missing"));
            } else {
                painter_.drawImage(area, cell.picture);
            }
        }
        painter_.setPen(Qt::black);
        painter_.setFont(font(11, false));
        // The label gives the picture's own size, not the enlarged one; a null picture reads 0x0.
        painter_.drawText(
            QRect(x_, y_ + size.height() + 2, width, 16), Qt::AlignLeft,
            QStringLiteral("%1 %2x%3").arg(cell.label).arg(cell.picture.width()).arg(cell.picture.height()));
        x_ += width + kGap;
        // 22 leaves room for the label line, which is drawn 2 pixels below the squares and is 16
        // tall.
        rowHeight_ = std::max(rowHeight_, size.height() + 22);
    }

    void place(const QImage &picture)
    {
        if (x_ + picture.width() > kSheetWidth - kGap)
            newRow();
        painter_.drawImage(x_, y_, picture);
        x_ += picture.width() + kGap;
        rowHeight_ = std::max(rowHeight_, picture.height());
    }

    void newRow()
    {
        // Only a row that has something in it moves y_ down, so two newRow calls in a row leave no
        // blank row.
        if (rowHeight_ > 0)
            y_ += rowHeight_ + kGap;
        x_ = kGap;
        rowHeight_ = 0;
    }

    // Height used so far, including the current row and a gap below it.
    int bottom() const { return y_ + rowHeight_ + kGap; }

  private:
    static QFont font(int size, bool bold)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(size);
        font.setBold(bold);
        return font;
    }

    QPainter &painter_;
    int x_ = kGap;
    int y_ = kGap;
    int rowHeight_ = 0;
};

// Returns the icon with its mask drawn in, or a null image when the icon did not load. The mask
// goes into a local copy, so the loaded picture stays as it was.
QImage masked(const PictureRef &icon, const PictureRef &mask)
{
    if (!icon)
        return QImage();
    QImage copy = *icon;
    if (mask)
        projectPictures::drawIntoMask(copy, *mask);
    return copy;
}

// A piece of map as the program draws it: the page grey, items with their marks, the selected one framed
// and showing its three handles, the create handle lit.
QImage mapPiece(const QString &resourcesFolder)
{
    using namespace projectPictures;
    QImage page(220, 110, QImage::Format_ARGB32_Premultiplied);
    page.fill(kPageFill);
    QPainter painter(&page);
    const auto draw = [&painter](int x, int y, const PictureRef &picture) {
        if (picture)
            painter.drawImage(x, y, *picture);
    };
    const QString library = QDir(resourcesFolder).filePath(QStringLiteral("item-icons"));
    const QImage laptop =
        iconLibrary::entryIcon(QFileInfo(QDir(library).filePath(QStringLiteral("workstation/Laptop.png"))),
                               library, QImage::Format_ARGB32_Premultiplied);
    const QImage station = masked(defaultworkstationicon(), defaultworkstationmask());

    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(46, 36, 156, 36);
    painter.drawLine(46, 36, 100, 86);

    // The selected item sits at (30, 20). Its 36 pixel frame starts 3 pixels above and to the left
    // of it, and the handles and marks are placed at offsets from that corner.
    const int x = 30, y = 20;
    painter.setPen(QPen(QColor(160, 160, 160), 2));
    painter.drawRect(x - 3, y - 3, 36, 36);
    painter.drawImage(x, y, station);
    draw(x + 22, y + 20, noprinticon());
    draw(x, y, messageicon());
    draw(x - 21, y + 11, itemCreateIconHilite());
    draw(x + 8, y + 36, itemDeleteIcon());
    draw(x + 36, y + 11, itemLinkIcon());

    painter.drawImage(140, 20, laptop);
    if (const PictureRef notFound = iconNotFoundIcon())
        painter.drawImage(QRect(84, 70, 32, 32), *notFound, QRect(0, 0, 32, 32));
    painter.end();
    // QImage::scaled defaults to fast transformation, so the 660 by 330 result shows each pixel as
    // a 3 by 3 block.
    return page.scaled(page.size() * 3);
}

} // namespace

QImage draw(const QString &resourcesFolder)
{
    using namespace projectPictures;
    // The picture folder is set before any of the accessors below is called.
    setPictureFolder(QDir(resourcesFolder).filePath(QStringLiteral("pictures")));

    QImage sheet(kSheetWidth, 2400, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(250, 250, 250));
    QPainter painter(&sheet);
    Flow flow(painter);

    flow.heading(QStringLiteral("Pictures as loaded"));
    const struct {
        const char *name;
        PictureRef (*accessor)();
    } pictures[] = {
        {"splash", &Vantorsplashscreen},
        {"dialog new", &dialogiconsnew},
        {"dialog open", &dialogiconsopen},
        {"dialog quit", &dialogiconsquit},
        {"dialog mask", &dialogiconsmask},
        {"workstation", &defaultworkstationicon},
        {"ws mask", &defaultworkstationmask},
        {"network", &defaultnetworkicon},
        {"net mask", &defaultnetworkmask},
        {"printer", &defaultprintericon},
        {"printer mask", &defaultprintermask},
        {"link", &defaultlinkicon},
        {"link mask", &defaultlinkmask},
        {"create", &itemCreateIcon},
        {"create lit", &itemCreateIconHilite},
        {"delete", &itemDeleteIcon},
        {"delete lit", &itemDeleteIconHilite},
        {"link", &itemLinkIcon},
        {"link lit", &itemLinkIconHilite},
        {"not found", &iconNotFoundIcon},
        {"no print", &noprinticon},
        {"message", &messageicon},
        {"listChk", &listChk},
        {"listDelete", &listDelete},
        {"listNew", &listNew},
    };
    for (const auto &picture : pictures) {
        const PictureRef loaded = picture.accessor();
        // Integer division picks the scale: 32 pixels gives 140/32 = 4, 48 gives 2, and anything
        // wider than 70 gives 1 after the clamp. A picture that did not load counts as 32.
        const int side = loaded ? std::max(loaded->width(), loaded->height()) : 32;
        flow.cell(
            {QString::fromLatin1(picture.name), loaded ? *loaded : QImage(), std::clamp(140 / side, 1, 4)});
    }

    flow.heading(QStringLiteral("Built-in icons under their masks"));
    flow.cell({QStringLiteral("workstation"), masked(defaultworkstationicon(), defaultworkstationmask()), 4});
    flow.cell({QStringLiteral("network"), masked(defaultnetworkicon(), defaultnetworkmask()), 4});
    flow.cell({QStringLiteral("printer"), masked(defaultprintericon(), defaultprintermask()), 4});
    flow.cell({QStringLiteral("link"), masked(defaultlinkicon(), defaultlinkmask()), 4});

    flow.heading(QStringLiteral("Library icons as the loader makes them"));
    const QString library = QDir(resourcesFolder).filePath(QStringLiteral("item-icons"));
    for (const libraryArtwork::Icon &icon : libraryArtwork::icons()) {
        // The workstation and network folders are loaded in 32-bit ARGB, the other kinds in
        // ARGB4444.
        const bool deep =
            icon.kindFolder == QLatin1String("workstation") || icon.kindFolder == QLatin1String("network");
        const QFileInfo file(QDir(library).filePath(icon.kindFolder + QLatin1Char('/') + icon.fileName));
        const QImage loaded = iconLibrary::entryIcon(file, library,
                                                     deep ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_ARGB4444_Premultiplied);
        // chopped(4) takes off the ".png" that every library file name ends with.
        flow.cell({icon.fileName.chopped(4), loaded, 4});
    }

    flow.heading(QStringLiteral("On the map (x3), and the program's icon"));
    flow.place(mapPiece(resourcesFolder));
    const QImage programIcon(QDir(resourcesFolder).filePath(QStringLiteral("vantor.png")));
    for (const QColor &ground : {QColor(Qt::white), kPageFill, QColor(40, 40, 40)}) {
        // Room for the icon at its own size, then copies at 48, 32 and 16 pixels. One tile is made
        // for each of three grounds: white, the map grey and dark grey.
        QImage tile(128 + 48 + 32 + 16 + 24, 128, QImage::Format_ARGB32_Premultiplied);
        tile.fill(ground);
        QPainter iconPainter(&tile);
        iconPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        iconPainter.drawImage(0, 0, programIcon);
        iconPainter.drawImage(QRect(136, 0, 48, 48), programIcon);
        iconPainter.drawImage(QRect(192, 0, 32, 32), programIcon);
        iconPainter.drawImage(QRect(192, 40, 16, 16), programIcon);
        iconPainter.end();
        flow.place(tile);
    }
    // Painting ends before the sheet is cropped to the height Flow used.
    painter.end();
    return sheet.copy(0, 0, kSheetWidth, flow.bottom());
}

} // namespace contactSheet
