/*
 * Checks the registered file types: the map type and four image types carry their name,
 * extensions, type code and creator code. The tests also check that registration happens once in a
 * fixed order and how chooser filters are built from type names. Each test runs both initializers
 * so it can run on its own.
 */
#include "document/filetypes.h"

#include <gtest/gtest.h>

namespace
{

TEST(FileTypes, TheTypesCarryTheirRecords)
{
    FileTypes::_Initialize();
    imageTypes::_Initialize();
    imageTypes::_Initialize(); // registering again does nothing

    EXPECT_EQ(FileTypes::pVantor_file.name, "vantor_doc");
    EXPECT_EQ(FileTypes::pVantor_file.extensions.first(), ".vnt");
    EXPECT_EQ(FileTypes::pVantor_file.macType, "vntr");
    EXPECT_EQ(FileTypes::pVantor_file.macCreator, "vt_1");
    EXPECT_EQ(imageTypes::pgif.macType, "gif"); // not padded to four characters
    EXPECT_EQ(imageTypes::pTiff.extensions.first(), ".tif");
    EXPECT_EQ(imageTypes::pJpeg.macCreator, "????");
    // All() joins the image type names, each followed by a semicolon.
    EXPECT_EQ(imageTypes::All(), "jpeg;gif;png;tiff;");

    QStringList order;
    for (const FileType *type : registeredFileTypes())
        order << type->name;
    // The map type registers first, then the images, each once despite the repeated initializer
    // call.
    EXPECT_EQ(order, (QStringList{"vantor_doc", "jpeg", "gif", "png", "tiff"}));
}

TEST(FileTypes, ChoosersAreFilteredByTypeName)
{
    FileTypes::_Initialize();
    imageTypes::_Initialize();
    EXPECT_TRUE(fileMatchesType("Office.VNT", "vantor_doc"));
    EXPECT_FALSE(fileMatchesType("floor.png", "vantor_doc"));
    EXPECT_EQ(chooserFilter("vantor_doc"), "Vantor map (*.vnt);;All files (*)");

    const QString pictures = chooserFilter(imageTypes::All());
    for (const char *pattern : {"*.jpg", "*.gif", "*.png", "*.tif"})
        EXPECT_TRUE(pictures.contains(QLatin1String(pattern))) << pictures.toStdString();
    EXPECT_FALSE(pictures.contains("*.vnt"));
    // A list naming no registered type yields an empty filter, not even the all-files entry.
    EXPECT_EQ(chooserFilter("unknown;"), QString());
}

} // namespace
