#include "document/savedreference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vantor {

namespace {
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
    const QFileInfo info(path); // follows links: a link to a regular file is one
    return info.exists() && info.isFile();
}

} // namespace vantor
