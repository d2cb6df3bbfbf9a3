#include "document/itemtemplate.h"
#include "document/typeentry.h"
#include "inventory/registerindex.h"
#include "inventory/softwareregister.h"
#include "printing/itemsheet.h"
#include "printing/printsurface.h"
#include "printing/sheetpages.h"
#include "printing/textcutter.h"
#include "printing/wholepoints.h"

#include <QColor>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <functional>

namespace printing
{

namespace
{

// The line-break marker as a word of the notes, without its blanks.
const QString kBreakWord = vantor::kLineBreakMarker.trimmed();

// Draws a word wider than a line from x on, broken between its characters (grapheme clusters): each
// line takes as many characters as end within rightLimit, and at least one; the lines after the first
// begin at column. Returns the x after the word's last part and its blank; breaks counts the lines begun.
int drawBrokenWord(PrintSurface &surface, const QString &word, int x, int column, int rightLimit, int &breaks,
                   const std::function<int(int)> &baseline)
{
    QList<qsizetype> ends; // where each character ends
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary())
        ends.append(end);
    qsizetype from = 0;  // where the part for this line begins
    qsizetype first = 0; // its first character
    while (first < ends.size()) {
        const auto fits = [&](qsizetype last) {
            return x + whole(surface.textWidth(word.mid(from, ends[last] - from))) <= rightLimit;
        };
        // Gallop, then halve: a part takes a number of measures that grows with a line's length, never
        // with the word's.
        qsizetype good = first, step = 1;
        while (good + step < ends.size() && fits(good + step)) {
            good += step;
            step *= 2;
        }
        qsizetype bad = std::min(good + step, ends.size());
        while (bad - good > 1) {
            const qsizetype middle = good + (bad - good) / 2;
            (fits(middle) ? good : bad) = middle;
        }
        const QString part = word.mid(from, ends[good] - from);
        surface.drawText(x, baseline(breaks), part);
        from = ends[good];
        first = good + 1;
        if (first == ends.size())
            return x + whole(surface.textWidth(part + QLatin1Char(' ')));
        ++breaks;
        x = column;
    }
    return x;
}

// Draws text word by word from column on, on the page baselines that baseline gives for line 0, 1 and
// so on (asked for each part drawn), starting a new line where a word would end beyond rightLimit, and at
// each line-break word when breaksAtMarker. A word wider than a whole line is broken between its
// characters, so nothing passes the limit. Returns the lines begun after the first.
int wrapWords(PrintSurface &surface, const QString &text, int column, int rightLimit, bool breaksAtMarker,
              const std::function<int(int)> &baseline)
{
    int breaks = 0;
    int x = column;
    QString words = text;
    // Notes of older maps keep their line ends as they were typed; they end lines as the marker does.
    if (breaksAtMarker)
        words.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), vantor::kLineBreakMarker);
    for (const QString &word : words.split(QLatin1Char(' '))) {
        if (breaksAtMarker && word == kBreakWord) {
            ++breaks;
            x = column;
            continue;
        }
        const int width = whole(surface.textWidth(word));
        if (x + width > rightLimit) {
            ++breaks;
            x = column;
        }
        if (x + width > rightLimit) {
            x = drawBrokenWord(surface, word, x, column, rightLimit, breaks, baseline);
            continue;
        }
        surface.drawText(x, baseline(breaks), word);
        x += whole(surface.textWidth(word + QLatin1Char(' ')));
    }
    return breaks;
}

} // namespace

QString sheetSoftwareText(const itemTemplate &item, const SheetRegister &software)
{
    QStringList listed;
    for (int i : softwareRegister::itemSoftware(software.entries, softwareRegister::idText(item.itemID),
                                                &software.index)) {
        const softwareTemplate &entry = *software.entries.at(i);
        listed << entry.title + u' ' + entry.version + QStringLiteral(" (") + entry.serialnumber + u')';
    }
    return listed.join(QStringLiteral(", "));
}

int printSheetBlocks(PrintSurface &surface, const itemTemplate &item, const SheetPlace &place,
                     const SheetRegister &software)
{
    std::optional<SheetPages> endless;
    SheetPages &pages = sheetPages(surface, place, endless);
    const int rightLimit = place.pageWidth - 10;
    int y = place.bodyTop + 5;
    int rowsUsed = 0;

    // Each block: its label at the left on the first free row, its text wrapped from the column where the
    // widest label ends. Each line finds its page as it begins.
    auto block = [&](const QString &label, const QString &text, bool breaksAtMarker) {
        surface.setBold(true);
        const int h = surface.textHeight();
        surface.drawText(5, pages.line(y + 10 + (11 + rowsUsed) * h), label);
        const int column = valueX(surface, 5, QStringLiteral("Software: "), 0);
        surface.setBold(false);
        const int firstRow = 11 + rowsUsed;
        const int breaks = wrapWords(surface, text, column, rightLimit, breaksAtMarker, [&](int line) {
            return pages.line(y + 10 + (firstRow + line) * surface.textHeight());
        });
        rowsUsed += breaks + 1;
    };

    block(QStringLiteral("Notes: "), item.workstationNotes, true);
    y += 5;
    QString devices = item.devices;
    block(QStringLiteral("Devices: "), devices.replace(QLatin1Char('\t'), QStringLiteral(", ")), false);
    y += 5;
    block(QStringLiteral("Software: "), sheetSoftwareText(item, software), false);

    y -= 15;
    const int h = surface.textHeight();
    pages.frame((11 + rowsUsed) * h + 36);
    return pages.pageY(y + 10 + (11 + rowsUsed) * h + 10 + 5);
}

int printShortSheet(PrintSurface &surface, const itemTemplate &item, const SheetPlace &place)
{
    struct NetworkRow {
        const char *label;
        QString itemTemplate::*field;
    };
    static const NetworkRow kNetworkRows[] = {
        {"Drop Number: ", &itemTemplate::dropNumber},
        {"IP Address: ", &itemTemplate::ipAddress},
        {"Interface Type: ", &itemTemplate::itemInterface},
        {"MAC Address: ", &itemTemplate::MAC},
        {"Machine Name: ", &itemTemplate::machineName},
        {"Owner Name/Login: ", &itemTemplate::ownerName},
        {"Password: ", &itemTemplate::password},
    };
    constexpr int kNetworkX = 395;
    constexpr int kNotesLimit = 375;
    constexpr int kLeftValuesLimit = 385;
    std::optional<SheetPages> endless;
    SheetPages &pages = sheetPages(surface, place, endless);
    // Row n in sheet y; the page y of a row of the columns, which stand on one page.
    auto sheetRow = [&](int n) { return place.bodyTop + 10 + n * surface.textHeight(); };
    auto row = [&](int n) { return pages.pageY(sheetRow(n)); };

    for (int i = 0; i < 7; ++i)
        surface.drawText(kNetworkX, row(2 + i), QString::fromUtf8(kNetworkRows[i].label));

    // The values of the left column stop a blank short of the network column, those of the network column
    // at the paper's edge, cut as the full sheet cuts its columns' values: nothing is drawn over the
    // network column's labels or off the paper. Measured plain, as the values are drawn.
    surface.setBold(false);
    const int leftEnd = whole(kNetworkX - surface.textWidth(QStringLiteral(" ")));
    surface.setBold(true);
    const auto leftValue = [&](int x, const QString &value) {
        return trimStringWithin(value, kLeftValuesLimit - x, &surface, surface, x, leftEnd);
    };
    const int kindX = valueX(surface, 5, QStringLiteral("Item Type: "), 5);
    surface.setBold(false);
    surface.drawText(kindX, row(2), leftValue(kindX, item.itemType));

    for (int i = 0; i < 7; ++i) {
        surface.setBold(true);
        const int x = valueX(surface, kNetworkX, QString::fromUtf8(kNetworkRows[i].label), 0);
        surface.setBold(false);
        surface.drawText(x, row(2 + i),
                         trimStringWithin(item.*kNetworkRows[i].field, surface.width() - x - 5, &surface,
                                          surface, x, surface.width()));
    }

    auto labelled = [&](int n, const QString &label) {
        surface.setBold(true);
        surface.drawText(5, row(n), label);
        const int x = valueX(surface, 5, label, 5);
        surface.setBold(false);
        return x;
    };
    const int serialX = labelled(3, QStringLiteral("Serial Number: "));
    surface.drawText(serialX, row(3), leftValue(serialX, item.systemSerialNumber));

    const int notesX = labelled(4, QStringLiteral("Notes: "));
    const int lines = wrapWords(surface, item.workstationNotes, notesX, kNotesLimit, true,
                                [&](int line) { return pages.line(sheetRow(4 + line)); }) +
                      1;

    const int h = surface.textHeight();
    pages.frame(std::max(h * (lines + 2), h * 8) + 36);
    return pages.pageY(place.bodyTop + 25 + h * (lines + 7));
}

} // namespace printing
