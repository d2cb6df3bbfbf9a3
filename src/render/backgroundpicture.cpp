#include "render/backgroundpicture.h"

#include "document/savedreference.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace
{
// Of the page size: in bytes of a decoded picture at four bytes a pixel, rounded up to megabytes.
constexpr int kAllocationLimitMB = int(BackgroundPicture::kMaxPixels * 4 / (1024 * 1024)) + 1;
} // namespace

QSize BackgroundPicture::fittedSize(QSize picture, QSize page)
{
    if (picture.isEmpty() || page.isEmpty())
        return QSize();
    if (picture.height() < picture.width())
        return QSize(page.width(), int(double(page.width()) / picture.width() * picture.height()));
    return QSize(int(double(page.height()) / picture.height() * picture.width()), page.height());
}

const QImage *BackgroundPicture::fitted(const QString &path, QSize page)
{
    if (!vantor::isRegularFile(path)) {
        clear();
        return nullptr;
    }
    const QFileInfo info(path);
    if (path != path_ || info.lastModified() != modified_ || info.size() != bytes_ || page != page_) {
        clear();
        path_ = path;
        modified_ = info.lastModified();
        bytes_ = info.size();
        page_ = page;
        read(page);
    }
    return fitted_.isNull() ? nullptr : &fitted_;
}

void BackgroundPicture::clear()
{
    path_.clear();
    modified_ = QDateTime();
    bytes_ = -1;
    page_ = QSize();
    fitted_ = QImage();
}

void BackgroundPicture::read(QSize page)
{
    QImageReader reader(path_);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMB);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return;
    const QImage picture = reader.read();
    if (picture.isNull())
        return;

    const QSize drawn = fittedSize(picture.size(), page);
    if (drawn.isEmpty())
        return;
    // Only the part that lies on the page is scaled and kept: a wide picture on a long page would be far
    // larger than the page when scaled whole.
    const QSize kept = drawn.boundedTo(page);
    const QRect source(0, 0, std::max(1, int(qint64(kept.width()) * picture.width() / drawn.width())),
                       std::max(1, int(qint64(kept.height()) * picture.height() / drawn.height())));
    QImage scaled = picture.copy(source).scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An opaque picture is copied onto the page picture without blending.
    fitted_ = scaled.convertToFormat(scaled.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}
