// The map printout's pages on a recording surface: the map scaled to the page width, the page-break test
// before each sheet, the sheet header, the footer, and the page range.

#include "document/globalcode.h"
#include "document/softwaretemplate.h"
#include "document/typeentry.h"
#include "printing/mapprintout.h"
#include "qtprinters.h"
#include "recordingsurface.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace printing;

namespace
{

ItemRef addItem(const QString &kind, const QString &title, bool nonPrinting = false)
{
    auto item = std::make_shared<itemTemplate>();
    item->itemType = kind;
    item->itemTitle = title;
    item->nonPrinting = nonPrinting;
    globalCode::items.append(item);
    return item;
}

class PagesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        globalCode::resetDocument();
        cutter.setTextSize(8);
        printout.pageWidth = 540;
        printout.pageHeight = 720;
        printout.fontName = "Arial";
        printout.footerName = "office.vnt";
        printout.cutter = &cutter;
    }
    void TearDown() override { globalCode::resetDocument(); }

    void print(QSize map = QSize(600, 400)) { EXPECT_TRUE(printMapPages(surface, map, printout)); }

    // Each page begun, as "page number: the tops of its sheet headers".
    QStringList headers() const
    {
        QStringList pages;
        for (const QString &call : surface.calls) {
            if (call == "page")
                pages << QString::number(pages.size() + 1) + ":";
            else if (call.startsWith("frame 0,") && call.endsWith(",26,26@150,150,150"))
                pages.last() += " " + call.section(',', 1, 1);
        }
        return pages;
    }

    // The sheet titles of each page begun, and the footers drawn.
    QList<QStringList> titles(int *footers = nullptr) const
    {
        QList<QStringList> pages;
        int drawn = 0;
        for (const QString &call : surface.calls) {
            if (call == "page")
                pages.append(QStringList());
            else if (call.contains(" 13b "))
                pages.last() << call.section(' ', 3);
            else if (call.contains(" 6i "))
                ++drawn;
        }
        if (footers)
            *footers = drawn;
        return pages;
    }

    RecordingSurface surface;
    RecordingSurface cutter;
    MapPrintout printout;
};

} // namespace

TEST_F(PagesTest, AMapWithoutPrintableItemsIsTheMapItsFrameAndTheFooter)
{
    addItem("Link", "a");
    addItem("LINK", "b");
    addItem("workstation", "c", true);
    const QStringList mapPage = {"page", "map 600x400 0,0,540,360", "frame 0,0,539,360",
                                 "text 255,715 6i office.vnt"};
    print();
    EXPECT_EQ(surface.calls, mapPage);

    // The map alone, with printable items.
    surface.calls.clear();
    addItem("workstation", "d");
    printout.mapOnly = true;
    print();
    EXPECT_EQ(surface.calls, mapPage);

    // A map never saved has no footer text.
    surface.calls.clear();
    printout.footerName.clear();
    print();
    EXPECT_EQ(surface.calls, mapPage.mid(0, 3));
}

TEST_F(PagesTest, ASheetBeginsWithItsHeaderAndMovesToTheNextPageOnlyWhenTheTestSaysSo)
{
    addItem("workstation", "First");
    print();
    EXPECT_EQ(surface.calls.mid(3, 3),
              QStringList({"frame 0,365,26,26@150,150,150", "icon 0 5,370 0.5", "text 30,391 13b First"}));
    EXPECT_EQ(surface.calls.mid(6, 1), QStringList({"text 5,410 8b Item Type: "}));
    EXPECT_EQ(surface.calls.last(), "text 255,715 6i office.vnt");

    // The map's printed height sets where the sheets start. A sheet starts on the next page when the fixed
    // estimate, measured at 9 points before the first sheet and at 8 before every later one, does not fit,
    // or when its shortest form does not fit above the footer, whose top is at 709.
    addItem("other", "Second");
    const struct {
        const char *kinds;
        int mapHeight;
        QStringList pages;
    } cases[] = {
        // A full sheet is at least 14 * 10 + 36 points high: the room ends at 707.
        {"full", 346, {"1: 351 531"}},      // 707 == 531 + 176
        {"full", 347, {"1: 352", "2: 0"}},  // one point more
        {"full", 526, {"1: 531", "2: 0"}},  // the first sheet
        {"full", 527, {"1:", "2: 0 180"}},  // one point more
        {"full", 1000, {"1:", "2: 0 180"}}, // a map taller than the page
        // A short sheet is at least 8 * 10 + 36 high; the estimate decides.
        {"short", 435, {"1: 440 560"}},     // the second sheet's test: 710 == 560 + 14 * 10 + 10
        {"short", 436, {"1: 441", "2: 0"}}, // one point more
        {"short", 541, {"1: 546", "2: 0"}}, // the first sheet's test: 710 == 546 + 14 * 11 + 10
        {"short", 542, {"1:", "2: 0 120"}}, // one point more
    };
    for (const auto &c : cases) {
        const bool full = QByteArray(c.kinds) == "full";
        globalCode::items[0]->itemType = full ? "workstation" : "printer";
        globalCode::items[1]->itemType = full ? "other" : "network device";
        surface.calls.clear();
        print(QSize(540, c.mapHeight));
        EXPECT_EQ(headers(), c.pages) << c.kinds << " " << c.mapHeight;
    }
}

TEST_F(PagesTest, APageBreakEndsThePageWithItsFooter)
{
    addItem("workstation", "First");
    addItem("printer", "Second");
    print(QSize(540, 400));
    const int secondPage = int(surface.calls.lastIndexOf("page"));
    ASSERT_GT(secondPage, 0);
    EXPECT_EQ(surface.calls.at(secondPage - 1), "text 255,715 6i office.vnt");
    EXPECT_EQ(surface.calls.mid(secondPage + 1, 3),
              QStringList({"frame 0,0,26,26@150,150,150", "icon 1 5,5 0.5", "text 30,26 13b Second"}));
    EXPECT_EQ(surface.calls.last(), "text 255,715 6i office.vnt");
}

TEST_F(PagesTest, PagesOutsideTheRangeLeaveNothingOnTheOutput)
{
    for (int i = 1; i <= 12; ++i)
        addItem("workstation", QStringLiteral("t%1").arg(i));
    // Below the map one sheet fits, on the other pages three of 180 points each.
    const QStringList p1 = {"t1"}, p2 = {"t2", "t3", "t4"}, p3 = {"t5", "t6", "t7"}, p4 = {"t8", "t9", "t10"},
                      p5 = {"t11", "t12"};
    const struct {
        int from, to;
        QList<QStringList> pages;
        bool map;
    } cases[] = {
        {0, 0, {p1, p2, p3, p4, p5}, true}, // the dialog's "all pages"
        {1, 1, {p1}, true},
        {2, 2, {p2}, false},
        {2, 3, {p2, p3}, false},
        {4, 9, {p4, p5}, false},
        {6, 6, {}, false}, // starts after the last page
    };
    for (const auto &c : cases) {
        surface.calls.clear();
        printout.range = PageRange::fromDialog(c.from, c.to);
        print();
        int footers = 0;
        EXPECT_EQ(titles(&footers), c.pages) << c.from << "-" << c.to;
        EXPECT_EQ(footers, c.pages.size()) << c.from << "-" << c.to;
        EXPECT_EQ(surface.calls.contains("map 600x400 0,0,540,360"), c.map) << c.from << "-" << c.to;
        if (c.pages.isEmpty()) {
            EXPECT_TRUE(surface.calls.isEmpty());
        }
    }
}

TEST_F(PagesTest, AnOutputThatRefusesAPageEndsThePrintoutAsFailed)
{
    addItem("workstation", "First");
    surface.refusePages = true;
    EXPECT_FALSE(printMapPages(surface, QSize(600, 400), printout));
    EXPECT_TRUE(surface.calls.isEmpty());
}

namespace
{

// A drawing call of the recording, with the lowest and the rightmost point it marks on the paper.
struct Mark {
    QString call;
    int bottom = 0;
    int right = 0;
};

Mark markOf(const QString &call)
{
    const QStringList parts = call.split(' ');
    const QStringList at = parts.value(1).section('@', 0, 0).split(',');
    if (parts[0] == "text") {
        // A recorded letter is half the size wide, five eighths in bold, and reaches 2 points below the
        // baseline.
        const QString style = parts.value(2);
        const int size = style.section(QRegularExpression("[^0-9]"), 0, 0).toInt();
        const QString text = call.section(' ', 3);
        const double letter = size * (style.contains('b') ? 0.625 : 0.5);
        return {call, at[1].toInt() + 2, at[0].toInt() + int(std::ceil(text.size() * letter))};
    }
    if (parts[0] == "frame" || parts[0] == "map") {
        const QStringList rect = (parts[0] == "frame" ? parts[1] : parts[2]).section('@', 0, 0).split(',');
        return {call, rect[1].toInt() + rect[3].toInt(), rect[0].toInt() + rect[2].toInt()};
    }
    if (parts[0] == "icon") {
        const QStringList corner = parts[2].split(',');
        return {call, corner[1].toInt() + 16, corner[0].toInt() + 16};
    }
    return {call, 0, 0};
}

} // namespace

TEST_F(PagesTest, ASheetTooLongForItsPageGoesOnOverTheNextPagesUnderItsTitleAndAboveTheFooter)
{
    ItemRef item = addItem("workstation", "Big");
    item->itemID = 7;
    QStringList notes;
    for (int i = 1; i <= 2000; ++i)
        notes << QStringLiteral("n%1").arg(i);
    item->workstationNotes = notes.join(' ');
    item->devices = "Mouse\tScanner";
    QStringList software;
    for (int i = 1; i <= 60; ++i) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = QStringLiteral("App%1").arg(i);
        entry->version = "1.0";
        entry->serialnumber = QStringLiteral("S%1").arg(i);
        entry->user = "7";
        entry->licenses = 1;
        globalCode::softwareList.append(entry);
        software << entry->title << "1.0" << QStringLiteral("(S%1),").arg(i);
    }
    software.last().chop(1);
    addItem("printer", "After");
    print();

    // Pages as their drawing calls.
    QList<QStringList> pages;
    for (const QString &call : surface.calls)
        if (call == "page")
            pages.append(QStringList());
        else
            pages.last() << call;
    ASSERT_GE(pages.size(), 3);

    const QString footer = "text 255,715 6i office.vnt";
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // Every page ends with its footer, and nothing reaches below the footer's top (709) or past the
        // paper's right edge.
        EXPECT_EQ(pages[p].last(), footer) << p + 1;
        EXPECT_EQ(pages[p].count(footer), 1) << p + 1;
        for (const QString &call : pages[p]) {
            if (call == footer)
                continue;
            const Mark mark = markOf(call);
            EXPECT_LE(mark.bottom, 709) << "page " << p + 1 << ": " << call.toStdString();
            EXPECT_LE(mark.right, 540) << "page " << p + 1 << ": " << call.toStdString();
        }
    }
    // The sheet goes on at the top of the following pages under its header drawn again, its rows in columns
    // not repeated; the part of the sheet on each page it leaves has a frame of its own, down to the room's
    // bottom.
    const QStringList header = {"frame 0,0,26,26@150,150,150", "icon 0 5,5 0.5", "text 30,26 13b Big"};
    qsizetype continued = 0;
    for (qsizetype p = 1; p < pages.size(); ++p) {
        if (pages[p].mid(0, 3) != header)
            continue;
        ++continued;
        EXPECT_TRUE(pages[p - 1].contains(QStringLiteral("frame 0,%1,539,%2@150,150,150")
                                              .arg(p == 1 ? 365 : 0)
                                              .arg(p == 1 ? 707 - 365 : 707)))
            << p;
    }
    EXPECT_GE(continued, 2);
    EXPECT_EQ(surface.calls.filter("8b Item Type: ").size(), 2); // once for each of the two sheets

    // Nothing of the sheet is lost: the notes, the devices and the software are all there, in order.
    QStringList words;
    for (const QString &call : surface.calls)
        if (call.startsWith("text ") && call.section(' ', 2, 2) == "8")
            words << call.section(' ', 3);
    const auto inOrder = [&words](const QStringList &wanted) {
        qsizetype from = 0;
        for (const QString &word : wanted) {
            from = words.indexOf(word, from);
            if (from < 0)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(inOrder(notes));
    EXPECT_TRUE(inOrder({"Mouse,", "Scanner"}));
    EXPECT_TRUE(inOrder(software));
    EXPECT_EQ(words.size(), 1 + notes.size() + 2 + software.size() + 1); // the kinds and the rest, once
    // The next sheet follows on the page where the long one ends.
    EXPECT_TRUE(pages.last().join('\n').contains("13b After"));
}

TEST_F(PagesTest, ARangeThatEndsWithinASheetEndsThePrintoutThere)
{
    ItemRef item = addItem("workstation", "Big");
    QStringList notes;
    for (int i = 1; i <= 2000; ++i)
        notes << QStringLiteral("n%1").arg(i);
    item->workstationNotes = notes.join(' ');
    print();
    const QStringList all = surface.calls;
    const qsizetype pages = all.count("page");
    ASSERT_GE(pages, 3);

    // The second page alone: it begins with the sheet's header again and ends with its footer.
    surface.calls.clear();
    printout.range = PageRange::fromDialog(2, 2);
    print();
    const qsizetype second = all.indexOf("page", all.indexOf("page") + 1);
    const qsizetype third = all.indexOf("page", second + 1);
    EXPECT_EQ(surface.calls, all.mid(second, third - second));
    EXPECT_EQ(surface.calls.value(3), "text 30,26 13b Big");
    EXPECT_EQ(surface.calls.last(), "text 255,715 6i office.vnt");
}

namespace
{

// The software words of every full sheet as the item's Software page lists its software: each current
// register entry (its upgrade field empty or "master"), in register order, once for every use by the item:
// an unlimited entry once, a single licence once when its user field is the item's ID text exactly, a
// seat entry once for every seat (its user field split at the separator) that is; as "title version
// (serial)", the uses joined by ", ". Empty words are left out, as nothing is drawn for them.
QList<QStringList> expectedSoftwareWords()
{
    QList<QStringList> sheets;
    for (const ItemRef &item : std::as_const(globalCode::items)) {
        const bool full = item->itemType.compare("workstation", Qt::CaseInsensitive) == 0 ||
                          item->itemType.compare("other", Qt::CaseInsensitive) == 0;
        if (!full || item->nonPrinting)
            continue;
        QStringList listed;
        const QString id = QString::number(item->itemID);
        for (const SoftwareRef &entry : std::as_const(globalCode::softwareList)) {
            if (!entry ||
                !(entry->upgrade.isEmpty() || entry->upgrade.compare("master", Qt::CaseInsensitive) == 0))
                continue;
            const qsizetype uses = entry->licenses == 0 ? 1
                                   : entry->licenses < 2
                                       ? qsizetype(entry->user == id)
                                       : entry->user.split(vantor::kFieldSeparator).count(id);
            for (qsizetype n = 0; n < uses; ++n)
                listed << entry->title + " " + entry->version + " (" + entry->serialnumber + ")";
        }
        sheets << listed.join(", ").split(' ', Qt::SkipEmptyParts);
    }
    return sheets;
}

// The words drawn after each "Software: " label up to the next sheet, pages and headers between them
// left out.
QList<QStringList> printedSoftwareWords(const QStringList &calls)
{
    static const QRegularExpression plain("^text -?\\d+,-?\\d+ 8 (.*)$");
    QList<QStringList> sheets;
    bool inSoftware = false;
    for (const QString &call : calls) {
        if (call.endsWith(" 8b Item Type: ")) {
            inSoftware = false;
        } else if (call.endsWith(" 8b Software: ")) {
            inSoftware = true;
            sheets.append(QStringList());
        } else if (const QRegularExpressionMatch word = plain.match(call); inSoftware && word.hasMatch()) {
            sheets.last() << word.captured(1);
        }
    }
    return sheets;
}

} // namespace

TEST_F(PagesTest, EverySheetOfABigMapListsItsEntriesOfALargeRegisterInRegisterOrder)
{
    // Items of every kind, in any case, some not printed; some share an identifier, one is 0, one negative,
    // and some identifiers are never used, so that entries also name items that are gone.
    const char *const kinds[] = {"workstation", "other", "printer", "Workstation", "link", "OTHER", "router"};
    QList<int> ids;
    for (int i = 0; i < 240; ++i) {
        const ItemRef item = addItem(kinds[i % 7], QStringLiteral("Desk %1").arg(i), i % 23 == 5);
        item->itemID = i == 0 ? 0 : i == 1 ? -4 : i % 31 == 3 ? 3 * (i - 1) + 2 : 3 * i + 2;
        ids << item->itemID;
    }
    ids << 999 << 1000;

    // A register in every form a map file may give, assignments spread at random over the items.
    QRandomGenerator random(38);
    const QString &sep = vantor::kFieldSeparator;
    const auto anyId = [&] { return QString::number(ids[random.bounded(int(ids.size()))]); };
    QList<SoftwareRef> &entries = globalCode::softwareList;
    for (int k = 0; entries.size() < 2400; ++k) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = QStringLiteral("App%1").arg(k % 400);
        entry->version = k % 11 == 0 ? QString() : QStringLiteral("v%1").arg(k % 7);
        entry->serialnumber = QStringLiteral("S%1").arg(k);
        switch (random.bounded(10)) {
        case 0: // unlimited, with or without a user
            entry->licenses = 0;
            entry->user = random.bounded(2) ? QString() : anyId();
            break;
        case 1:
        case 2: { // seats, free or taken, an item perhaps in several
            entry->licenses = 2 + random.bounded(4);
            QStringList seats;
            for (int s = 0; s < entry->licenses; ++s)
                seats << (random.bounded(3) == 0 ? QString() : anyId());
            if (random.bounded(4) == 0)
                seats << seats.value(0); // more slots than seats
            entry->user = seats.join(sep);
            break;
        }
        case 3: { // a user field that only looks like an identifier
            const QString id = anyId();
            const QString near[] = {" " + id, id + " ", "0" + id, "+" + id, id + "<(*&^&*)", id + ".0"};
            entry->user = near[random.bounded(6)];
            break;
        }
        default: // a single licence, assigned or free
            entry->user = random.bounded(6) == 0 ? QString() : anyId();
        }
        // Older versions stand beside the entries that replaced them.
        if (k > 0 && random.bounded(5) == 0) {
            const SoftwareRef &newer = entries[random.bounded(int(entries.size()))];
            if (newer)
                entry->upgrade = newer->title.toUpper() + newer->version + newer->serialnumber;
        } else if (random.bounded(9) == 0) {
            entry->upgrade = random.bounded(2) ? "master" : "Master";
        }
        entries << entry;
        if (k % 97 == 0)
            entries << entry; // the same entry twice
        if (k % 151 == 7)
            entries << nullptr;
    }

    print();
    const QList<QStringList> expected = expectedSoftwareWords();
    const QList<QStringList> printed = printedSoftwareWords(surface.calls);
    ASSERT_EQ(printed.size(), expected.size());
    qsizetype listed = 0;
    for (qsizetype s = 0; s < expected.size(); ++s) {
        EXPECT_EQ(printed[s].join(' ').toStdString(), expected[s].join(' ').toStdString()) << "sheet " << s;
        listed += expected[s].size();
    }
    // The map is as big as meant: most full sheets list a good number of entries.
    EXPECT_GT(expected.size(), 100);
    EXPECT_GT(listed, 3 * 1000);
}

TEST_F(PagesTest, EachPrintoutListsTheRegisterAsItStandsWhenItIsMade)
{
    addItem("workstation", "Desk")->itemID = 7;
    auto entry = [](const QString &title, const QString &user) {
        auto made = std::make_shared<softwareTemplate>();
        made->title = title;
        made->version = "1";
        made->serialnumber = "S";
        made->user = user;
        return made;
    };
    // The software lines of the printout, sheet by sheet.
    const auto printed = [this] {
        surface.calls.clear();
        print();
        QStringList sheets;
        for (const QStringList &words : printedSoftwareWords(surface.calls))
            sheets << words.join(' ');
        return sheets.join(" | ").toStdString();
    };
    globalCode::softwareList = {entry("Ledger", "7"), entry("Mail", "8")};
    EXPECT_EQ(printed(), "Ledger 1 (S)");

    // Reassigned, added and removed between two printouts.
    globalCode::softwareList[0]->user = "8";
    globalCode::softwareList[1]->user = "7";
    globalCode::softwareList.append(entry("Editor", "9" + vantor::kFieldSeparator + "7"));
    globalCode::softwareList.last()->licenses = 2;
    EXPECT_EQ(printed(), "Mail 1 (S), Editor 1 (S)");
    globalCode::softwareList.removeAt(1);
    EXPECT_EQ(printed(), "Editor 1 (S)");
}
