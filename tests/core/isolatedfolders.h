#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Gives the test process folders of its own for the user's config, data, cache and runtime files, so
// tests never touch the user's files and test processes run side by side without meeting. Call before
// the application object is made.
inline void isolateUserFolders()
{
    static QTemporaryDir home;
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = home.filePath(QString::fromLatin1(variable).toLower());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, folder.toLocal8Bit());
    }
}
