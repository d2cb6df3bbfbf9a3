/*
 * Resolves where the program's files live: preferences under the user's config location, the icon
 * library beside a build-tree executable or else in the user's data location, and shipped
 * resources under share/vantor next to the executable unless setResourcesFolder has set another
 * folder.
 */
#include "app/appfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace appFolders
{

QString preferencesFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Vantor"));
}

QString preferencesFile()
{
    return QDir(preferencesFolder()).filePath(QStringLiteral("Vantor Preferences"));
}

bool runningFromBuildTree()
{
    // The build places the executable in bin/ of the build folder, beside CMake's cache.
    return QFileInfo::exists(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../CMakeCache.txt")));
}

QString defaultIconLocation()
{
    if (runningFromBuildTree())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Vantor"));
}

namespace
{
QString &resourcesOverride()
{
    // Empty means no override, so setting an empty folder brings back the default.
    static QString folder;
    return folder;
}
} // namespace

QString resourcesFolder()
{
    if (!resourcesOverride().isEmpty())
        return resourcesOverride();
    // From /usr/bin this gives /usr/share/vantor, since cleanPath folds the ../ away.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vantor"));
}

void setResourcesFolder(const QString &folder)
{
    resourcesOverride() = folder;
}

} // namespace appFolders
