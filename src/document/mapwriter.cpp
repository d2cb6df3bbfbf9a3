/*
 * Builds a map file as bytes, one value per line, in a fixed order: the version line, the page
 * settings, font and unit, the mail account lines protected with key, seven view flags and the
 * background, the three type lists and the default item, one protected line per software entry,
 * the items, then the messages. LineWriter gathers every line into one buffer, reserved up front
 * from expectedSize, and take moves that buffer out once the last message is written.
 */
#include "document/mapwriter.h"

#include "document/appversion.h"
#include "document/protectedline.h"
#include "document/textrules.h"

namespace
{

class LineWriter
{
  public:
    explicit LineWriter(QByteArrayView key) : key_(key) {}

    // A plain line. Its value can never hold a line end: one would end the line early and shift every
    // line after it, so any line end is written as a blank.
    void plain(QStringView text)
    {
        // Only this line's bytes are scanned. CR and LF are single bytes in UTF-8 that no
        // multibyte sequence contains, so replacing them leaves the rest of the text intact.
        const qsizetype start = out_.size();
        out_.append(text.toUtf8());
        for (qsizetype i = start; i < out_.size(); ++i)
            if (out_[i] == '\n' || out_[i] == '\r')
                out_[i] = ' ';
        out_.append('\n');
    }
    void plain(QLatin1StringView text)
    {
        out_.append(text.data(), text.size());
        out_.append('\n');
    }
    void protect(QStringView text)
    {
        // Empty text appends nothing, so an empty value gives an empty line.
        vantor::appendProtectedText(out_, text, key_);
        out_.append('\n');
    }
    // A value whose line ends are CR: each is written as TAB.
    void protectLines(QStringView text)
    {
        // CR becomes TAB before enciphering, so a multi-line value stays on one line of the file.
        vantor::appendProtectedText(out_, text, key_, vantor::CarriageReturns::asTab);
        out_.append('\n');
    }
    void protectNumber(int value) { protect(QString::number(value)); }
    void flag(bool value, QLatin1StringView trueText, QLatin1StringView falseText)
    {
        plain(value ? trueText : falseText);
    }

    // Leaves the writer's buffer empty, so take is called once, after the last line.
    QByteArray take() { return std::move(out_); }
    void reserve(qsizetype size) { out_.reserve(size); }

  private:
    // Only a view: the caller's key bytes must outlive the writer, as write's parameter does.
    QByteArrayView key_;
    QByteArray out_;
};

// Room for the whole file, so that it is built without moving: a protected line is four thirds of
// its UTF-8, which is about as long as its text for the notes and mail that make up most of a map.
qsizetype expectedSize(const MapDocument &document)
{
    // The estimate only sizes the buffer and never limits it. For example, three software entries
    // give 4096 + 3 * 256 = 4864 before items.
    qsizetype size = 4096 + document.software.size() * 256;
    for (const ItemRef &item : document.items)
        size += 1024 + item->workstationNotes.size() * 4 / 3;
    for (const MessageRef &message : document.messages)
        size += 128 + (message->headers.size() + message->contents.size()) * 4 / 3;
    return size;
}

QString joinedIds(const QList<int> &ids)
{
    QString text;
    for (int id : ids) {
        if (!text.isEmpty())
            text += u',';
        text += QString::number(id);
    }
    return text;
}

} // namespace

QByteArray MapWriter::write(const MapDocument &document, QByteArrayView key)
{
    using L = QLatin1StringView;
    LineWriter out(key);
    out.reserve(expectedSize(document));

    out.plain(kAppShortVersion);
    out.plain(L("page width-"));
    out.plain(vantor::numberText(document.pageWidth));
    out.plain(L("page height-"));
    out.plain(vantor::numberText(document.pageHeight));
    out.plain(L("grid size-"));
    out.plain(vantor::numberText(document.gridSize));
    out.plain(L("document font-"));
    out.plain(document.font);
    out.plain(L("get email-"));
    out.flag(document.account.getMessages, L("true"), L("false"));
    out.plain(L("unit"));
    out.plain(document.unit);

    out.protect(u"pop server-");
    out.protect(document.account.server);
    out.protect(u"email login-");
    out.protect(document.account.login);
    out.protect(u"email password-");
    out.protect(document.account.password);
    out.protect(u"smtp server-");
    out.protect(document.account.smtp);
    out.protect(u"reply address-");
    out.protect(document.account.replyAddress);

    // With no view flags set, seven "False" lines are written, so the line count stays fixed.
    const std::array<bool, 7> flags = document.viewFlags.value_or(std::array<bool, 7>{});
    for (bool flag : flags)
        out.flag(flag, L("True"), L("False"));
    const QString background = document.background.value_or(QString());
    // An empty background gives an empty line either way, since protecting empty text writes
    // nothing.
    if (background.isEmpty())
        out.plain(L(""));
    else
        out.protect(background);

    out.plain(L("workstation types-"));
    out.protect(document.workstationTypes);
    out.plain(L("display types-"));
    out.protect(document.displayTypes);
    out.plain(L("network types-"));
    out.protect(document.networkTypes);
    out.plain(L("default item type-"));
    out.plain(document.defaultItem);

    for (const SoftwareRef &entry : document.software) {
        const QStringList fields{entry->title,        entry->version,    entry->serialnumber,
                                 entry->user,         entry->upgrade,    QString::number(entry->licenses),
                                 entry->manufacturer, entry->supportNum, entry->supportURL,
                                 entry->notes};
        // One line per entry, with its ten fields joined by TAB and licenses as a decimal number.
        out.protect(fields.join(u'\t'));
    }
    out.plain(L("items-"));

    for (qsizetype i = 0; i < document.items.size(); ++i) {
        const itemTemplate &item = *document.items[i];
        out.protectNumber(item.itemID);
        out.protect(item.itemTitle);
        out.protect(item.itemType);
        out.protect(item.itemLink);
        out.protect(item.itemIcon);
        // A printing item gets an empty line here rather than no line, which keeps every later
        // field on its line.
        out.flag(item.nonPrinting, L("non-printing"), L(""));
        out.protectNumber(item.itemXLoc);
        out.protectNumber(item.itemYLoc);
        // Parent ids are joined with commas, so {3, 7} gives "3,7" and an item with no parents
        // gives an empty line.
        out.protect(joinedIds(item.itemParent));
        out.protect(item.workstationModel);
        out.protectLines(item.workstationNotes);
        out.protect(item.systemSerialNumber);
        out.protect(item.system);
        out.protect(item.ram);
        out.protect(item.vram);
        out.protect(item.storage);
        out.protect(item.freeStorage);
        out.protect(item.display);
        out.protect(item.displayModel);
        out.protect(item.displaySerialNumber);
        out.protect(item.ipAddress);
        out.protect(item.dropNumber);
        out.protect(item.ownerName);
        out.protect(item.machineName);
        out.protect(item.itemInterface);
        out.protect(item.MAC);
        out.protect(item.account);
        out.protect(item.password);
        out.protect(item.aliases);
        out.protect(item.devices);
        // Each item ends with "-----", except the last, which ends with the line that opens the
        // messages.
        out.plain(i + 1 == document.items.size() ? L("---messages---") : L("-----"));
    }

    for (const MessageRef &message : document.messages) {
        out.protect(message->id);
        out.flag(message->newMessage, L("true"), L("false"));
        out.protectLines(message->headers);
        out.protectLines(message->contents);
        out.protect(message->completedDate);
        out.protect(message->completedBy);
        // Every message, including the last, ends with "-----".
        out.plain(L("-----"));
    }
    return out.take();
}
