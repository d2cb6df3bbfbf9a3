#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A kind of file the application works with. Linux files carry no type or creator codes; the codes
// are kept with the type for the record, and files are matched by extension and MIME type.
struct FileType {
    QString name;           // what choosers are filtered by
    QStringList extensions; // with the leading ".", the usual one first
    QString macType;
    QString macCreator;
    QString mimeType;
    bool registered = false;
    QString description; // what choosers call the type in words; the name when empty
};

// The map document type.
namespace FileTypes
{
extern FileType pVantor_file;
void _Initialize();
} // namespace FileTypes

// The four picture types a map can show as its background.
namespace imageTypes
{
extern FileType pJpeg;
extern FileType pgif;
extern FileType pPng;
extern FileType pTiff;
void _Initialize();
QString All(); // "jpeg;gif;png;tiff;"
} // namespace imageTypes

// Every registered type, in the order of registration.
const QList<const FileType *> &registeredFileTypes();

// A file chooser's name filters for a list of type names separated by ";" (such as "vantor_doc" or
// imageTypes::All()): one filter of those types, named in words, then all files. Names that are not
// registered are left out. Empty when none is.
QString chooserFilter(const QString &typeNames);

// True when the file's name ends in one of the extensions of a registered type of that name,
// without regard to case.
bool fileMatchesType(const QString &fileName, const QString &typeName);
