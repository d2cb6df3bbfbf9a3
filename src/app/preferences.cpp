#include "app/preferences.h"

#include "app/appfolders.h"
#include "document/filefailure.h"
#include "document/globalcode.h"
#include "document/protectedline.h"
#include "document/savedreference.h"
#include "document/textrules.h"
#include "document/typeentry.h"
#include "document/uiservices.h"
#include "strings/localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace globalCode
{

namespace
{

const QString kMagic = QStringLiteral("Vantor Preferences");

// A preferences file is nine short lines; of a line far longer the rest is not ours and is not read.
constexpr qint64 kMaxLineLength = 4 * 1024 * 1024;

// Reads lines of a device the way a text stream does: a line read at the end is the empty text. A line
// longer than the cap is cut there and the rest of it passed over, so the next line keeps its place.
class LineInput
{
  public:
    explicit LineInput(QIODevice &device) : device_(device) {}
    bool atEnd() const { return device_.atEnd(); }
    QString next()
    {
        QByteArray line = device_.readLine(kMaxLineLength);
        if (!line.endsWith('\n'))
            skipRestOfLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return decryptLine(QString::fromLatin1(line));
    }

  private:
    void skipRestOfLine()
    {
        while (!device_.atEnd()) {
            const QByteArray piece = device_.readLine(kMaxLineLength);
            if (piece.isEmpty() || piece.endsWith('\n'))
                return;
        }
    }

    QIODevice &device_;
};

void appendTypeLine(const QString &line, QStringList &list, bool network)
{
    if (line.isEmpty())
        return;
    for (const QString &entry : line.split(u'\t')) {
        if (vantor::typeEntryField(entry, vantor::typeName).isEmpty())
            continue;
        if (network && vantor::typeEntryField(entry, vantor::typeWidth).isEmpty()) {
            const QStringList fields = vantor::typeEntryFields(entry);
            list.append(vantor::makeTypeEntry(
                {fields.value(0), fields.value(1), fields.value(2), QStringLiteral("2")}));
        } else {
            list.append(entry);
        }
    }
}

QString globalEntries(const QStringList &list)
{
    QStringList taken;
    for (const QString &entry : list)
        if (vantor::sameText(vantor::typeEntryField(entry, vantor::typeScope), vantor::kGlobalScope))
            taken.append(entry);
    return taken.join(u'\t');
}

} // namespace

void setApplicationDefaults()
{
    gMsgDialog = MsgDialog();
    gMsgDialogResult = MsgDialogButton::none;
    gInitialize = true;
    gGridSize = 36.0;
    gDefaultItem = QStringLiteral("workstation");
    gUseFont = QStringLiteral("Arial");
    ggUnit = QStringLiteral("inches");
    gViewDrops = true;
    gViewLinks = true;
    gAppDefaults.append(QStringLiteral("Workstation"));
    gAppDefaults.append(QStringLiteral("inches"));
    gAppDefaults.append(QStringLiteral("Arial"));
}

void readPrefs(QIODevice &device)
{
    LineInput input(device);
    if (input.atEnd())
        return;
    if (input.next() == kMagic)
        input.next(); // the reserved line

    QStringList *const lists[] = {&gNetworkTypes, &gWorkstationTypes, &gDisplayTypes};
    for (QStringList *list : lists) {
        if (input.atEnd())
            break;
        appendTypeLine(input.next(), *list, list == &gNetworkTypes);
    }

    gIconLoc = appFolders::defaultIconLocation();
    if (input.atEnd())
        return;
    // Only an absolute path names a folder; anything else leaves the default location.
    const QString location = input.next();
    if (!location.isEmpty() && QDir::isAbsolutePath(location))
        gIconLoc = QDir::cleanPath(location);
    while (gAppDefaults.size() < 3)
        gAppDefaults.append(QString());
    for (int i = 0; i < 3; ++i)
        gAppDefaults[i] = input.next();
}

void readPrefsFile(const QString &path)
{
    // Only a regular file is read: a pipe or a device in its place could hang the start-up.
    if (!vantor::isRegularFile(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    readPrefs(file);
}

bool writePrefsFile(const QString &path)
{
    QStringList lines = {kMagic,
                         QString(),
                         globalEntries(gNetworkTypes),
                         globalEntries(gWorkstationTypes),
                         globalEntries(gDisplayTypes),
                         gIconLoc.isEmpty() ? QString() : QDir(gIconLoc).absolutePath()};
    for (int i = 0; i < 3; ++i)
        lines.append(gAppDefaults.value(i));

    QByteArray out;
    for (const QString &line : lines) {
        out += encryptLine(line).toLatin1();
        out += '\n';
    }

    QSaveFile file(path);
    // Unbuffered, so that a short write shows in write() itself and the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !vantor::writeWhole(file, out) ||
        !file.commit()) {
        ui().messageBox(localization::kDialogMsg12(), vantor::fileFailure(file));
        return false;
    }
    return true;
}

void writePrefs()
{
    writePrefsFile(appFolders::preferencesFile());
}

} // namespace globalCode
