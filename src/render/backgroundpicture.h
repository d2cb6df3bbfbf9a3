#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// The map's background picture, decoded once and kept fitted to the page: a redraw only copies it. It is
// read again only when its file, the file's size or time, or the page size changes.
class BackgroundPicture
{
  public:
    // The largest picture decoded, in pixels: as much as the largest page picture holds. A picture is
    // measured in pixels alone: one of any depth within the limit is decoded and drawn.
    static constexpr qint64 kMaxPixels = 64'000'000;

    // The size of the picture in a file, read from its header as the drawing reads it; empty, with the
    // reader's reason, when the file holds no picture in a format Qt knows. The background chooser measures
    // a picture by it against kMaxPixels.
    static QSize pictureSize(const QString &path, QString &reason);

    // The picture in the file at path fitted to a page of the given size (see fittedSize) and cut off at
    // the page's edges, its top-left corner being the page's; null when path names no regular file, or
    // one that holds no picture that may be read.
    const QImage *fitted(const QString &path, QSize page);

    // Forgets the picture and its memory.
    void clear();

    // The size a picture is drawn at on a page: a picture wider than high takes the page's width, any
    // other the page's height, keeping its proportions; the other side is not held to the page.
    static QSize fittedSize(QSize picture, QSize page);

  private:
    void read(QSize page);

    QString path_;
    QDateTime modified_;
    qint64 bytes_ = -1;
    QSize page_;
    QImage fitted_; // null when the file holds no picture that may be read
};
