#include "document/mapreader.h"

#include "document/protectedline.h"
#include "document/textrules.h"
#include "document/typeentry.h"
#include "inventory/softwareregister.h"

#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Lines of a map file, ended by LF, CR LF or CR. Past the end every line reads as empty.
class LineReader
{
  public:
    LineReader(QByteArrayView data, QByteArrayView key) : data_(data), key_(key)
    {
        if (data_.startsWith("\xEF\xBB\xBF")) // a byte-order mark some editors add
            position_ = 3;
        contentEnd_ = data_.size();
        while (contentEnd_ > 0 && isLineEnd(data_[contentEnd_ - 1]))
            --contentEnd_;
    }

    QByteArrayView next()
    {
        if (position_ >= data_.size())
            return {};
        const qsizetype begin = position_;
        const qsizetype end = std::min(nextOf('\n', nextLF_), nextOf('\r', nextCR_));
        position_ = end;
        if (position_ < data_.size()) {
            if (data_[position_] == '\r' && position_ + 1 < data_.size() && data_[position_ + 1] == '\n')
                ++position_;
            ++position_;
        }
        return data_.sliced(begin, end - begin);
    }

    // The end of the file: nothing but line ends remains, so no further record can begin. Blank lines
    // after the last record are taken as the end, never as a record of empty values. Asked once per
    // record, it never scans the rest: a long run of blank lines would be scanned once for every record.
    bool atEnd() const { return position_ >= contentEnd_; }

    void skip() { next(); }
    QString text() { return QString::fromUtf8(next()); }
    QString unprotect(QByteArrayView line) const { return vantor::unprotectLine(line, key_); }
    QString protectedText() { return unprotect(next()); }
    double number() { return vantor::numericValue(text()); }
    int protectedWhole() { return vantor::wholeValue(protectedText()); }
    bool flag(QLatin1StringView trueText) { return is(next(), trueText); }

    static bool is(QByteArrayView line, QLatin1StringView marker)
    {
        return line.size() == marker.size() &&
               QLatin1StringView(line.data(), line.size()).compare(marker, Qt::CaseInsensitive) == 0;
    }

  private:
    static bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

    // The position of the next c from the current position on, or the size when none is left. Each
    // search goes on from where the one before stopped, so the data is searched once for each kind of
    // line end, even in a file that has only the other kind.
    qsizetype nextOf(char c, qsizetype &found) const
    {
        if (found < position_) {
            const void *at = std::memchr(data_.data() + position_, c, size_t(data_.size() - position_));
            found = at ? static_cast<const char *>(at) - data_.data() : data_.size();
        }
        return found;
    }

    QByteArrayView data_;
    QByteArrayView key_;
    qsizetype position_ = 0;
    qsizetype contentEnd_ = 0; // just past the last byte that is not a line end
    qsizetype nextLF_ = -1;
    qsizetype nextCR_ = -1;
};

QString tabsToCR(QString text)
{
    if (text.contains(u'\t')) {
        char16_t *c = reinterpret_cast<char16_t *>(text.data()); // the reader's own text: changed in place
        for (char16_t *const end = c + text.size(); c != end; ++c)
            *c = *c == u'\t' ? u'\r' : *c;
    }
    return text;
}

void readHeader(LineReader &in, MapDocument &document)
{
    const QByteArrayView first = in.next();
    if (LineReader::is(first, QLatin1StringView("page width-"))) {
        document.version = QStringLiteral("1.0");
    } else {
        document.version = QString::fromUtf8(first);
        in.skip(); // page width key
    }
    const double version = vantor::numericValue(document.version);

    document.pageWidth = in.number();
    in.skip();
    document.pageHeight = in.number();
    in.skip();
    document.gridSize = in.number();
    if (version < 1.5) // older files keep the grid in inches
        document.gridSize *= 72;
    if (!std::isfinite(document.gridSize)) // beyond a double once in points: no usable number
        document.gridSize = 0;
    in.skip();
    document.font = in.text();
    in.skip();
    document.account.getMessages = in.flag(QLatin1StringView("true"));
    if (document.version == u"1.0") {
        document.unit = QStringLiteral("inches");
    } else {
        in.skip();
        document.unit = in.text();
    }

    mailMethods::MailAccount &account = document.account;
    for (QString *value :
         {&account.server, &account.login, &account.password, &account.smtp, &account.replyAddress}) {
        in.skip(); // the key line is protected too, and never looked at
        *value = in.protectedText();
    }

    if (version >= 1.3) {
        std::array<bool, 7> flags{};
        for (bool &flag : flags)
            flag = in.flag(QLatin1StringView("True"));
        document.viewFlags = flags;
        document.background = in.protectedText();
    }
}

void readTypesAndDefault(LineReader &in, MapDocument &document)
{
    for (QString *line : {&document.workstationTypes, &document.displayTypes, &document.networkTypes}) {
        in.skip();
        *line = in.protectedText();
    }
    in.skip();
    document.defaultItem = in.text();
}

// Files older than 1.3 name an upgrade's successor by title and serial number; the register names it
// by its key. Every entry's reference is rewritten, the last entry's included. Where several entries
// answer to one name, the first in the register is the successor. The names are looked up in a table
// so that a register of any length is read in one pass.
void rewriteUpgradeReferences(QList<SoftwareRef> &software)
{
    // Case-folded names compare equal exactly when sameText holds for the names themselves.
    QHash<QString, qsizetype> firstNamed;
    firstNamed.reserve(software.size());
    for (qsizetype i = software.size() - 1; i >= 0; --i) // from the back: the first of a name is kept
        firstNamed.insert((software[i]->title + software[i]->serialnumber).toCaseFolded(), i);
    for (const SoftwareRef &entry : software) {
        if (entry->upgrade.isEmpty())
            continue;
        const auto successor = firstNamed.constFind(entry->upgrade.toCaseFolded());
        if (successor != firstNamed.cend())
            entry->upgrade = softwareRegister::entryKey(*software[*successor]);
    }
}

void readSoftware(LineReader &in, MapDocument &document, double version)
{
    while (!in.atEnd()) {
        const QByteArrayView line = in.next();
        if (LineReader::is(line, QLatin1StringView("items-")))
            break;
        const QStringList fields = in.unprotect(line).split(u'\t');
        const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = field(0);
        entry->version = field(1);
        entry->serialnumber = field(2);
        entry->user = field(3);
        entry->upgrade = field(4);
        if (version >= 1.3) {
            entry->licenses = vantor::wholeValue(field(5));
            entry->manufacturer = field(6);
            entry->supportNum = field(7);
            entry->supportURL = field(8);
            entry->notes = field(9);
        }
        document.software.append(entry);
    }
    if (version < 1.3)
        rewriteUpgradeReferences(document.software);
}

QList<int> connectionIds(const QString &text)
{
    QList<int> ids;
    for (QStringView part : QStringView(text).split(u',', Qt::SkipEmptyParts))
        ids.append(vantor::wholeValue(part));
    return ids;
}

void readItems(LineReader &in, MapDocument &document, double version)
{
    // The first record follows "items-" without a test: a map always has its root item.
    for (;;) {
        auto item = std::make_shared<itemTemplate>();
        item->itemParent.clear();
        item->itemID = in.protectedWhole();
        item->itemTitle = in.protectedText();
        item->itemType = in.protectedText();
        item->itemLink = in.protectedText();
        item->itemIcon = in.protectedText();
        item->nonPrinting = in.flag(QLatin1StringView("non-printing"));
        item->itemXLoc = in.protectedWhole();
        item->itemYLoc = in.protectedWhole();
        item->itemParent = connectionIds(in.protectedText());
        item->workstationModel = in.protectedText();
        item->workstationNotes = tabsToCR(in.protectedText());
        item->systemSerialNumber = in.protectedText();
        item->system = in.protectedText();
        item->ram = in.protectedText();
        item->vram = in.protectedText();
        item->storage = in.protectedText();
        item->freeStorage = in.protectedText();
        item->display = in.protectedText();
        item->displayModel = in.protectedText();
        item->displaySerialNumber = in.protectedText();
        item->ipAddress = in.protectedText();
        item->dropNumber = in.protectedText();
        item->ownerName = in.protectedText();
        item->machineName = in.protectedText();
        item->itemInterface = in.protectedText();
        if (version >= 1.3)
            item->MAC = in.protectedText();
        item->account = in.protectedText();
        item->password = in.protectedText();
        item->aliases = in.protectedText();
        item->devices = in.protectedText();
        document.items.append(item);

        const QByteArrayView separator = in.next();
        if (LineReader::is(separator, QLatin1StringView("---messages---")) || in.atEnd())
            return;
    }
}

void readMessages(LineReader &in, MapDocument &document)
{
    while (!in.atEnd()) {
        auto message = std::make_shared<messageTemplate>();
        message->id = in.protectedText();
        message->newMessage = in.flag(QLatin1StringView("true"));
        message->headers = tabsToCR(in.protectedText());
        message->contents = tabsToCR(in.protectedText());
        message->completedDate = in.protectedText();
        message->completedBy = in.protectedText();
        in.skip(); // the record's closing line is never looked at
        document.messages.append(message);
    }
}

// Completes an entry read from a map file: two fields for workstation and display types, four for
// network types, each missing field getting its own default.
QString completedEntry(const QString &part, bool network)
{
    QStringList fields = vantor::typeEntryFields(part);
    if (!network) {
        if (fields.size() < 2)
            fields.append(QString());
        return vantor::makeTypeEntry(fields);
    }
    static const QStringList defaults{QString(), QString(), QStringLiteral("180,180,180"),
                                      QStringLiteral("2")};
    while (fields.size() < 4)
        fields.append(defaults[fields.size()]);
    if (fields[3].isEmpty()) {
        fields = fields.mid(0, 3);
        fields.append(QStringLiteral("2"));
    }
    return vantor::makeTypeEntry(fields);
}

} // namespace

MapDocument MapReader::read(QByteArrayView data, QByteArrayView key)
{
    MapDocument document;
    LineReader in(data, key);
    readHeader(in, document);
    const double version = vantor::numericValue(document.version);
    readTypesAndDefault(in, document);
    readSoftware(in, document, version);
    readItems(in, document, version);
    readMessages(in, document);
    return document;
}

std::optional<QByteArray> MapReader::readBeforeMessages(QIODevice &device, qint64 limit)
{
    constexpr qint64 kBlock = 64 * 1024;
    QByteArray data;
    qsizetype lineStart = 0;
    // Whether the line from lineStart to end opens the messages; if so, data is cut after its line end.
    const auto opensMessages = [&](qsizetype end) {
        if (!LineReader::is(QByteArrayView(data).sliced(lineStart, end - lineStart),
                            QLatin1StringView("---messages---")))
            return false;
        data.truncate(std::min(end + 1, data.size()));
        return true;
    };
    for (;;) {
        const qsizetype before = data.size();
        if (before > limit)
            return std::nullopt;
        // One byte more than the limit at most, to tell a file that passes it from one that ends there.
        data.resize(before + qsizetype(std::min(kBlock, limit + 1 - before)));
        const qint64 got = device.read(data.data() + before, data.size() - before);
        if (got < 0)
            return std::nullopt;
        data.resize(before + got);
        if (got == 0) // the whole file, whatever its last line
            return data;
        // A CR LF split between two blocks reads as a line end and an empty line: neither opens the messages.
        const char *const bytes = data.constData();
        for (qsizetype i = before; i < data.size(); ++i) {
            if (bytes[i] != '\n' && bytes[i] != '\r')
                continue;
            if (opensMessages(i))
                return data;
            lineStart = i + 1;
        }
    }
}

bool MapReader::knowsVersion(QByteArrayView data)
{
    LineReader in(data, {});
    QByteArrayView line = in.next();
    if (LineReader::is(line, QLatin1StringView("page width-")))
        return true;

    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    qsizetype i = 0;
    const auto skip = [&](auto belongs) {
        const qsizetype from = i;
        while (i < line.size() && belongs(line[i]))
            ++i;
        return i > from;
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!skip(isDigit))
        return false;
    while (i < line.size() && line[i] == '.') {
        ++i;
        if (!skip(isDigit))
            return false;
    }
    if (skip(isLetter)) // a stage: "b3" of "2.0b3"
        skip(isDigit);
    // The first map version was 1.0: a smaller number is no version of a map.
    return i == line.size() && vantor::numericValue(QString::fromLatin1(line)) >= 1.0;
}

QStringList MapReader::mergeTypeList(const QStringList &list, const QString &fileLine, bool network)
{
    QStringList merged;
    for (const QString &entry : list)
        if (!vantor::typeEntryField(entry, vantor::typeScope).isEmpty())
            merged.append(entry);

    // Entries are compared with the list as it stands before any is added, never with one another:
    // two entries of the file with one name are both taken.
    QStringList taken;
    if (!fileLine.isEmpty()) {
        for (const QString &part : fileLine.split(u'\t')) {
            const QString name = vantor::typeEntryField(part, vantor::typeName);
            const bool known = std::any_of(merged.cbegin(), merged.cend(), [&](const QString &entry) {
                return vantor::sameText(vantor::typeEntryField(entry, vantor::typeName), name);
            });
            if (!known)
                taken.append(completedEntry(part, network));
        }
    }
    for (const QString &entry : taken)
        if (!vantor::typeEntryField(entry, vantor::typeName).isEmpty())
            merged.append(entry);
    // Ascending by the whole entry; capitals and small letters sort together.
    std::sort(merged.begin(), merged.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return merged;
}
