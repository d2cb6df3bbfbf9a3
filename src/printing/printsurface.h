#pragma once

#include "printing/textmeasure.h"

#include <QColor>
#include <QSize>
#include <QString>

class QImage;
class QRect;

// What a printout draws on, one page at a time: a printer, a PDF file or a recording. Positions are whole
// points from the top-left corner of the printable area; the y of a text is its baseline. The surface
// keeps its font and ink between calls, and the printouts rely on that.
//
// While drawing is off the drawing calls are dropped, and measuring still answers as on paper: a page
// outside the chosen range is laid out like any other, and nothing of it reaches the output.
class PrintSurface : public TextMeasure
{
  public:
    // The printable area in whole points.
    virtual int width() const = 0;
    virtual int height() const = 0;

    void setFontName(const QString &name) { fontName_ = name; }
    void setTextSize(int points) { textSize_ = points; }
    void setBold(bool on) { bold_ = on; }
    void setItalic(bool on) { italic_ = on; }
    void setInk(const QColor &colour) { ink_ = colour; }
    const QString &fontName() const { return fontName_; }
    int textSize() const { return textSize_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    const QColor &ink() const { return ink_; }

    // In the font in force: a text's advance, and the line height and ascent in whole points.
    virtual int textHeight() const = 0;
    virtual int textAscent() const = 0;

    // One line with its baseline at y, never wrapped; an empty text draws nothing.
    void drawText(int x, int y, const QString &text);
    // One line with its baseline at y, squeezed sideways into width when it is wider; never wrapped.
    void drawCondensedText(int x, int y, int width, const QString &text);
    // A line one point wide from (x1, y1) to (x2, y2), in the ink; the pen hangs right of and below the
    // points it joins, as the outline of frameRect lies inside its rectangle.
    void drawLine(int x1, int y1, int x2, int y2);
    // An outline one point wide inside the rectangle, in the ink.
    void frameRect(int x, int y, int width, int height);
    // An outline one point wide inside the rectangle, its corners rounded by ovals of cornerWidth by
    // cornerHeight, in the ink.
    void frameRoundRect(int x, int y, int width, int height, int cornerWidth, int cornerHeight);
    // The rectangle filled with the ink.
    void fillRect(int x, int y, int width, int height);
    // The whole picture scaled into target.
    void drawPicture(const QImage &picture, const QRect &target);
    // The map's page of that many points scaled into target, drawn for the output by the map's own
    // drawing; nothing of it beyond target.
    void drawMap(QSize page, const QRect &target);
    // The map's icon of item index of globalCode::items, 32 * scale points square, corner at (x, y).
    void drawItemPicture(int index, int x, int y, double scale);

    // Begins a page of the output, the first one beginning the job; false when the output cannot take it.
    virtual bool beginPage() = 0;
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

  protected:
    virtual void paintText(int x, int y, const QString &text) = 0;
    virtual void paintCondensedText(int x, int y, int width, const QString &text) = 0;
    virtual void paintLine(int x1, int y1, int x2, int y2) = 0;
    virtual void paintRoundFrame(int x, int y, int width, int height, int cornerWidth, int cornerHeight) = 0;
    virtual void paintFrame(int x, int y, int width, int height) = 0;
    virtual void paintFill(int x, int y, int width, int height) = 0;
    virtual void paintPicture(const QImage &picture, const QRect &target) = 0;
    virtual void paintMap(QSize page, const QRect &target) = 0;
    virtual void paintItemPicture(int index, int x, int y, double scale) = 0;

  private:
    QString fontName_;
    int textSize_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    QColor ink_ = Qt::black;
    bool drawing_ = true;
};
