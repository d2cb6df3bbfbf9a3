#include "app/projectpictures.h"
#include "app/ui/aboutboxwnd.h"
#include "app/ui/finderfileinterface.h"

#include "isolatedfolders.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    isolateUserFolders();
    finderFileInterface app(argc, argv);
    projectPictures::setPictureFolder(QStringLiteral(VANTOR_PICTURES));
    // The loading window does not pause for the eye.
    aboutBoxWnd::setYieldsPerPause(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
