#include "document/savedreference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace vantor
{

namespace
{
QDir applicationFolder()
{
    return QDir(QCoreApplication::applicationDirPath());
}
} // namespace

QString savedReference(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return applicationFolder().relativeFilePath(QFileInfo(path).absoluteFilePath());
}

QString resolveSavedReference(const QString &reference)
{
    if (reference.isEmpty())
        return QString();
    return QDir::cleanPath(applicationFolder().absoluteFilePath(reference));
}

bool isRegularFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    // stat follows links: a link to a regular file is one. QFileInfo would not call a file that this user
    // may not read a file at all, and its reader would never get to say why it cannot be opened.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace vantor
