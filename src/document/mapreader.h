#pragma once

#include "document/mapdocument.h"

#include <QByteArrayView>

// Reads map files of every version from "1.0" on. Reading never fails: any bytes give a document,
// lines missing at the end read as empty lines, and nothing loops past the end of the data.
class MapReader
{
  public:
    // The document held by data, protected lines deciphered with key.
    static MapDocument read(QByteArrayView data, QByteArrayView key);

    // A type list after a map's own entries are merged into it: the list's own entries (empty scope)
    // of the map shown before go, the file's entries whose names no remaining entry has are completed
    // and added, and the whole list is sorted. fileLine is the plain text of the file's type line.
    static QStringList mergeTypeList(const QStringList &list, const QString &fileLine, bool network);
};
