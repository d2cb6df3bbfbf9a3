#pragma once

#include "document/mapdocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

class QIODevice;

// Reads map files of every version from "1.0" on. Reading never fails: any bytes give a document,
// lines missing at the end read as empty lines, and nothing loops past the end of the data.
class MapReader
{
  public:
    // The document held by data, protected lines deciphered with key.
    static MapDocument read(QByteArrayView data, QByteArrayView key);

    // Whether data is a map file of a version this reader knows, as told by its first line: the page
    // width's key line of a file without a version line, or a version text. A version text is a number
    // of 1.0 or more, its parts joined by points, perhaps followed by a stage of letters and a number
    // ("1.2", "1.5.2", "2.0b3"), with blanks around it allowed. Nothing after the first line is looked at.
    static bool knowsVersion(QByteArrayView data);

    // The beginning of a map file read from device: up to and with the line that opens the messages, or
    // the whole file when no such line comes. The file is read in blocks that stop there, so the messages,
    // most of a large map, are never read; read() gives the map's settings, register and items from it.
    // Null when the device fails or more than limit bytes come before the messages.
    static std::optional<QByteArray> readBeforeMessages(QIODevice &device, qint64 limit);

    // A type list after a map's own entries are merged into it: the list's own entries (empty scope)
    // of the map shown before go, the file's entries whose names no remaining entry has are completed
    // and added, and the whole list is sorted. fileLine is the plain text of the file's type line.
    static QStringList mergeTypeList(const QStringList &list, const QString &fileLine, bool network);
};
