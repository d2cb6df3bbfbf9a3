#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace
{

// The icons a new icon library is given: every kind has several, each a 32 by 32 picture that stands on
// a transparent background, so it shows on the map's grey as on any other colour.
TEST(ShippedIcons, EveryKindHasSeveralIconsOnATransparentBackground)
{
    const QDir library(QStringLiteral(VANTOR_RESOURCES "/item-icons"));
    for (const char *kind : {"workstation", "network", "printer", "other", "link"}) {
        const QDir folder(library.filePath(QString::fromLatin1(kind)));
        const QStringList files = folder.entryList(QDir::Files);
        EXPECT_GE(files.size(), 3) << kind;
        for (const QString &file : files) {
            const QImage icon = QImage(folder.filePath(file)).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(icon.isNull()) << kind << "/" << file.toStdString();
            EXPECT_TRUE(file.endsWith(QLatin1String(".png"))) << file.toStdString();
            EXPECT_EQ(icon.size(), QSize(32, 32)) << file.toStdString();
            int opaque = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    opaque += qAlpha(icon.pixel(x, y)) == 255;
            EXPECT_GT(opaque, 100) << file.toStdString() << " shows too little";
            for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
                EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << file.toStdString();
        }
    }
}

} // namespace
