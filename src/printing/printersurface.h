#pragma once

#include "printing/printsurface.h"

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;

// The print surface of a printer or a PDF file (QPrinter and QPdfWriter are both paged devices): one
// unit is one point of the printable area, whatever the device's resolution.
class PrinterSurface final : public PrintSurface
{
  public:
    explicit PrinterSurface(QPagedPaintDevice &device);
    ~PrinterSurface() override;

    // The font that text of this name, size and style is printed and measured in.
    static QFont printFont(const QString &name, int size, bool bold, bool italic);

    int width() const override;
    int height() const override;
    double textWidth(const QString &text) const override;
    int textHeight() const override;
    int textAscent() const override;
    bool beginPage() override;

  protected:
    void paintText(int x, int y, const QString &text) override;
    void paintCondensedText(int x, int y, int width, const QString &text) override;
    void paintLine(int x1, int y1, int x2, int y2) override;
    void paintRoundFrame(int x, int y, int width, int height, int cornerWidth, int cornerHeight) override;
    void paintFrame(int x, int y, int width, int height) override;
    void paintFill(int x, int y, int width, int height) override;
    void paintPicture(const QImage &picture, const QRect &target) override;
    void paintMap(QSize page, const QRect &target) override;
    void paintItemPicture(int index, int x, int y, double scale) override;

  private:
    QFont font() const;
    void toPoints();

    QPagedPaintDevice &device_;
    QPainter painter_;
};
