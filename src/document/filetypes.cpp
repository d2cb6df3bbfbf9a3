/*
 * Keeps a list of the map and picture file types, filled by the two _Initialize functions, and
 * answers lookups by name against it for file choosers and extension checks. The types are static
 * objects that the list points at, so they live as long as it does. Until a type is registered,
 * chooserFilter leaves it out and fileMatchesType answers false for it.
 */
#include "document/filetypes.h"

#include "document/textrules.h"

namespace
{

QList<const FileType *> &registry()
{
    static QList<const FileType *> types;
    return types;
}

void registerType(FileType &type)
{
    // The flag makes a second registration of the same object do nothing, so _Initialize may run
    // more than once without adding duplicates.
    if (type.registered)
        return;
    type.registered = true;
    registry().append(&type);
}

const FileType *registeredType(const QString &name)
{
    // The first registered type whose name matches by vantor::sameText wins; null when none does.
    for (const FileType *type : registry())
        if (vantor::sameText(type->name, name))
            return type;
    return nullptr;
}

} // namespace

namespace FileTypes
{

FileType pVantor_file{QStringLiteral("vantor_doc"),
                      {QStringLiteral(".vnt")},
                      QStringLiteral("vntr"),
                      QStringLiteral("vt_1"),
                      QStringLiteral("application/x-vantor-map"),
                      false,
                      QStringLiteral("Vantor map")};

void _Initialize()
{
    registerType(pVantor_file);
}

} // namespace FileTypes

namespace imageTypes
{

FileType pJpeg{QStringLiteral("jpeg"),       {QStringLiteral(".jpg"), QStringLiteral(".jpeg")},
               QStringLiteral("jpeg"),       QStringLiteral("????"),
               QStringLiteral("image/jpeg"), false,
               QStringLiteral("JPEG")};
FileType pgif{QStringLiteral("gif"),  {QStringLiteral(".gif")},    QStringLiteral("gif"),
              QStringLiteral("????"), QStringLiteral("image/gif"), false,
              QStringLiteral("GIF")};
FileType pPng{QStringLiteral("png"),  {QStringLiteral(".png")},    QStringLiteral("png"),
              QStringLiteral("????"), QStringLiteral("image/png"), false,
              QStringLiteral("PNG")};
FileType pTiff{QStringLiteral("tiff"),       {QStringLiteral(".tif"), QStringLiteral(".tiff")},
               QStringLiteral("tiff"),       QStringLiteral("????"),
               QStringLiteral("image/tiff"), false,
               QStringLiteral("TIFF")};

void _Initialize()
{
    for (FileType *type : {&pJpeg, &pgif, &pPng, &pTiff})
        registerType(*type);
}

QString All()
{
    return QStringLiteral("jpeg;gif;png;tiff;");
}

} // namespace imageTypes

const QList<const FileType *> &registeredFileTypes()
{
    return registry();
}

QString chooserFilter(const QString &typeNames)
{
    QStringList patterns;
    QStringList names;
    // Empty parts and unregistered names are skipped.
    for (const QString &name : typeNames.split(u';', Qt::SkipEmptyParts)) {
        const FileType *type = registeredType(name);
        if (!type)
            continue;
        names.append(type->description.isEmpty() ? type->name : type->description);
        for (const QString &extension : type->extensions)
            patterns.append(u'*' + extension);
    }
    if (patterns.isEmpty())
        return QString();
    // "jpeg;png;" gives "JPEG, PNG (*.jpg *.jpeg *.png);;All files (*)", with the descriptions
    // first and then every extension as a pattern.
    return names.join(u", ") + QStringLiteral(" (") + patterns.join(u' ') +
           QStringLiteral(");;All files (*)");
}

bool fileMatchesType(const QString &fileName, const QString &typeName)
{
    const FileType *type = registeredType(typeName);
    if (!type)
        return false;
    // The extension, with its dot, is compared at the end of the name regardless of case, so
    // "Plan.VNT" matches vantor_doc but a bare "vnt" does not.
    for (const QString &extension : type->extensions)
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}
