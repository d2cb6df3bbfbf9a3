// The software information card's marks: the labels and rule alone, the selected row's values, and the
// upgrade path with its blocks, ticks and connector.

#include "inventory/softwarecard.h"
#include "registerfixture.h"

#include <gtest/gtest.h>

namespace
{

// A mark as one comparable line: "text:x,y[:b][:w125-198]:text" (wrap width, room's bottom) or
// "line:x,y-x2,y2".
QStringList lines(const QList<CardMark> &marks)
{
    QStringList out;
    for (const CardMark &m : marks) {
        if (m.kind == CardMark::Kind::line)
            out << QStringLiteral("line:%1,%2-%3,%4").arg(m.x).arg(m.y).arg(m.x2).arg(m.y2);
        else
            out << QStringLiteral("text:%1,%2%3%4:%5")
                       .arg(m.x)
                       .arg(m.y)
                       .arg(m.bold ? ":b" : "")
                       .arg(m.wrapWidth ? QStringLiteral(":w%1-%2").arg(m.wrapWidth).arg(m.roomBottom)
                                        : QString())
                       .arg(m.text);
    }
    return out;
}

// A font of fixed widths: every character perBold pixels wide in bold, perPlain in plain.
softwareCard::TextWidth fixedWidths(double perBold, double perPlain)
{
    return [=](const QString &text, bool bold) { return text.size() * (bold ? perBold : perPlain); };
}

const softwareCard::TextWidth kNarrow = fixedWidths(5, 4);

const QStringList kLabels{"text:0,20:b:Number of Licenses:",
                          "text:0,40:b:Manufacturer:",
                          "text:0,70:b:Support Number:",
                          "text:0,100:b:Support URL:",
                          "text:0,130:b:Notes:",
                          "text:0,210:b:Upgrade Path",
                          "line:0,213-145,213"};

TEST(SoftwareCard, WithoutASelectionOnlyTheLabelsAndTheRule)
{
    EXPECT_EQ(lines(softwareCard::marks({}, nullptr, 145, kNarrow)), kLabels);
}

TEST(SoftwareCard, TheUpgradePathShowsOlderVersionsGreatestTextFirst)
{
    const QList<SoftwareRef> entries{
        softwareEntry("Ledger", "10", "B", 3, "", "Ledger11C"),
        softwareEntry("Ledger", "9", "A", 0, "", "ledger11c"),
        softwareEntry("Ledger", "8", "Z", 1, "", "Ledger10B"),
        softwareEntry("Ledger", "", "", 1, "", ""), // current, and its key is empty: never a block
        fullEntry("Ledger", "11", "C", 2, "", "master"),
    };
    QStringList row(11, QString());
    row[0] = "Ledger";
    row[1] = "11";
    row[2] = "C";
    row[6] = "2";
    row[7] = "Acme";
    row[10] = "Keep the key";
    EXPECT_EQ(softwareCard::upgradePathTexts(entries, "Ledger11C"), QStringList({"10\tB\t3", "9\tA\t0"}));

    const QStringList expected = kLabels + QStringList{
                                               "text:100,20:2",
                                               "text:20,53:Acme",
                                               "text:20,83:",
                                               "text:20,113:",
                                               "text:20,143:w125-198:Keep the key",
                                               "line:0,226-6,226",
                                               "text:10,230:b:Version: ",
                                               "text:10,245:b:SN: ",
                                               "text:10,260:b:Licenses: ",
                                               "text:55,230:9",
                                               "text:30,245:A",
                                               "text:60,260:0",
                                               "line:0,286-6,286",
                                               "text:10,290:b:Version: ",
                                               "text:10,305:b:SN: ",
                                               "text:10,320:b:Licenses: ",
                                               "text:55,290:10",
                                               "text:30,305:B",
                                               "text:60,320:3",
                                               "line:0,213-0,286",
                                           };
    EXPECT_EQ(lines(softwareCard::marks(entries, &row, 145, kNarrow)), expected);

    // One older version: a block and no connector. The empty row key of an entry without title, version
    // and serial number finds no current entries.
    row[1] = "10";
    row[2] = "B";
    const QStringList one = lines(softwareCard::marks(entries, &row, 145, kNarrow));
    EXPECT_EQ(one.size(), kLabels.size() + 5 + 7);
    EXPECT_EQ(one.last(), "text:60,260:1");
    row[0] = row[1] = row[2] = QString();
    EXPECT_TRUE(softwareCard::upgradePathTexts(entries, "").isEmpty());
}

TEST(SoftwareCard, EachValueBeginsABlankAfterItsLabelWhateverTheFont)
{
    const QList<SoftwareRef> entries{softwareEntry("Ledger", "10.2", "B-1120", 3, "", "Ledger11C"),
                                     fullEntry("Ledger", "11", "C", 5, "", "master")};
    QStringList row(11, QString());
    row[0] = "Ledger";
    row[1] = "11";
    row[2] = "C";
    const struct {
        const char *font;
        softwareCard::TextWidth width;
        const char *count;
        QStringList values; // count, version, serial number and licences of the block: "x,y text"
    } cases[] = {
        // Labels that end before their values' places leave them there.
        {"narrow", kNarrow, "5", {"100,20 5", "55,230 10.2", "30,245 B-1120", "60,260 3"}},
        {"narrow", kNarrow, "Unlimited", {"100,20 Unlimited", "55,230 10.2", "30,245 B-1120", "60,260 3"}},
        // Wider labels push their values right: label end plus a blank.
        {"wide", fixedWidths(6, 5), "5", {"119,20 5", "63,230 10.2", "33,245 B-1120", "69,260 3"}},
        {"fractions", fixedWidths(5.6, 2.9), "5", {"110,20 5", "58,230 10.2", "30,245 B-1120", "64,260 3"}},
        // A count that no longer fits beside its label goes to the line below.
        {"wide",
         fixedWidths(6, 5),
         "Unlimited",
         {"20,31 Unlimited", "63,230 10.2", "33,245 B-1120", "69,260 3"}},
    };
    for (const auto &c : cases) {
        row[6] = c.count;
        const QList<CardMark> marks = softwareCard::marks(entries, &row, 145, c.width);
        QStringList values;
        for (const CardMark &m : marks)
            if (m.kind == CardMark::Kind::text && !m.bold && m.wrapWidth == 0 &&
                (m.y == 20 || m.y == 31 || m.y >= 230))
                values << QStringLiteral("%1,%2 %3").arg(m.x).arg(m.y).arg(m.text);
        EXPECT_EQ(values.join(" | ").toStdString(), c.values.join(" | ").toStdString())
            << c.font << " " << c.count;

        // No value on a label's line starts before the label's end and a blank.
        for (const CardMark &label : marks) {
            if (label.kind != CardMark::Kind::text || !label.bold)
                continue;
            const double end = label.x + c.width(label.text.trimmed(), true) + c.width(" ", false);
            for (const CardMark &value : marks) {
                if (value.kind != CardMark::Kind::text || value.bold || value.y != label.y ||
                    value.text.isEmpty())
                    continue;
                EXPECT_GE(value.x, end)
                    << c.font << ": " << label.text.toStdString() << " " << value.text.toStdString();
            }
        }
    }
}

} // namespace
