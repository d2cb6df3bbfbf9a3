// Prints the items of a map file as the program reads them, one line each: the title, the System/Version
// and the notes, TAB between them, each line end or line-break mark in the notes shown as "|". The checks
// of the real program read what it saved with it.

#include "document/mapreader.h"
#include "document/protectedline.h"
#include "document/typeentry.h"

#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MAP_FILE\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const MapDocument document = MapReader::read(file.readAll(), globalCode::cipherKey());
    for (const ItemRef &item : document.items) {
        QString notes = item->workstationNotes;
        notes.replace(vantor::kLineBreakMarker, QStringLiteral("|"));
        notes.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
        notes.replace(u'\r', u'|');
        notes.replace(u'\n', u'|');
        const QString line = item->itemTitle + u'\t' + item->system + u'\t' + notes + u'\n';
        std::fputs(line.toUtf8().constData(), stdout);
    }
    return 0;
}
