// The Print command on the Software and Statistics tabs of the real main window: the register and the
// statistics page written to PDF files through a scripted print dialog and read back with poppler's
// tools, and the Software tab's list left as the user had it.

#include "inventory/registerindex.h"
#include "inventory/registerrows.h"
#include "mainwndfixture.h"
#include "popplertools.h"
#include "printing/ui/printdialog.h"
#include "softwareentry.h"
#include "strings/localization.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>

namespace
{

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Everything the user sees of the register list and may have changed: rows, open folders, selection,
// scrolling.
QStringList listState(ListBox *list)
{
    QStringList state;
    for (int row = 0; list->itemAtRow(row); ++row) {
        const QTreeWidgetItem *item = list->itemAtRow(row);
        state << QStringList{item->text(0), item->text(2), item->text(3), list->isRowOpen(item) ? "open" : "",
                             item->isSelected() ? "selected" : ""}
                     .join('|');
    }
    state << QStringLiteral("current %1").arg(list->rowOf(list->currentItem()));
    state << QStringLiteral("scroll %1").arg(list->verticalScrollBar()->value());
    return state;
}

class PrintTabsTest : public MainWndTest
{
  protected:
    void SetUp() override
    {
        MainWndTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("office.pdf");
        globalCode::gSaveLocation = folder.filePath("office.vnt");
        globalCode::gUseFont = "Liberation Sans";
        // A dozen items: eight systems with models, storage and devices, and four other kinds.
        const char *kinds[] = {"workstation", "other", "workstation", "printer"};
        for (int i = 1; i <= 12; ++i) {
            auto item = std::make_shared<itemTemplate>();
            item->itemID = 100 + i;
            item->itemType = kinds[i % 4];
            item->itemTitle = "Item" + two(i);
            item->workstationModel = i % 3 ? "Tower" : "Mini";
            item->storage = QString::number(i * 1000);
            item->freeStorage = QString::number(i * 100);
            item->devices = i % 4 == 1 ? "Scanner\tMouse" + two(i) : QString();
            globalCode::items.append(item);
        }
        w = mainWnd::instance();
        list = w->softwareMasterLst();
    }

    // A register of sixty entries: fifty single licences, five of three seats, three unlimited licences
    // of nobody and two held by an item.
    void fillRegister()
    {
        QList<SoftwareRef> &entries = globalCode::softwareList;
        for (int i = 1; i <= 50; ++i)
            entries << softwareEntry("Title" + two(i), "v" + QString::number(i % 7), "SN" + two(i), 1,
                                     i % 5 ? QString::number(100 + i % 12 + 1) : QString());
        for (int i = 1; i <= 5; ++i)
            entries << softwareEntry("Seats" + QString::number(i), "2", "SEAT" + QString::number(i), 3,
                                     QStringList({"101", "", "112"}).join(vantor::kFieldSeparator));
        for (int i = 1; i <= 3; ++i)
            entries << softwareEntry("SiteWide" + QString::number(i), "9", "SW", 0, "");
        for (int i = 1; i <= 2; ++i)
            entries << softwareEntry("Assigned" + QString::number(i), "9", "AS", 0, "105");
        ASSERT_EQ(entries.size(), 60);
    }

    // The print dialog answered with a PDF file at path and, unless 0, a page range.
    void printToPdf(int from = 0, int to = 0, const QString &path = QString())
    {
        const QString file = path.isEmpty() ? pdf : path;
        ui.printDialogAnswer = [file, from, to](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPrintRange(from ? QPrinter::PageRange : QPrinter::AllPages);
            printer.setFromTo(from, to);
            return true;
        };
    }

    QStringList pageTexts() const
    {
        QStringList texts;
        for (int page = 1, pages = pdfPageCount(pdf); page <= pages; ++page)
            texts << pdfPageText(pdf, page);
        return texts;
    }

    QTemporaryDir folder;
    QString pdf;
    mainWnd *w = nullptr;
    ListBox *list = nullptr;
};

} // namespace

TEST_F(PrintTabsTest, TheRegisterPrintsEveryLicenceAndSeatUnderTheHeadingOfEachPage)
{
    fillRegister();
    w->infoTabs()->setValue(2);
    globalCode::gDocumentChanged = false;
    printToPdf();
    w->_FilePrint_Action();
    EXPECT_EQ(ui.calls, QStringList({"showPrintDialog"}));
    EXPECT_FALSE(globalCode::gDocumentChanged);

    const QStringList texts = pageTexts();
    ASSERT_GE(texts.size(), 2);
    for (const QString &text : texts)
        for (const char *heading : {"Software Title", "Ver.", "Serial Number", "Assigned User"})
            EXPECT_TRUE(text.contains(heading)) << heading;
    const QString all = texts.join('\n');
    const auto count = [&all](const QString &word) {
        return all.count(QRegularExpression("(?<!\\w)" + QRegularExpression::escape(word) + "(?!\\w)"));
    };
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(count("Title" + two(i)), 1) << i;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(count("Seats" + QString::number(i)), 3) << i; // three seats and no folder line
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(count(QStringLiteral("SEAT%1 (%2)").arg(i).arg(seat)), 1) << i << " " << seat;
    }
    EXPECT_EQ(count("Assigned1") + count("Assigned2"), 2);
    EXPECT_EQ(count("SiteWide1") + count("SiteWide2") + count("SiteWide3") + count("Unlimited"), 0);
    // Item12 holds seat 3 of every seat entry and the singles 11, 23 and 47 (35 is nobody's); Item05 the
    // two unlimited licences and the singles 4, 16 and 28.
    EXPECT_EQ(count("Item12"), 5 + 3);
    EXPECT_EQ(count("Item05"), 2 + 3);

    // Every page renders.
    runPoppler("pdftoppm", {"-r", "40", "-png", pdf, folder.filePath("page")});
    EXPECT_EQ(QDir(folder.path()).entryList({"page*.png"}).size(), texts.size());
}

TEST_F(PrintTabsTest, TheRegisterPrintsInTheOrderTheListIsSortedIn)
{
    fillRegister();
    // Titles that character codes and a desktop's collation order apart.
    for (const char *title : {"alpha", "Zulu", "beta", "Omega", "delta"})
        globalCode::softwareList << softwareEntry(title, "1", "sn", 1, "");
    w->infoTabs()->setValue(2);
    // One folder stays open, so the sorts order its seats too.
    const QList<QTreeWidgetItem *> open = list->findItems("Seats3", Qt::MatchExactly);
    ASSERT_EQ(open.size(), 1);
    list->setRowOpen(open.first(), true);
    // The lines as the list shows them with every folder open: each row without a badge, its cells
    // 0 to 3 as the printout shows them.
    const auto line = [](const QStringList &cells) {
        QStringList shown = cells.mid(0, 4);
        shown[0] = shown[0].trimmed();
        shown.removeAll(QString());
        return shown.join(' ');
    };
    const auto listedLines = [this, &line] {
        QList<QTreeWidgetItem *> opened;
        for (int row = list->topLevelItemCount() - 1; row >= 0; --row)
            if (!list->isRowOpen(list->topLevelItem(row))) {
                opened << list->topLevelItem(row);
                list->setRowOpen(opened.last(), true);
            }
        QStringList lines;
        for (int row = 0; list->itemAtRow(row); ++row) {
            const QTreeWidgetItem *shown = list->itemAtRow(row);
            if (shown->icon(0).isNull())
                lines << line({shown->text(0), shown->text(1), shown->text(2), shown->text(3)});
        }
        for (QTreeWidgetItem *folder : opened)
            list->setRowOpen(folder, false);
        return lines;
    };
    // The lines of the printout, from its text laid out line by line, blanks between words made one.
    const auto printedLines = [this] {
        QFile::remove(pdf);
        printToPdf();
        w->_FilePrint_Action();
        const QString text = runPoppler("pdftotext", {"-layout", pdf, "-"});
        QStringList lines;
        for (const QString &printed : text.split('\n')) {
            const QString words = printed.simplified();
            if (!words.isEmpty() && !words.startsWith("Software Title"))
                lines << words;
        }
        return lines;
    };
    EXPECT_EQ(printedLines().join('\n').toStdString(), listedLines().join('\n').toStdString());
    // Sorted by one heading after another; the list sorts the open folder's seats with its rows.
    for (int column : {3, 3, 1, 2, 0, 0, 1}) {
        list->sortByHeading(column);
        EXPECT_EQ(printedLines().join('\n').toStdString(), listedLines().join('\n').toStdString()) << column;
    }
    ASSERT_TRUE(list->isRowOpen(open.first()));
    ASSERT_EQ(open.first()->childCount(), 3);
}

TEST_F(PrintTabsTest, PrintingTheRegisterLeavesTheListAsTheUserHadIt)
{
    fillRegister();
    w->infoTabs()->setValue(2);
    w->resize(900, 500);
    w->show();
    // One folder open, a seat row selected, the list scrolled.
    const QList<QTreeWidgetItem *> found = list->findItems("Seats3", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const int folderRow = list->indexOfTopLevelItem(found.first());
    list->setRowOpen(list->topLevelItem(folderRow), true);
    list->setCurrentItem(list->topLevelItem(folderRow)->child(1));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    const QStringList before = listState(list);
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(before.contains("   Seats3|SEAT3 (2)|||selected"));

    printToPdf();
    w->_FilePrint_Action();
    EXPECT_GE(pdfPageCount(pdf), 2);
    EXPECT_EQ(listState(list), before);

    // Cancelled.
    ui.printDialogAnswer = nullptr;
    w->_FilePrint_Action();
    EXPECT_EQ(listState(list), before);

    // A page range.
    QFile::remove(pdf);
    printToPdf(2, 2);
    w->_FilePrint_Action();
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(listState(list), before);
    w->hide();
}

TEST_F(PrintTabsTest, ARegisterPageRangeLeavesNothingOfTheOtherPagesInTheFile)
{
    fillRegister();
    w->infoTabs()->setValue(2);
    printToPdf();
    w->_FilePrint_Action();
    const QStringList all = pageTexts();
    ASSERT_GE(all.size(), 2);

    QFile::remove(pdf);
    printToPdf(2, 2);
    w->_FilePrint_Action();
    const QStringList printed = pageTexts();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first(), all[1]);
    for (const QString &word : all[0].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (word.contains(QRegularExpression("^(Title|SN)\\d\\d$"))) {
            EXPECT_FALSE(printed.first().contains(word)) << word.toStdString();
        }

    // A range after the last page prints nothing.
    QFile::remove(pdf);
    printToPdf(all.size() + 1, all.size() + 2);
    w->_FilePrint_Action();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTabsTest, TheStatisticsPageOfADozenItemsPrintsOnOnePage)
{
    globalCode::softwareList << softwareEntry("Ledger", "1", "L", 5, "")
                             << softwareEntry("Site", "1", "S", 0, "");
    globalCode::items.first()->workstationModel = "An Extraordinarily Long Name For A Workstation Model";
    w->infoTabs()->setValue(3);
    w->chartPop()->setCurrentIndex(1); // the systems chart
    globalCode::gDocumentChanged = false;
    printToPdf(2, 3); // one page whatever the range
    w->_FilePrint_Action();
    EXPECT_EQ(ui.calls, QStringList({"showPrintDialog"}));
    EXPECT_FALSE(globalCode::gDocumentChanged);
    const QStringList texts = pageTexts();
    ASSERT_EQ(texts.size(), 1);
    const QString &page = texts.first();
    for (const QString &expected :
         {QString(R"(Statistics for: "office.vnt")"), localization::kMainStatsStatic01(),
          localization::kMainStatsStatic02(), localization::kMainStatsStatic03(), QString("9"),
          w->statsFld(1)->text(), w->statsFld(2)->text(), localization::kMainStatsStatic04(),
          localization::kMainStatsStatic05(), localization::kMainStatsStatic06(),
          localization::kMainStatsStatic08(), QString("Tower"), QString("Mini"), QString("Ledger"),
          QString("Site"), QString("Scanner"), QString("Mouse09"), QString("Item09")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString();

    // A model wider than its column is squeezed into its 150 points, on one line.
    const QPointF origin = globalCode::gPageSetup->pageLayout().paintRect(QPageLayout::Point).topLeft();
    const QString boxes = runPoppler("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QList<double> left, right, top;
    for (const QRegularExpressionMatch &m : word.globalMatch(boxes))
        if (QStringList({"Extraordinarily", "Workstation", "Model"}).contains(m.captured(4)) &&
            m.captured(2).toDouble() > origin.y() + 100) {
            left << m.captured(1).toDouble();
            top << m.captured(2).toDouble();
            right << m.captured(3).toDouble();
        }
    ASSERT_EQ(left.size(), 3);
    EXPECT_GE(*std::min_element(left.begin(), left.end()), origin.x() + 10 - 0.5);
    EXPECT_LE(*std::max_element(right.begin(), right.end()), origin.x() + 160 + 0.5);
    EXPECT_EQ(top[0], top[2]);
}

namespace
{

// A word of a page's text as pdftotext -bbox reports it, its box in points.
struct Word {
    QRectF box;
    QString text;
};

QList<Word> pdfWords(const QString &pdf)
{
    const QString boxes = runPoppler("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> words;
    for (const QRegularExpressionMatch &m : word.globalMatch(boxes))
        words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      m.captured(5)});
    return words;
}

} // namespace

// Full lists, whichever chart the tab shows: with the Systems or the Software chart chosen, 44 models, 44
// software titles and 44 devices print all their rows at baseline 120 + 14 × i of the printable area, every
// word within it, on A4 and on Letter with the page setup's default margins; the page has no pie and no
// legend: no share, nothing in colour, nothing beside the totals box.
TEST_F(PrintTabsTest, TheStatisticsPageKeepsEveryListsFortyFourRowsWhicheverChartTheTabShows)
{
    while (globalCode::items.size() < 44) {
        auto item = std::make_shared<itemTemplate>(*globalCode::items.first());
        item->itemID = 101 + int(globalCode::items.size());
        globalCode::items.append(item);
    }
    for (int i = 0; i < 44; ++i) {
        const ItemRef &item = globalCode::items[i];
        item->itemType = "workstation";
        item->itemTitle = "Item" + two(i + 1);
        item->workstationModel = "Model" + two(i + 1);
        item->devices = "Device" + two(i + 1);
        globalCode::softwareList << softwareEntry("Title" + two(i + 1), "1", "T", 1, "");
    }
    const struct {
        QPageSize::PageSizeId id;
        const char *name; // as pdfinfo names the paper
    } papers[] = {{QPageSize::A4, "(A4)"}, {QPageSize::Letter, "(letter)"}};
    for (const auto &paper : papers)
        for (const int chart : {1, 2}) { // the Systems and the Software chart
            SCOPED_TRACE(QStringLiteral("%1, chart %2").arg(paper.name).arg(chart).toStdString());
            printing::keptPageSetup().setPageSize(QPageSize(paper.id));
            w->infoTabs()->setValue(0);
            w->infoTabs()->setValue(3);
            w->chartPop()->setCurrentIndex(chart);
            QFile::remove(pdf);
            printToPdf();
            w->_FilePrint_Action();
            ASSERT_TRUE(QFile::exists(pdf));
            EXPECT_EQ(pdfPageCount(pdf), 1);
            EXPECT_TRUE(runPoppler("pdfinfo", {pdf}).contains(paper.name));
            const QRectF printable = printing::keptPageSetup().pageLayout().paintRect(QPageLayout::Point);

            // The number of systems is the first total, plain 10-point text at baseline 40: where its box
            // ends is where every plain 10-point word's box ends below its baseline.
            const QList<Word> words = pdfWords(pdf);
            const auto systems =
                std::find_if(words.begin(), words.end(), [](const Word &w) { return w.text == "44"; });
            ASSERT_NE(systems, words.end());
            const double below = systems->box.bottom() - (printable.top() + 40);
            for (const char *list : {"Model", "Title", "Device"}) {
                QMap<int, double> baselines;
                const QRegularExpression cell(QStringLiteral("^%1(\\d\\d)$").arg(list));
                for (const Word &word : words)
                    if (const QRegularExpressionMatch m = cell.match(word.text); m.hasMatch())
                        baselines[m.captured(1).toInt() - 1] = word.box.bottom() - below - printable.top();
                ASSERT_EQ(baselines.size(), 44) << list;
                for (int i = 0; i < 44; ++i)
                    EXPECT_NEAR(baselines.value(i), 120 + 14 * i, 0.05) << list << " row " << i;
            }
            for (const Word &word : words) {
                EXPECT_TRUE(printable.contains(word.box)) << word.text.toStdString();
                // A legend's share, or its label: a model or title and a colon.
                const bool legend =
                    word.text.endsWith('%') ||
                    (word.text.endsWith(':') && word.text.contains(QRegularExpression("\\d")));
                EXPECT_FALSE(legend) << word.text.toStdString();
            }

            runPoppler("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, folder.filePath("stats")});
            const QImage page(folder.filePath("stats.png"));
            ASSERT_FALSE(page.isNull());
            constexpr double kScale = 300 / 72.0;
            int coloured = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const QColor c = page.pixelColor(x, y);
                    coloured +=
                        std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
                        24;
                }
            EXPECT_EQ(coloured, 0);
            const QRectF beside(printable.left() + 360, printable.top() + 25, printable.width() - 360, 56);
            const QRect besidePixels = QRectF(beside.topLeft() * kScale, beside.size() * kScale)
                                           .toAlignedRect()
                                           .intersected(page.rect());
            int inked = 0;
            for (int y = besidePixels.top(); y <= besidePixels.bottom(); ++y)
                for (int x = besidePixels.left(); x <= besidePixels.right(); ++x)
                    inked += qGray(page.pixel(x, y)) < 250;
            EXPECT_EQ(inked, 0);
        }
}

TEST_F(PrintTabsTest, ACancelledOrFailedPrintOfEitherTabWritesNothing)
{
    fillRegister();
    for (int tab : {2, 3}) {
        w->infoTabs()->setValue(tab);
        globalCode::gDocumentChanged = false;
        ui.calls.clear();
        ui.printDialogAnswer = nullptr;
        w->_FilePrint_Action();
        EXPECT_EQ(ui.calls, QStringList({"showPrintDialog"})) << tab;
        EXPECT_FALSE(QFile::exists(pdf)) << tab;

        // A file that cannot be written is reported, not passed over, with its name and the reason.
        ui.calls.clear();
        printToPdf(0, 0, folder.filePath("missing/office.pdf"));
        w->_FilePrint_Action();
        EXPECT_EQ(ui.calls, QStringList({"showPrintDialog",
                                         "messageBox:" + localization::kDialogMsg09() + "|" +
                                             QDir::toNativeSeparators(folder.filePath("missing/office.pdf")) +
                                             ": " + qt_error_string(ENOENT)}))
            << tab;
        EXPECT_FALSE(globalCode::gDocumentChanged) << tab;
    }
}
