// The Print command on the Software and Statistics tabs of the real main window: the register and the
// statistics page written to PDF files through a scripted print dialog and read back with poppler's
// tools, and the Software tab's list left as the user had it.

#include "document/randomsource.h"
#include "inventory/registerindex.h"
#include "inventory/registerrows.h"
#include "mainwndfixture.h"
#include "popplertools.h"
#include "printing/statsprintout.h"
#include "softwareentry.h"
#include "statistics/statschart.h"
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
#include <cmath>
#include <vector>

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
    globalCode::softwareList << softwareEntry("alpha", "1", "sn", 1, "")
                             << softwareEntry("Zulu", "1", "SN", 1, "");
    w->infoTabs()->setValue(2);
    // The titles as the list shows them with every folder open, a seat row for each of its seats.
    const auto listedTitles = [this] {
        QStringList titles;
        for (int row = list->topLevelItemCount() - 1; row >= 0; --row)
            list->setRowOpen(list->topLevelItem(row), true);
        for (int row = 0; list->itemAtRow(row); ++row)
            if (list->itemAtRow(row)->icon(0).isNull())
                titles << list->itemAtRow(row)->text(0).trimmed();
        for (int row = list->topLevelItemCount() - 1; row >= 0; --row)
            list->setRowOpen(list->topLevelItem(row), false);
        return titles;
    };
    // The titles as the printout shows them, from its text laid out line by line.
    const auto printedTitles = [this] {
        QFile::remove(pdf);
        printToPdf();
        w->_FilePrint_Action();
        const QString text = runPoppler("pdftotext", {"-layout", pdf, "-"});
        QStringList titles;
        for (const QString &line : text.split('\n')) {
            const QString title = line.trimmed().section(' ', 0, 0);
            if (!title.isEmpty() && !line.trimmed().startsWith("Software Title"))
                titles << title;
        }
        return titles;
    };
    EXPECT_EQ(printedTitles(), listedTitles());
    for (int column : {3, 3, 1, 2, 0, 0, 1}) {
        list->sortByHeading(column);
        EXPECT_EQ(printedTitles(), listedTitles()) << column;
    }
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

TEST_F(PrintTabsTest, TheStatisticsPageOfADozenItemsPrintsOnOnePageWithTheChart)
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

    // The chart stands beside the totals box, its pie at its left: at one point a pixel, the systems pie's
    // first two colours.
    runPoppler("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, folder.filePath("stats")});
    const QImage rendered(folder.filePath("stats.png"));
    ASSERT_FALSE(rendered.isNull());
    const QPointF origin = globalCode::gPageSetup->pageLayout().paintRect(QPageLayout::Point).topLeft();
    const QRect chart = QRect(365, 25, 56, 56).translated(origin.toPoint());
    QSet<int> slices;
    for (int y = chart.top(); y <= chart.bottom(); ++y)
        for (int x = chart.left(); x <= chart.right(); ++x)
            for (int i : {0, 1}) {
                const QColor c = rendered.pixelColor(x, y), p = QColor::fromRgb(statsChart::palette()[i]);
                if (qAbs(c.red() - p.red()) + qAbs(c.green() - p.green()) + qAbs(c.blue() - p.blue()) < 12)
                    slices.insert(i);
            }
    EXPECT_EQ(slices, QSet<int>({0, 1}));

    // A model wider than its column is squeezed into its 150 points, on one line (the chart's legend,
    // above the column heads, shows it too).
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

// The chart is drawn for the page, not copied from the screen: nothing of the page is a lossy (JPEG) or a
// coarse picture, and the legend is text no smaller than the breakdowns' text on the same page.
TEST_F(PrintTabsTest, TheStatisticsChartIsPrintedForPaper)
{
    w->infoTabs()->setValue(3);
    w->chartPop()->setCurrentIndex(1); // the systems chart: a legend row for Mini and for Tower
    printToPdf();
    w->_FilePrint_Action();
    ASSERT_TRUE(QFile::exists(pdf));

    // pdfimages lists one row per picture after two lines of headings: its encoding in column 9 and its
    // resolution in columns 13 and 14.
    const QStringList images = runPoppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    for (const QString &row : images) {
        const QStringList cells = row.simplified().split(' ');
        ASSERT_GE(cells.size(), 14) << row.toStdString();
        EXPECT_FALSE(cells[8] == "jpeg" || cells[8] == "jpx") << row.toStdString();
        EXPECT_GE(std::min(cells[12].toDouble(), cells[13].toDouble()), 300) << row.toStdString();
    }

    // The height of a word's box is its text size in the font's measure; the breakdown's "Tower" and the
    // legend's "Tower:" and shares are in the same font.
    const QString boxes = runPoppler("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    double breakdown = 0;
    QList<double> legend;
    for (const QRegularExpressionMatch &m : word.globalMatch(boxes)) {
        const double height = m.captured(2).toDouble() - m.captured(1).toDouble();
        const QString text = m.captured(3);
        if (text == "Tower")
            breakdown = height;
        else if (text == "Tower:" || text == "Mini:" || text.endsWith('%'))
            legend << height;
    }
    ASSERT_GT(breakdown, 0);
    ASSERT_EQ(legend.size(), 4) << boxes.toStdString();
    for (double height : legend)
        EXPECT_GE(height, breakdown - 0.01);
}

namespace
{

// Where a colour fills squares of side points whole on a page rendered at scale pixels a point, searched
// within area (pixels): each square's pixels, its edges' blended pixels left aside, top row first.
QList<QRect> wholeSquares(const QImage &page, const QRect &area, QColor colour, double side, double scale)
{
    const int inner = int(std::floor(side * scale)) - 2;
    const QRect within = area.intersected(page.rect());
    // Runs of the colour in each column, from each pixel down.
    std::vector<int> down(size_t(within.width()) * (within.height() + 1), 0);
    const auto at = [&](int x, int y) -> int & { return down[size_t(y) * within.width() + x]; };
    for (int y = within.height() - 1; y >= 0; --y)
        for (int x = 0; x < within.width(); ++x) {
            const QColor c = page.pixelColor(within.left() + x, within.top() + y);
            const bool same = qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                                  qAbs(c.blue() - colour.blue()) <=
                              3;
            at(x, y) = same ? at(x, y + 1) + 1 : 0;
        }
    QList<QRect> squares;
    for (int y = 0; y < within.height(); ++y)
        for (int x = 0, run = 0; x < within.width(); ++x) {
            run = at(x, y) >= inner ? run + 1 : 0;
            if (run < inner)
                continue;
            squares << QRect(within.left() + x - inner, within.top() + y - 1, inner + 2, inner + 2);
            // The square found is not found again lower down or further right.
            for (int dy = std::max(0, y - 2); dy < std::min(within.height(), y + inner + 4); ++dy)
                for (int dx = std::max(0, x - inner - 2); dx < std::min(within.width(), x + 4); ++dx)
                    at(dx, dy) = 0;
            run = 0;
        }
    return squares;
}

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

// A chart of more slices than its place beside the totals box holds: every slice has its legend row printed
// whole, swatch, label and share, within the chart's frame, which reaches down as far as the rows need; the
// pie keeps its place, and the breakdowns' heads and lists stand below the frame, none of them over it.
// Judged on the rendered page, where a row cut at the frame shows (a text extraction reports cut text too).
TEST_F(PrintTabsTest, ThePrintedChartHasAWholeLegendRowForEverySliceAboveTheBreakdowns)
{
    // The slices past the palette's colours take this one.
    globalCode::setRandomSource([] { return 0.5; });
    struct RandomSourceBack {
        ~RandomSourceBack() { globalCode::setRandomSource(nullptr); }
    } randomSourceBack;
    constexpr double kScale = 300 / 72.0;
    const auto pixels = [](const QRectF &points) {
        return QRectF(points.topLeft() * kScale, points.size() * kScale).toAlignedRect();
    };

    for (const int models : {12, 30}) {
        SCOPED_TRACE(models);
        while (globalCode::items.size() < models) {
            auto item = std::make_shared<itemTemplate>(*globalCode::items.first());
            item->itemID = 101 + int(globalCode::items.size());
            item->itemTitle = "Item" + two(int(globalCode::items.size()) + 1);
            item->devices.clear();
            globalCode::items.append(item);
        }
        for (int i = 0; i < models; ++i) {
            globalCode::items[i]->itemType = "workstation";
            globalCode::items[i]->workstationModel = "Model" + two(i + 1);
        }
        w->infoTabs()->setValue(0);
        w->infoTabs()->setValue(3);
        w->chartPop()->setCurrentIndex(1); // the systems chart: a slice for each model
        QFile::remove(pdf);
        printToPdf();
        w->_FilePrint_Action();
        ASSERT_TRUE(QFile::exists(pdf));
        ASSERT_EQ(pdfPageCount(pdf), 1);
        runPoppler("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, folder.filePath("stats")});
        const QImage page(folder.filePath("stats.png"));
        ASSERT_FALSE(page.isNull());
        const QRectF printable = globalCode::gPageSetup->pageLayout().paintRect(QPageLayout::Point);
        const QRect place =
            printing::statsChartPlace(qRound(printable.width())).translated(printable.topLeft().toPoint());
        ASSERT_TRUE(place.isValid());

        // The chart's frame: a grey line one point wide. Its right line is the column of pixels beside the
        // pie that is most nearly all of its grey; the frame ends where that line ends, and its bottom line
        // is the row there that is its grey all along.
        const QColor frame(100, 100, 100);
        const auto isFrame = [&page, &frame](int x, int y) {
            const QColor c = page.pixelColor(x, y);
            return qAbs(c.red() - frame.red()) + qAbs(c.green() - frame.green()) +
                       qAbs(c.blue() - frame.blue()) <=
                   9;
        };
        const int reach = int(3 * kScale);
        const QRect beside = pixels(QRectF(place.left() + place.height(), place.top(),
                                           place.width() - place.height(), place.height()));
        int frameRight = 0, alongRight = -1;
        for (int x = beside.right() - reach; x <= beside.right() + 1; ++x) {
            int along = 0;
            for (int y = beside.top() + reach; y <= beside.bottom() - reach; ++y)
                along += isFrame(x, y);
            if (along > alongRight)
                alongRight = along, frameRight = x;
        }
        ASSERT_EQ(alongRight, beside.height() - 2 * reach);
        int lineEnd = beside.top() + reach;
        while (lineEnd + 1 < page.height() && isFrame(frameRight, lineEnd + 1))
            ++lineEnd;
        int frameBottom = 0, alongBottom = -1;
        for (int y = lineEnd - reach; y <= lineEnd; ++y) {
            int along = 0;
            for (int x = beside.left(); x <= frameRight - reach; ++x)
                along += isFrame(x, y);
            if (along > alongBottom)
                alongBottom = along, frameBottom = y;
        }
        EXPECT_EQ(alongBottom, frameRight - reach - beside.left() + 1);
        const double bottom = frameBottom / kScale, right = frameRight / kScale;
        // Inside the frame, right of the pie: the legend.
        const QRect legend(QPoint(beside.left(), beside.top() + int(kScale) + 2),
                           QPoint(frameRight - 3, frameBottom - 3));
        // Under the pie, which keeps its size and place at the top, the chart's ground alone.
        const QRect underPie(QPoint(pixels(place).left() + reach, beside.bottom() + 1),
                             QPoint(beside.left() - 1, frameBottom - reach));
        int underPieInk = 0;
        for (int y = underPie.top(); y <= underPie.bottom(); ++y)
            for (int x = underPie.left(); x <= underPie.right(); ++x)
                underPieInk += qGray(page.pixel(x, y)) < 225;
        EXPECT_EQ(underPieInk, 0);

        // Every slice's row: its label inside the frame, beside a whole swatch of its slice's colour.
        QMap<QRgb, QList<QRect>> swatches;
        for (int i = 0; i < models; ++i) {
            const QRgb colour = statsChart::rowColour(i);
            if (!swatches.contains(colour))
                swatches[colour] = wholeSquares(page, legend, QColor::fromRgb(colour), 8, kScale);
        }
        const QList<Word> words = pdfWords(pdf);
        const QRectF inside(QPointF(place.left() + place.height(), place.top()), QPointF(right, bottom));
        QList<QRect> rowSwatches;
        int shares = 0;
        for (const Word &word : words)
            shares += word.text.endsWith('%') && inside.contains(word.box);
        EXPECT_EQ(shares, models);
        for (int i = 0; i < models; ++i) {
            const QString label = "Model" + two(i + 1) + ":";
            QList<QRectF> boxes;
            for (const Word &word : words)
                if (word.text == label && inside.contains(word.box))
                    boxes << word.box;
            EXPECT_EQ(boxes.size(), 1) << label.toStdString();
            if (boxes.size() != 1)
                continue;
            QList<QRect> &free = swatches[statsChart::rowColour(i)];
            const auto swatch = std::find_if(free.begin(), free.end(), [&](const QRect &square) {
                const double middle = square.center().y() / kScale;
                return middle > boxes[0].top() && middle < boxes[0].bottom() &&
                       square.right() / kScale < boxes[0].left();
            });
            EXPECT_NE(swatch, free.end()) << label.toStdString();
            if (swatch == free.end())
                continue;
            rowSwatches << *swatch;
            free.erase(swatch);
        }
        // Whatever is inked on the chart's ground belongs to a row, within its line.
        const auto plain = [](QRgb pixel) { return qGray(pixel) >= 225 && QColor(pixel).saturation() < 20; };
        int astray = 0;
        for (int y = legend.top(); y <= legend.bottom(); ++y)
            for (int x = legend.left(); x <= legend.right(); ++x) {
                if (plain(page.pixel(x, y)))
                    continue;
                bool inRow = false;
                for (const QRect &swatch : rowSwatches)
                    inRow |= y >= swatch.top() - 3 * kScale && y <= swatch.bottom() + 3 * kScale;
                astray += !inRow;
            }
        EXPECT_EQ(astray, 0);

        // Below the totals box every word outside the chart stands below the frame: the column heads and
        // every row of the three lists, the models' rows all there.
        double breakdown = 0, heads = page.height();
        int listed = 0;
        for (const Word &word : words) {
            if (inside.contains(word.box) || word.box.top() < printable.top() + 25 + 56)
                continue;
            EXPECT_GT(word.box.top(), bottom) << word.text.toStdString();
            if (word.text == "Breakdown:" || word.text == "User")
                heads = std::min(heads, word.box.top());
            if (word.text.contains(QRegularExpression("^Model\\d\\d$"))) {
                ++listed;
                breakdown = word.box.height();
            }
        }
        EXPECT_EQ(listed, models);
        // Between the frame and the heads the page is blank all across: no column box or list over the
        // chart.
        const QRect gap(QPoint(pixels(printable).left(), frameBottom + reach),
                        QPoint(pixels(printable).right(), int(heads * kScale) - 2));
        ASSERT_GT(gap.height(), 0);
        int gapInk = 0;
        for (int y = gap.top(); y <= gap.bottom(); ++y)
            for (int x = gap.left(); x <= gap.right(); ++x)
                gapInk += qGray(page.pixel(x, y)) < 235;
        EXPECT_EQ(gapInk, 0);

        // The legend's text is no smaller than 8 points: its words as high as 8 tenths of the breakdowns'
        // 10-point text at least.
        ASSERT_GT(breakdown, 0);
        for (const Word &word : words)
            if (inside.contains(word.box)) {
                EXPECT_GE(word.box.height(), breakdown * 0.8 - 0.01) << word.text.toStdString();
            }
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
