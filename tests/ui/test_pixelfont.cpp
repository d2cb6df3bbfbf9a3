// The one font helper: what a control set in it takes from its container, and the smallest size.

#include "render/pixelfont.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

TEST(PixelFontTest, AControlKeepsItsFontInsideAContainerOfAnother)
{
    // The container is bold, italic and underlined, so a field that took any of these from its
    // parent would fail the checks below.
    QWidget group;
    QFont groupFont(QStringLiteral("Arial"));
    groupFont.setBold(true);
    groupFont.setItalic(true);
    groupFont.setUnderline(true);
    group.setFont(groupFont);

    // A font given only a size is expected in the application's family; one given a family keeps
    // it.
    const struct {
        const char *name;
        QFont font;
        QString family;
    } cases[] = {
        {"the application's family", pixelFont(10), QApplication::font().family()},
        {"a family of its own", pixelFont(10, QStringLiteral("Geneva")), QStringLiteral("Geneva")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each field is a child of the group, so it would take the group's font for anything its
        // own font leaves unset.
        QLabel field(&group);
        field.setFont(c.font);
        EXPECT_EQ(field.font().family().toStdString(), c.family.toStdString());
        EXPECT_EQ(field.font().pixelSize(), 10);
        EXPECT_FALSE(field.font().bold());
        EXPECT_FALSE(field.font().italic());
        EXPECT_FALSE(field.font().underline());
    }
}

TEST(PixelFontTest, ASizeBelowOnePixelIsOnePixelInTheFamilyAndStyleAsked)
{
    // Zero and a negative size are both expected to come back as one pixel.
    for (const int pixels : {0, -3}) {
        // The two flags ask for bold and italic, which must survive the clamping of the size.
        const QFont font = pixelFont(pixels, QStringLiteral("Geneva"), true, true);
        EXPECT_EQ(font.pixelSize(), 1) << pixels;
        EXPECT_EQ(font.family(), QStringLiteral("Geneva"));
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.italic());
    }
}

} // namespace
