#include "render/backgroundpicture.h"

#include "document/savedreference.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace
{
// The picture is measured in pixels alone, whatever its depth: the reader may hold the largest picture at
// the widest pixel it decodes to (four channels of 32-bit floating point, 16 bytes), in megabytes rounded
// up. The limit is the reader's for all pictures, so it is set for this one alone.
constexpr int kAllocationLimitMB = int(BackgroundPicture::kMaxPixels * 16 / (1024 * 1024)) + 1;

class AllocationLimit
{
  public:
    explicit AllocationLimit(int megabytes) : before_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;

  private:
    const int before_;
};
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

QSize BackgroundPicture::pictureSize(const QString &path, QString &reason)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (reader.canRead() && size.isValid())
        return size;
    reason = reader.errorString();
    return QSize();
}

void BackgroundPicture::read(QSize page)
{
    QString reason;
    const QSize size = pictureSize(path_, reason);
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return;
    QImageReader reader(path_);
    reader.setDecideFormatFromContent(true);
    QImage picture;
    {
        const AllocationLimit limit(kAllocationLimitMB);
        picture = reader.read();
    }
    if (picture.isNull())
        return;
    // Held at the page picture's depth from here on, converted where it lies when Qt can: a picture of
    // 16 bits a channel then takes no more memory than it took decoded.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);

    const QSize drawn = fittedSize(picture.size(), page);
    if (drawn.isEmpty())
        return;
    // Only the part that lies on the page is scaled and kept: a wide picture on a long page would be far
    // larger than the page when scaled whole.
    const QSize kept = drawn.boundedTo(page);
    const QRect source(0, 0, std::max(1, int(qint64(kept.width()) * picture.width() / drawn.width())),
                       std::max(1, int(qint64(kept.height()) * picture.height() / drawn.height())));
    QImage scaled = (source == picture.rect() ? picture : picture.copy(source))
                        .scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An opaque picture is copied onto the page picture without blending.
    fitted_ = scaled.convertToFormat(scaled.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}
