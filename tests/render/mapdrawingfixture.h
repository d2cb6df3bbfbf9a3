/*
 * Test fixture that builds the documents and pictures for map drawing tests, using plain-coloured
 * icons so each pixel read back from the drawn page names what was drawn there. SetUp empties the
 * document, then points the main-window provider and UI services at the fixture's recording
 * objects. It writes the project's picture files into a temporary folder and sets up a 600 by 400
 * page with its page picture. Tests add items and network types through the static helpers, draw,
 * and then read back the page with at, near and count. TearDown detaches the provider, the UI
 * services and the picture folder before emptying the document again.
 */
#pragma once

#include "app/projectpictures.h"
#include "document/globalcode.h"
#include "document/typeentry.h"
#include "recordingview.h"
#include "render/mapdrawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

// Pictures and icons of plain colours, so that every pixel of a drawing tells what lies there.
namespace testPictures
{
// The colours are far enough apart that the 12-point tolerance of near never confuses two of them.
const QColor kWorkstation(0, 0, 200), kNetwork(0, 150, 150), kPrinter(150, 0, 150), kOther(100, 100, 0),
    kLink(200, 120, 0), kNamedIcon(0, 200, 255), kNotFound(255, 128, 0), kNoPrint(255, 0, 0),
    kMessage(0, 160, 0), kCreate(255, 0, 255), kDelete(128, 0, 0), kLinkButton(0, 128, 0);

// A 32 by 32 icon whose outer 4 points are transparent.
inline std::shared_ptr<QImage> icon(const QColor &colour,
                                    QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    // The icon is painted in one premultiplied format and only converted at the end, so every
    // requested format shows the same square.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps the 4-point border clear, so only the 24 by 24 square inside
    // carries the colour.
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(4, 4, 24, 24, colour);
    return std::make_shared<QImage>(image.convertToFormat(format));
}

inline std::shared_ptr<QImage> solid(QSize size, const QColor &colour)
{
    auto image = std::make_shared<QImage>(size, QImage::Format_ARGB32_Premultiplied);
    image->fill(colour);
    return image;
}

inline IconRef namedIcon(const QString &name, std::shared_ptr<QImage> picture)
{
    auto made = std::make_shared<itemIconTemplate>();
    made->iconName = name;
    made->iconImage = std::move(picture);
    return made;
}
} // namespace testPictures

// A document on a page of 600 by 400 points with its page picture, icons of every kind, the project
// pictures the map draws, and a recording main window whose canvas shows the page.
class MapDrawingTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        using namespace globalCode;
        using namespace testPictures;
        resetDocument();
        view_ = &view;
        // The provider takes a lambda with no captures, so it reaches the fixture's view through
        // the static view_ set on the line above.
        setMainWindowProvider([](bool make) -> DocumentView * { return view_->provide(make); });
        setUiServices(&ui);
        ASSERT_TRUE(pictures.isValid());
        solid(QSize(32, 32), kNotFound)->save(pictures.filePath("iconNotFoundIcon.png"));
        // White around the mark is made transparent when it is loaded.
        QImage noPrint(10, 12, QImage::Format_ARGB32);
        noPrint.fill(Qt::white);
        QPainter(&noPrint).fillRect(1, 1, 8, 10, kNoPrint);
        noPrint.save(pictures.filePath("no print icon.png"));
        solid(QSize(12, 10), kMessage)->save(pictures.filePath("message icon.png"));
        // The folder is set before the cache is cleared, so a picture cached by an earlier test's
        // folder cannot be drawn in this one.
        projectPictures::setPictureFolder(pictures.path());
        projectPictures::clearCacheForTesting();

        // "Tower" and "tower" have different colours, so a drawing shows which of the two a lookup
        // by name picked.
        itemIconsWorkstation = {namedIcon("default", icon(kWorkstation)),
                                namedIcon("Tower", icon(kNamedIcon)), namedIcon("tower", icon(Qt::black))};
        itemIconsNetwork = {namedIcon("default", icon(kNetwork))};
        // The printer icon alone is in a 4-bit-per-channel format, so drawing an icon that is not
        // ARGB32 gets tested.
        itemIconsPrinter = {namedIcon("default", icon(kPrinter, QImage::Format_ARGB4444_Premultiplied))};
        itemIconsOther = {namedIcon("default", icon(kOther))};
        itemIconsLink = {namedIcon("default", icon(kLink))};

        gCurPageWidth = 600;
        gCurPageHeight = 400;
        gGridSize = 36;
        gUseFont = "Arial";
        ASSERT_TRUE(makePagePicture(QSize(600, 400)));
        view.canvas = {QSize(877, 447), QSize(600, 400), true};
    }
    void TearDown() override
    {
        // This undoes SetUp, so the next test's drawing reaches no view, UI or picture folder from
        // this one.
        globalCode::setMainWindowProvider(nullptr);
        globalCode::setUiServices(nullptr);
        projectPictures::setPictureFolder(QString());
        projectPictures::clearCacheForTesting();
        globalCode::resetDocument();
    }

    static ItemRef addItem(const QString &kind, int x, int y, int id = -1, const QString &title = QString())
    {
        auto item = std::make_shared<itemTemplate>();
        item->itemType = kind;
        item->itemIcon = "default";
        item->itemInterface = "Other";
        item->itemParent.clear();
        item->itemXLoc = x;
        item->itemYLoc = y;
        // With no id given, the item's id is its index after appending; for example, with three
        // items already present the new one gets id 3.
        item->itemID = id < 0 ? int(globalCode::items.size()) : id;
        item->itemTitle = title;
        globalCode::items.append(item);
        return item;
    }
    static void addNetworkType(const QString &name, int r, int g, int b, const QString &width)
    {
        // The colour is stored as text, so r=0, g=150, b=150 becomes "0,150,150".
        globalCode::gNetworkTypes.append(
            vantor::makeTypeEntry({name, "global", QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b), width}));
    }

    static const QImage &page() { return *globalCode::gOffscreenGraphics; }
    static QColor at(int x, int y) { return page().pixelColor(x, y); }
    static bool near(const QColor &a, const QColor &b, int tolerance = 12)
    {
        // Alpha is ignored: (10,140,160) is near (0,150,150) because each channel differs by at
        // most 10.
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
    // How many pixels of the rectangle are near the colour.
    static int count(const QRect &rect, const QColor &colour, int tolerance = 12)
    {
        int n = 0;
        // The bounds are inclusive, since QRect's bottom and right are its last rows. Pixels off
        // the page are skipped, so a rectangle that runs past an edge counts only what lies on the
        // page.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (x >= 0 && y >= 0 && x < page().width() && y < page().height() &&
                    near(at(x, y), colour, tolerance))
                    ++n;
        return n;
    }

    RecordingView view;
    RecordingUi ui;
    QTemporaryDir pictures;

    static inline const QColor kPageFill{230, 230, 230};

  private:
    static inline RecordingView *view_ = nullptr;
};

// Prints a colour in failure messages.
inline void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
