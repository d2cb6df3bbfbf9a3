#include "document/mapfile.h"

#include "document/documentview.h"
#include "document/filecommands.h"
#include "document/filefailure.h"
#include "document/loadedflags.h"
#include "document/mapindex.h"
#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "document/protectedline.h"
#include "document/savedreference.h"
#include "document/textrules.h"
#include "document/typeentry.h"
#include "document/typelists.h"
#include "document/uiservices.h"
#include "editor/gridvalues.h"
#include "strings/localization.h"
#include "strings/placeholders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <sys/stat.h>

namespace globalCode
{

namespace
{

QString ownEntries(const QStringList &list)
{
    QStringList own;
    for (const QString &entry : list)
        if (!vantor::isGlobalTypeEntry(entry))
            own.append(entry);
    return own.join(u'\t');
}

// The item title an open request names: the second ":"-field of its subject. Null for a completed one.
QString requestedTitle(const messageTemplate &message)
{
    if (!message.completedDate.isEmpty())
        return QString();
    // A view: a subject of megabytes is not copied for the few characters of its title.
    const QStringView subject = mailMethods::headerFieldView(message.headers, u"Subject");
    const qsizetype first = subject.indexOf(u':');
    if (first < 0)
        return QStringLiteral(""); // no second field: it names the empty title
    const qsizetype second = subject.indexOf(u':', first + 1);
    return subject.mid(first + 1, second < 0 ? -1 : second - first - 1).toString();
}

// A number as a message shows it to the user: digits grouped, no more decimals than it has.
QString shownNumber(double value)
{
    return QLocale(QLocale::English).toString(value, 'f', QLocale::FloatingPointShortest);
}

// Why a map's page size has no page picture, naming the limit it passed; empty when it has one.
QString pageRefusal(double width, double height)
{
    if (!pagePictureSize(width, height).isEmpty())
        return QString();
    const QString w = shownNumber(width);
    const QString h = shownNumber(height);
    if (!(width > 0 && height > 0 && width <= kMaxPageSide && height <= kMaxPageSide))
        return localization::fillPlaceholders(localization::kDialogMsg49(),
                                              {{u'X', w}, {u'Y', h}, {u'#', shownNumber(kMaxPageSide)}});
    return localization::fillPlaceholders(localization::kDialogMsg50(),
                                          {{u'X', w},
                                           {u'Y', h},
                                           {u'#', shownNumber(std::ceil(width) * std::ceil(height))},
                                           {u'%', shownNumber(kMaxPageArea)}});
}

void applyDocument(const MapDocument &document, DocumentView &view)
{
    gCurPageWidth = document.pageWidth;
    gCurPageHeight = document.pageHeight;
    // A grid below one point would never reach the page edge.
    gGridSize = document.gridSize < 1 ? 1.0 : document.gridSize;
    gUseFont = document.font;
    ggUnit = document.unit;

    mailMethods::gAccount = document.account;
    view.setMessagesButtonEnabled(mailMethods::getMailAllowed());

    if (document.viewFlags) { // older files keep the flags of the map shown before
        const auto &flags = *document.viewFlags;
        gNodeGrouping = flags[0];
        gDrawGrid = flags[1];
        gGridSnapActive = flags[2];
        gSnapActive = flags[3];
        gViewDrops = flags[4];
        gViewLinks = flags[5];
        gViewBackgroundImage = flags[6];
        view.showViewFlags();
    }
    if (document.background)
        gBackgroundImage = vantor::resolveSavedReference(*document.background);

    gWorkstationTypes = MapReader::mergeTypeList(gWorkstationTypes, document.workstationTypes, false);
    gDisplayTypes = MapReader::mergeTypeList(gDisplayTypes, document.displayTypes, false);
    gNetworkTypes = MapReader::mergeTypeList(gNetworkTypes, document.networkTypes, true);
    view.fillTypePopup(DocumentView::TypePopup::workstation, typeNames(gWorkstationTypes), false);
    view.fillTypePopup(DocumentView::TypePopup::display, typeNames(gDisplayTypes), false);
    view.fillTypePopup(DocumentView::TypePopup::network, typeNames(gNetworkTypes), true);

    gDefaultItem = document.defaultItem;
    softwareList = document.software;
    items = document.items;
    mapIndex().invalidate();
    mailMethods::messages = document.messages;
}

bool holdsPassword(const MapDocument &document)
{
    if (!document.account.password.isEmpty())
        return true;
    return std::any_of(document.items.cbegin(), document.items.cend(),
                       [](const ItemRef &item) { return item && !item->password.isEmpty(); });
}

// Whether the map file at path holds a password, the mail account's or an item's, as the file itself says:
// the map in memory may come from another file or hold a password typed since. Only what comes before the
// messages is read, so a file of large requests costs little more than its items. A file that cannot be
// read that far, or is no map, counts as holding none: the save then makes it its owner's alone and says
// so, a mistake that only narrows a mode, where the other mistake would leave a password readable by others.
bool fileHoldsPassword(const QString &path)
{
    if (!vantor::isRegularFile(path)) // a device or a pipe could hang the reader
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> start = MapReader::readBeforeMessages(file, kMaxMapFileSize);
    return start && MapReader::knowsVersion(*start) && holdsPassword(MapReader::read(*start, cipherKey()));
}

constexpr QFileDevice::Permissions kOwnerBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kFileBits = kOwnerBits | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;

// What a save does to the permissions of the file it writes. A file that holds a password is its owner's
// alone unless its owner chose otherwise knowing: a new file, and a file others may read that held no
// password before, get the owner's bits alone (600 for a file of 644). Every other save keeps the mode
// the file has, or that the umask gives a new one.
struct SavePermissions {
    std::optional<QFileDevice::Permissions> made; // for the file the save makes, before it holds a byte
    std::optional<QFileDevice::Permissions> narrowedFrom; // the mode of an existing file made owner-only
};

SavePermissions savePermissions(const QString &path, bool writesPassword)
{
    if (!writesPassword)
        return {};
    const QFileInfo existing(path);
    if (!existing.exists())
        return {QFileDevice::ReadOwner | QFileDevice::WriteOwner, std::nullopt};
    const QFileDevice::Permissions before = existing.permissions() & kFileBits;
    if (!(before & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) || fileHoldsPassword(path))
        return {};
    return {before & kOwnerBits, before};
}

// Opens a save, unbuffered so that a short write (a full disk, a size limit) shows in write() itself. With
// made, every file the save makes gets those permissions before it holds a byte. The owner-only umask
// covers the moment of making: where the file system has no unnamed temporary files the save makes a named
// one, which others could otherwise open while it is empty and read once the map is in it. The mode is
// then set on the open file too, whatever the umask gave it or the file it replaces passed on. The program
// runs no thread of its own that could make a file meanwhile.
bool openSave(QSaveFile &file, std::optional<QFileDevice::Permissions> made)
{
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!made)
        return file.open(mode);
    const mode_t umaskBefore = ::umask(S_IRWXG | S_IRWXO);
    const bool opened = file.open(mode);
    ::umask(umaskBefore);
    return opened && file.setPermissions(*made);
}

} // namespace

QSize pagePictureSize(double width, double height)
{
    if (!(width > 0 && height > 0 && width <= kMaxPageSide && height <= kMaxPageSide))
        return QSize();
    const int w = int(std::ceil(width));
    const int h = int(std::ceil(height));
    if (double(w) * double(h) > kMaxPageArea)
        return QSize();
    return QSize(w, h);
}

MapDocument captureDocument()
{
    MapDocument document;
    document.pageWidth = gCurPageWidth;
    document.pageHeight = gCurPageHeight;
    document.gridSize = gGridSize;
    document.font = gUseFont;
    document.unit = ggUnit;
    document.account = mailMethods::gAccount;
    document.viewFlags = std::array<bool, 7>{gNodeGrouping, gDrawGrid,  gGridSnapActive,     gSnapActive,
                                             gViewDrops,    gViewLinks, gViewBackgroundImage};
    document.background = vantor::savedReference(gBackgroundImage);
    document.workstationTypes = ownEntries(gWorkstationTypes);
    document.displayTypes = ownEntries(gDisplayTypes);
    document.networkTypes = ownEntries(gNetworkTypes);
    document.defaultItem = gDefaultItem;
    document.software = softwareList;
    document.items = items;
    document.messages = mailMethods::messages;
    return document;
}

bool saveFile()
{
    // What the panel shows is saved with the map; a closed map has no panel, and no window is made for one.
    if (DocumentView *window = openMainWnd())
        window->saveProperties();

    const MapDocument document = captureDocument();
    const QByteArray bytes = MapWriter::write(document, cipherKey());
    // Nothing is made at the file's place before the whole map is written: a save stopped at any moment,
    // even by a kill, leaves the old file or none. A file that is replaced passes its permissions on.
    QSaveFile file(gSaveLocation);
    const SavePermissions permissions =
        gSaveLocation.isEmpty() ? SavePermissions() : savePermissions(gSaveLocation, holdsPassword(document));
    // A file to be made owner-only is made so first, so that the file replacing it is never readable by
    // others, not even empty before the map is written into it. A failed save gives it its mode back; a
    // killed one may leave it owner-only, with its contents as they were. Where the mode cannot be changed
    // (the file is someone else's), the file the save makes is still narrowed as soon as it is open.
    const bool narrowedFirst =
        permissions.narrowedFrom && QFile::setPermissions(gSaveLocation, *permissions.made);
    const bool saved = !gSaveLocation.isEmpty() && openSave(file, permissions.made) &&
                       vantor::writeWhole(file, bytes) && file.commit();
    if (!saved) {
        if (narrowedFirst)
            QFile::setPermissions(gSaveLocation, *permissions.narrowedFrom);
        ui().messageBox(localization::kDialogMsg09(), vantor::fileFailure(file));
        return false;
    }
    gDocumentChanged = false;
    if (permissions.narrowedFrom)
        ui().messageBox(localization::kDialogMsg52(), QDir::toNativeSeparators(gSaveLocation));
    return true;
}

bool openRoutine(const QString &path, bool freshWindow)
{
    if (path.isEmpty())
        return false;

    const auto cannotOpen = [&path](const QString &reason) {
        ui().beep();
        ui().messageBox(localization::kDialogMsg11(), vantor::fileFailure(path, reason));
        return false;
    };

    QFile file(path);
    if (!QFileInfo::exists(path)) {
        // Nothing is there that could hang the reader: the system says why it cannot be opened.
        if (!file.open(QIODevice::ReadOnly))
            return cannotOpen(file.errorString());
        file.close();
    }
    // Only a regular file is read: a device or a pipe could hang the reader.
    if (!vantor::isRegularFile(path))
        return cannotOpen(QFileInfo(path).isDir() ? qt_error_string(EISDIR) : localization::kDialogMsg47());
    if (file.size() > kMaxMapFileSize) {
        const QLocale numbers(QLocale::English);
        return cannotOpen(localization::fillPlaceholders(
            localization::kDialogMsg48(),
            {{u'X', numbers.toString(file.size())}, {u'Y', numbers.toString(kMaxMapFileSize)}}));
    }
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return cannotOpen(file.errorString());
    file.close();

    // Any bytes read as a map of some kind; only a file that begins as a map is taken for one.
    if (!MapReader::knowsVersion(data))
        return cannotOpen(localization::kDialogMsg51());
    const MapDocument document = MapReader::read(data, cipherKey());
    const QString refusal = pageRefusal(document.pageWidth, document.pageHeight);
    if (!refusal.isEmpty())
        return cannotOpen(refusal);
    const QSize pictureSize = pagePictureSize(document.pageWidth, document.pageHeight);

    // The picture is made before anything of the open map is let go: without it the old map stays.
    DocumentView *current = openMainWnd();
    if (!(current ? *current : mainWnd()).makePagePicture(pictureSize)) {
        ui().messageBox(localization::kDialogMsg10());
        ui().closeNewDocumentWnd();
        return false;
    }
    // Nothing of a mail dialogue of the map shown reaches the map read.
    stopMapDialogues();
    if (freshWindow && current) {
        gNoCloseActions = true;
        current->closeWithoutActions();
        gNoCloseActions = false;
    }
    DocumentView &view = mainWnd();

    applyDocument(document, view);
    gSaveLocation = path;
    view.setTitle(QFileInfo(path).fileName());
    updateMessageFlags();

    view.setItemSize();
    view.setLeft(10);
    clearLoadedFlags();
    gSelectingItem = true;
    gHilitedItem = 0;
    view.updateProperties();
    gSelectingItem = false;
    view.offScreenDraw();
    // Only once the panel holds the new map: leaving a tab writes the panel back.
    view.showLayoutTab();
    gInitialize = false;
    setGridValues();
    // The map shown is the file as it stands.
    gDocumentChanged = false;
    return true;
}

void updateMessageFlags()
{
    // One pass over the messages and one over the items: titles are compared case-folded.
    QSet<QString> requested;
    for (const MessageRef &message : mailMethods::messages) {
        const QString title = requestedTitle(*message);
        if (!title.isNull())
            requested.insert(title.toCaseFolded());
    }
    for (const ItemRef &item : items)
        item->messages = requested.contains(item->itemTitle.toCaseFolded());
}

} // namespace globalCode
