// Any bytes must read as a map, and the map must survive its own round trip: what the writer makes of
// a read file is taken for a map and reads back to the same document, so writing it again gives the same
// bytes and no record appears, goes or grows on the way.

#include "document/mapfile.h"
#include "document/mapreader.h"
#include "document/mapwriter.h"
#include "document/protectedline.h"
#include "document/typeentry.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

QByteArray key;

[[noreturn]] void fail(const char *what, const QByteArray &detail = QByteArray())
{
    std::fprintf(stderr, "vantor_map_fuzz: %s\n%s\n", what, detail.constData());
    std::abort();
}

// The first line where two written files part, to make a report readable.
QByteArray firstDifference(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QByteArray l = i < left.size() ? left[i] : QByteArray("<none>");
        const QByteArray r = i < right.size() ? right[i] : QByteArray("<none>");
        if (l != r)
            return "line " + QByteArray::number(i + 1) + ": " + l.left(200) + " | " + r.left(200);
    }
    return QByteArray();
}

void checkRoundTrip(const MapDocument &first)
{
    const QByteArray written = MapWriter::write(first, key);
    if (!MapReader::knowsVersion(written))
        fail("a written map is not taken for a map", written.left(200));
    const MapDocument second = MapReader::read(written, key);
    const QByteArray rewritten = MapWriter::write(second, key);
    if (rewritten != written)
        fail("writing a written map again changed it", firstDifference(written, rewritten));
    if (second.items.size() != first.items.size())
        fail("the item count changed on the round trip",
             QByteArray::number(first.items.size()) + " -> " + QByteArray::number(second.items.size()));
    if (second.messages.size() != first.messages.size())
        fail("the message count changed on the round trip",
             QByteArray::number(first.messages.size()) + " -> " + QByteArray::number(second.messages.size()));
}

void mergeTypeLines(const MapDocument &document)
{
    const QString s = vantor::kFieldSeparator;
    // An application list as a map shown before leaves it: entries of the application and of that map.
    const QStringList plain{"iMac" + s + "global", "Before" + s, "PC" + s + "GLOBAL"};
    const QStringList network{"Ethernet" + s + "global" + s + "0,0,0" + s + "1",
                              "Before" + s + s + "1,2,3" + s + "2"};
    MapReader::mergeTypeList(plain, document.workstationTypes, false);
    MapReader::mergeTypeList(plain, document.displayTypes, false);
    MapReader::mergeTypeList(network, document.networkTypes, true);
}

void markRequests(const MapDocument &document)
{
    globalCode::items = document.items;
    mailMethods::messages = document.messages;
    globalCode::updateMessageFlags();
    globalCode::items.clear();
    mailMethods::messages.clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    key = globalCode::cipherKey();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const MapDocument document =
        MapReader::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), key);
    checkRoundTrip(document);
    mergeTypeLines(document);
    markRequests(document);
    return 0;
}
