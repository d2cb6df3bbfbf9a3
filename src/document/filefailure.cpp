#include "document/filefailure.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

namespace vantor
{

QString fileFailure(const QString &path, const QString &reason)
{
    if (path.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(path);
    return reason.isEmpty() ? shown : shown + QStringLiteral(": ") + reason;
}

QString fileFailure(const QFileDevice &file)
{
    // A device that failed without a reason has only the default text, which tells the user nothing.
    const QString reason = file.errorString();
    return fileFailure(file.fileName(), reason == QFile().errorString() ? QString() : reason);
}

bool writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

QString writeFailure(const QString &path)
{
    return path.isEmpty() ? QString() : fileFailure(path, writeFailureReason(path));
}

QString writeFailureReason(const QString &path)
{
    QFile file(path);
    if (QFileInfo::exists(path)) {
        // Opening for reading and writing neither empties nor moves the file.
        if (!file.open(QIODevice::ReadWrite))
            return file.errorString();
        return QString();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    file.remove();
    return QString();
}

} // namespace vantor
