#pragma once

#include "printing/printersurface.h"
#include "printing/printsurface.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QStringList>

// A print surface that records what is drawn as lines of text, with fixed measures: a character is half
// the text size wide (five eighths in bold), a line is the size + 2 high with the size as its ascent.
// A text listed in widths measures as given there, whatever the font. With fontMeasures on, texts measure
// instead as a printer's surface measures them, in the font named and the size and style in force.
//
//   "page"                                  a page begun
//   "text 5,410 8b Item Type: "             x,y size, b bold, i italic, @r,g,b when the ink is not black
//   "condensed 10,120,150 10 Model"         x,y,width, size and style as for text
//   "line 5,16,540,16@150,150,150"          from x1,y1 to x2,y2 and the ink
//   "frame 0,365,539,176@150,150,150"       x,y,width,height and the ink
//   "roundframe 5,25,350,56 10x10@..."      x,y,width,height, the corners' ovals and the ink
//   "fill 0,0,10,10@..."                    likewise
//   "picture 600x400 0,0,540,360"           the picture's size and the target
//   "map 600x400 0,0,540,360"               the map page's size and the target
//   "icon 3 5,370 0.5"                      item index, corner, scale
class RecordingSurface final : public PrintSurface
{
  public:
    explicit RecordingSurface(int width = 540, int height = 720) : width_(width), height_(height) {}

    QStringList calls;
    QHash<QString, double> widths;
    bool fontMeasures = false;
    bool refusePages = false;

    int width() const override { return width_; }
    int height() const override { return height_; }
    double textWidth(const QString &text) const override
    {
        if (widths.contains(text))
            return widths.value(text);
        if (fontMeasures)
            return QFontMetricsF(font()).horizontalAdvance(text);
        return text.size() * textSize() * (bold() ? 0.625 : 0.5);
    }
    int textHeight() const override { return fontMeasures ? QFontMetrics(font()).height() : textSize() + 2; }
    int textAscent() const override { return fontMeasures ? QFontMetrics(font()).ascent() : textSize(); }
    bool beginPage() override
    {
        if (refusePages)
            return false;
        calls << QStringLiteral("page");
        return true;
    }

  protected:
    void paintText(int x, int y, const QString &text) override
    {
        calls << QStringLiteral("text %1,%2 %3%4%5%6 %7")
                     .arg(x)
                     .arg(y)
                     .arg(textSize())
                     .arg(bold() ? "b" : "", italic() ? "i" : "", inkText(), text);
    }
    void paintCondensedText(int x, int y, int width, const QString &text) override
    {
        calls << QStringLiteral("condensed %1,%2,%3 %4%5%6%7 %8")
                     .arg(x)
                     .arg(y)
                     .arg(width)
                     .arg(textSize())
                     .arg(bold() ? "b" : "", italic() ? "i" : "", inkText(), text);
    }
    void paintLine(int x1, int y1, int x2, int y2) override
    {
        calls << QStringLiteral("line %1,%2,%3,%4%5").arg(x1).arg(y1).arg(x2).arg(y2).arg(inkText());
    }
    void paintRoundFrame(int x, int y, int width, int height, int cornerWidth, int cornerHeight) override
    {
        calls << QStringLiteral("roundframe %1,%2,%3,%4 %5x%6%7")
                     .arg(x)
                     .arg(y)
                     .arg(width)
                     .arg(height)
                     .arg(cornerWidth)
                     .arg(cornerHeight)
                     .arg(inkText());
    }
    void paintFrame(int x, int y, int width, int height) override
    {
        calls << QStringLiteral("frame %1,%2,%3,%4%5").arg(x).arg(y).arg(width).arg(height).arg(inkText());
    }
    void paintFill(int x, int y, int width, int height) override
    {
        calls << QStringLiteral("fill %1,%2,%3,%4%5").arg(x).arg(y).arg(width).arg(height).arg(inkText());
    }
    void paintPicture(const QImage &picture, const QRect &target) override
    {
        calls << QStringLiteral("picture %1x%2 %3,%4,%5,%6")
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(target.x())
                     .arg(target.y())
                     .arg(target.width())
                     .arg(target.height());
    }
    void paintMap(QSize page, const QRect &target) override
    {
        calls << QStringLiteral("map %1x%2 %3,%4,%5,%6")
                     .arg(page.width())
                     .arg(page.height())
                     .arg(target.x())
                     .arg(target.y())
                     .arg(target.width())
                     .arg(target.height());
    }
    void paintItemPicture(int index, int x, int y, double scale) override
    {
        calls << QStringLiteral("icon %1 %2,%3 %4").arg(index).arg(x).arg(y).arg(scale);
    }

  private:
    QFont font() const { return PrinterSurface::printFont(fontName(), textSize(), bold(), italic()); }
    QString inkText() const
    {
        const QColor &c = ink();
        return c == QColor(Qt::black) ? QString()
                                      : QStringLiteral("@%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
    }

    int width_;
    int height_;
};
