#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A fresh copy of a file of tests/data, under its own name, in a folder of the test process's own: a map
// opened from it becomes the document's file, which a save then writes, and that is never the checkout.
inline QString testDataCopy(const QString &name)
{
    static QTemporaryDir folder;
    const QString copy = folder.filePath(name);
    QFile::remove(copy);
    QFile::copy(QStringLiteral(VANTOR_TEST_DATA "/") + name, copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}
