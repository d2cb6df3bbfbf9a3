/*
 * Writes a page layout as nine semicolon-separated fields: the tag, the page size id, the paper
 * width and height, the orientation and the four margins, all in points. It reads that text back
 * into a layout and rejects any text of another shape or with values out of bounds.
 */
#include "printing/pagesetuptext.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

namespace printing
{

namespace
{

const QString kTag = QStringLiteral("page");

QString number(double value)
{
    // Three decimals keep sizes and margins to a thousandth of a point.
    return QString::number(value, 'f', 3);
}

} // namespace

QString pageSetupText(const QPageLayout &layout)
{
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    return QStringList{kTag,
                       QString::number(int(layout.pageSize().id())),
                       number(paper.width()),
                       number(paper.height()),
                       layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                      : QStringLiteral("portrait"),
                       number(margins.left()),
                       number(margins.top()),
                       number(margins.right()),
                       number(margins.bottom())}
        .join(u';');
}

bool readPageSetupText(const QString &text, QPageLayout &layout)
{
    const QStringList fields = text.split(u';');
    // Only nine fields led by the tag have the shape pageSetupText writes.
    if (fields.size() != 9 || fields.at(0) != kTag)
        return false;
    bool ok = true;
    auto value = [&](int index) {
        bool read = false;
        const double v = fields.at(index).toDouble(&read);
        // ok stays false once any field fails to parse or falls outside 0 up to, but not
        // including, a million points.
        ok = ok && read && v >= 0 && v < 1e6;
        return v;
    };
    const int id = fields.at(1).toInt();
    const QSizeF paper(value(2), value(3));
    const QMarginsF margins(value(5), value(6), value(7), value(8));
    if (!ok || id < 0 || id > QPageSize::LastPageSize || paper.isEmpty())
        return false;
    // A custom page takes the stored paper size; a standard id uses Qt's own size for that id, and
    // the stored size only has to be non-empty.
    const QPageSize size =
        id != QPageSize::Custom ? QPageSize(QPageSize::PageSizeId(id)) : QPageSize(paper, QPageSize::Point);
    const auto orientation = fields.at(4) == u"landscape" ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout read(size, orientation, margins, QPageLayout::Point);
    if (!read.isValid())
        return false;
    // layout is changed only after the whole text has produced a valid layout.
    layout = read;
    return true;
}

} // namespace printing
