// Labels and their values on paper, in the map's font whatever it is: every value on the statistics page,
// the register's heading and the item sheets begins a blank after its label's last character, and no text
// on a line reaches into the next one.

#include "document/itemtemplate.h"
#include "document/labelplace.h"
#include "inventory/registerindex.h"
#include "printing/itemsheet.h"
#include "printing/registerprintout.h"
#include "printing/statsprintout.h"
#include "recordingsurface.h"

#include <gtest/gtest.h>

using namespace printing;

namespace
{

// A text drawn, as recorded.
struct Drawn {
    // Place and style as the surface recorded them; x and y are whole numbers because the call
    // text carries them as integers.
    int x = 0, y = 0, size = 0;
    bool bold = false;
    QString text;
};

// Keeps only the recorded calls that start with "text " and splits each into place, style and
// text, so a call such as "text 72,140 12b Total Systems:" gives x 72, y 140, size 12, bold, and
// the text "Total Systems:".
QList<Drawn> textsOf(const QStringList &calls)
{
    QList<Drawn> texts;
    for (const QString &call : calls) {
        if (!call.startsWith("text "))
            continue;
        Drawn drawn;
        // The style field is the third word; its leading digits are the size, and a "b" anywhere
        // in it marks bold.
        const QString place = call.section(' ', 1, 1), style = call.section(' ', 2, 2);
        drawn.x = place.section(',', 0, 0).toInt();
        drawn.y = place.section(',', 1, 1).toInt();
        qsizetype digits = 0;
        while (digits < style.size() && style.at(digits).isDigit())
            ++digits;
        drawn.size = style.left(digits).toInt();
        drawn.bold = style.contains('b');
        // Everything from the fourth word on is the text, so labels holding blanks stay whole.
        drawn.text = call.section(' ', 3);
        texts << drawn;
    }
    return texts;
}

// How wide text is on surface in the style it was drawn in.
double widthOf(RecordingSurface &surface, const Drawn &style, const QString &text)
{
    // Size and bold are set on every call, so the style left by an earlier measurement never
    // carries over.
    surface.setTextSize(style.size);
    surface.setBold(style.bold);
    return surface.textWidth(text);
}

// The fonts a map may name, measured as a printer measures them, and the surface's own fixed measures.
struct Font {
    // False leaves the surface with its own fixed measures; true has it measure the named font.
    const char *name;
    bool measured;
};
// Arial is the only entry measured by the surface's fixed measures; the other three are measured
// as the font.
const Font kFonts[] = {
    {"Arial", false}, {"DejaVu Sans", true}, {"DejaVu Sans Mono", true}, {"Liberation Serif", true}};

enum class Printout { stats, registerHeading, fullSheet, shortSheet };

// Each call prints into a fresh surface and returns only that printout's recorded calls, so the
// test prints anew for every label it checks.
QStringList print(Printout printout, const Font &font)
{
    RecordingSurface surface;
    surface.fontMeasures = font.measured;
    surface.setFontName(font.name);
    // Passed to printSheetBody only for the sheets; the other printouts leave it unused.
    RecordingSurface cutter; // the full sheet's measuring picture: the map's font at 8 points
    cutter.fontMeasures = font.measured;
    cutter.setFontName(font.name);
    cutter.setTextSize(8);
    itemTemplate item;
    item.itemID = 7;
    switch (printout) {
    // The three totals are the values the stats pairs below expect after the first three labels.
    case Printout::stats: {
        StatsPage page;
        page.fontName = font.name;
        page.totals[0] = "12";
        page.totals[1] = "1,500 MB";
        page.totals[2] = "350 MB";
        printStatsPage(surface, page);
        break;
    }
    case Printout::registerHeading:
        // No software and the default page range: only the register's heading is under test.
        printRegisterPages(surface, {}, PageRange(), font.name);
        break;
    case Printout::fullSheet:
    case Printout::shortSheet:
        item.itemType = printout == Printout::fullSheet ? "workstation" : "printer";
        item.workstationModel = "Tower";
        // "SN-" and 120 digits, long enough that the pairs below accept any text that begins
        // "SN-".
        item.systemSerialNumber = "SN-" + QString("0123456789").repeated(12);
        item.display = "17";
        item.displayModel = "Flat";
        item.displaySerialNumber = "D1";
        item.system = "Linux";
        item.ram = "512";
        item.vram = "64";
        item.storage = "1000";
        item.freeStorage = "250";
        item.dropNumber = "D12";
        item.ipAddress = "10.0.0.7";
        item.itemInterface = "Ethernet";
        item.MAC = "00:11:22:33:44:55";
        item.ownerName = "kim";
        item.machineName = "desk7";
        item.account = "kim@example.com";
        item.password = "secret";
        item.aliases = "k@example.com";
        item.workstationNotes = "Notes here";
        item.devices = "Mouse";
        // Set here so the body's text has a known size and bolding to start from.
        surface.setTextSize(13);
        surface.setBold(true);
        const QList<SoftwareRef> noSoftware;
        const RegisterIndex index(noSoftware, {}, RegisterIndex::Assignments::indexed);
        // The sheet type decides the layout: the workstation gives the full sheet's labels, the
        // printer the shorter set checked below.
        printSheetBody(surface, item, SheetPlace{365, 380, 540}, {noSoftware, index}, &cutter);
        break;
    }
    return surface.calls;
}

} // namespace

TEST(PrintedLabels, EachValueBeginsABlankAfterItsLabelInEveryFont)
{
    const struct {
        Printout printout;
        const char *label;
        // In the register heading a column's value is the next column's heading, so that pair
        // checks the gap between headings.
        const char *value; // the value's text as drawn, or its beginning and "*" where it may be cut
    } pairs[] = {
        {Printout::stats, "Total Systems:", "12"},
        {Printout::stats, "Total Storage Capacity:", "1,500 MB"},
        {Printout::stats, "Anticipated Storage Usage:", "350 MB"},
        {Printout::stats, "Systems Breakdown:", "#"},
        {Printout::stats, "Software Breakdown:", "#"},
        {Printout::stats, "Device Breakdown:", "User"},
        {Printout::registerHeading, "Software Title", "Ver."},
        {Printout::registerHeading, "Ver.", "Serial Number"},
        {Printout::registerHeading, "Serial Number", "Assigned User"},
        {Printout::fullSheet, "Item Type: ", "workstation"},
        {Printout::fullSheet, "Workstation Model: ", "Tower"},
        {Printout::fullSheet, "Workstation SN: ", "SN-*"},
        {Printout::fullSheet, "Display Size: ", "17"},
        {Printout::fullSheet, "Display Model: ", "Flat"},
        {Printout::fullSheet, "Display SN: ", "D1"},
        {Printout::fullSheet, "System: ", "Linux"},
        {Printout::fullSheet, "RAM: ", "512"},
        {Printout::fullSheet, "VRAM: ", "64"},
        {Printout::fullSheet, "Storage: ", "1000"},
        {Printout::fullSheet, "Storage Allowance: ", "250"},
        {Printout::fullSheet, "Drop Number: ", "D12"},
        {Printout::fullSheet, "IP Address: ", "10.0.0.7"},
        {Printout::fullSheet, "Interface Type: ", "Ethernet"},
        {Printout::fullSheet, "MAC Address: ", "00:11*"},
        {Printout::fullSheet, "Owner Name/Login: ", "kim"},
        {Printout::fullSheet, "Machine Name: ", "desk7"},
        {Printout::fullSheet, "Email Account: ", "kim@*"},
        {Printout::fullSheet, "Password: ", "secret"},
        {Printout::fullSheet, "Email Aliases: ", "k@*"},
        {Printout::fullSheet, "Notes: ", "Notes"},
        {Printout::fullSheet, "Devices: ", "Mouse"},
        {Printout::shortSheet, "Item Type: ", "printer"},
        {Printout::shortSheet, "Drop Number: ", "D12"},
        {Printout::shortSheet, "IP Address: ", "10.0.0.7"},
        {Printout::shortSheet, "Interface Type: ", "Ethernet"},
        {Printout::shortSheet, "MAC Address: ", "00:11*"},
        {Printout::shortSheet, "Machine Name: ", "desk7"},
        {Printout::shortSheet, "Owner Name/Login: ", "kim"},
        {Printout::shortSheet, "Password: ", "secret"},
        {Printout::shortSheet, "Serial Number: ", "SN-*"},
        {Printout::shortSheet, "Notes: ", "Notes"},
    };
    for (const Font &font : kFonts) {
        RecordingSurface measure;
        measure.fontMeasures = font.measured;
        measure.setFontName(font.name);
        for (const auto &pair : pairs) {
            // Names the font and label on any failure, since every pair runs once per font.
            SCOPED_TRACE(std::string(font.name) + ": " + pair.label);
            const QList<Drawn> texts = textsOf(print(pair.printout, font));
            // The first bold text equal to the label; a plain text of the same words is not taken
            // for it.
            const auto label = std::find_if(texts.begin(), texts.end(),
                                            [&](const Drawn &d) { return d.bold && d.text == pair.label; });
            ASSERT_NE(label, texts.end());
            const QString value = QString::fromUtf8(pair.value);
            // The value is on the label's baseline and to its right; with a trailing "*" only its
            // beginning must match, as the sheet may cut it to fit.
            const auto drawn = std::find_if(texts.begin(), texts.end(), [&](const Drawn &d) {
                return d.y == label->y && d.x > label->x &&
                       (value.endsWith('*') ? d.text.startsWith(value.chopped(1)) : d.text == value);
            });
            ASSERT_NE(drawn, texts.end());
            // The label's end is its x plus the width of labelInk of its text, in the label's own
            // size and bolding.
            const double end = label->x + widthOf(measure, *label, vantor::labelInk(label->text));
            // At least one blank, measured in the value's style, must lie between the label's end
            // and the value.
            EXPECT_GE(drawn->x, end + widthOf(measure, *drawn, " "))
                << drawn->text.toStdString() << " at " << drawn->x << ", label ends at " << end;
        }

        // On every line of every printout each text ends before the next one on the line begins.
        for (Printout printout :
             {Printout::stats, Printout::registerHeading, Printout::fullSheet, Printout::shortSheet}) {
            QList<Drawn> texts = textsOf(print(printout, font));
            // Ordering by row, then by x puts each line's texts side by side, left to right.
            std::sort(texts.begin(), texts.end(), [](const Drawn &a, const Drawn &b) {
                return std::pair(a.y, a.x) < std::pair(b.y, b.x);
            });
            for (qsizetype i = 1; i < texts.size(); ++i) {
                const Drawn &before = texts[i - 1], &after = texts[i];
                // Only neighbours on the same row can collide; the first text of a row has nothing
                // before it on that row.
                if (before.y != after.y)
                    continue;
                EXPECT_GE(after.x, before.x + widthOf(measure, before, vantor::labelInk(before.text)))
                    << font.name << ": " << before.text.toStdString() << " | " << after.text.toStdString();
            }
        }
    }
}
