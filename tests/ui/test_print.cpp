// The File menu's printing commands in the real main window: the page setup kept while the program runs,
// and the map printout written to a PDF file through a scripted print dialog, read back with poppler's
// tools.

#include "document/softwaretemplate.h"
#include "panelfixture.h"
#include "popplertools.h"
#include "widgets/tabpanel.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace
{

class PrintTest : public PanelTest
{
  protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        pdf = folder.filePath("office.pdf");
        // A dozen printable items of every kind with a sheet, a link item and a non-printing one without.
        const char *kinds[] = {"network device", "workstation", "printer", "other"};
        QList<ItemRef> list;
        for (int i = 1; i <= 12; ++i) {
            ItemRef item = makeItem(kinds[i % 4], 200 + i);
            item->itemXLoc = 40 + (i % 4) * 120;
            item->itemYLoc = 60 + (i / 4) * 150;
            const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            item->itemTitle = "Item" + n;
            item->systemSerialNumber = "SN" + n;
            item->ownerName = "Owner" + n;
            item->workstationNotes = "Note" + n + " ^^&&$&&^^ second line";
            list << item;
        }
        ItemRef link = makeItem("link", 300), hidden = makeItem("workstation", 301);
        link->itemTitle = "Linked";
        hidden->itemTitle = "Hidden";
        hidden->nonPrinting = true;
        link->itemXLoc = hidden->itemXLoc = 500;
        link->itemYLoc = 200;
        hidden->itemYLoc = 400;
        list.insert(5, link);
        list.insert(8, hidden);
        globalCode::items = list;
        globalCode::gSaveLocation = folder.filePath("office.vnt");
        globalCode::gUseFont = "Liberation Sans";
        select(0, false);
        globalCode::gDocumentChanged = false;
    }

    // The print dialog answered with a PDF file and, unless 0, a page range.
    void printToPdf(int from = 0, int to = 0)
    {
        ui.printDialogAnswer = [this, from, to](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPrintRange(from ? QPrinter::PageRange : QPrinter::AllPages);
            printer.setFromTo(from, to);
            return true;
        };
    }

    // The user types new notes for the selected item.
    void editNotes()
    {
        w->workstationNotesEF()->selectAll();
        w->workstationNotesEF()->insertPlainText("Edited in the panel");
    }

    QTemporaryDir folder;
    QString pdf;
};

} // namespace

TEST_F(PrintTest, TheMapAndADozenSheetsPrintToPdfEachItemsTextsOnItsOwnPage)
{
    printToPdf();
    editNotes();
    w->_FilePrint_Action();
    EXPECT_TRUE(ui.calls.contains("showPrintDialog"));
    // The panel was written back first: the sheet shows the notes as last edited.
    EXPECT_TRUE(globalCode::gDocumentChanged);
    EXPECT_EQ(item(0)->workstationNotes, "Edited in the panel");

    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        texts << pdfPageText(pdf, page);
        EXPECT_TRUE(texts.last().contains("office.vnt")) << page; // the footer
    }
    for (int i = 1; i <= 12; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // The sheet's serial number; the title also stands on the map, on page 1.
        QList<int> found;
        for (int page = 0; page < pages; ++page)
            if (texts[page].contains("SN" + n))
                found << page;
        ASSERT_EQ(found.size(), 1) << "Item" << n.toStdString();
        EXPECT_EQ(texts.join(' ').count("Item" + n), 2) << "Item" << n.toStdString();
        // The first item's notes are the ones typed into the panel.
        const QStringList notes =
            i == 1 ? QStringList{"Edited in the panel"} : QStringList{"Note" + n, "second line"};
        for (const QString &text : QStringList{"Item" + n, "Owner" + n} + notes)
            EXPECT_TRUE(texts[found.first()].contains(text)) << text.toStdString();
    }
    // The link item and the non-printing item stand on the map, without a sheet.
    EXPECT_EQ(texts.join(' ').count("Linked"), 1);
    EXPECT_EQ(texts.join(' ').count("Hidden"), 1);
    EXPECT_FALSE(texts.join(' ').contains("^^&&$&&^^"));

    // Every page renders.
    runPoppler("pdftoppm", {"-r", "40", "-png", pdf, folder.filePath("page")});
    const QStringList rendered = QDir(folder.path()).entryList({"page*.png"});
    EXPECT_EQ(rendered.size(), pages);
    for (const QString &name : rendered)
        EXPECT_GT(QImage(folder.filePath(name)).width(), 100) << name.toStdString();
    if (const QByteArray keep = qgetenv("VANTOR_KEEP_PRINTOUT"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

TEST_F(PrintTest, APageRangeLeavesNoTextOfTheSkippedPagesInTheFile)
{
    printToPdf();
    w->_FilePrint_Action();
    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    QStringList all;
    for (int page = 1; page <= pages; ++page)
        all << pdfPageText(pdf, page);
    QFile::remove(pdf);

    printToPdf(2, 2);
    w->_FilePrint_Action();
    ASSERT_EQ(pdfPageCount(pdf), 1);
    const QString printed = pdfPageText(pdf, 1);
    EXPECT_EQ(printed, all[1]);
    for (int i = 1; i <= 12; ++i) {
        const QString title = QStringLiteral("Item%1").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(printed.contains(title), all[1].contains(title)) << title.toStdString();
    }
    // Nothing of the skipped pages is in the file, drawn over or not.
    runPoppler("pdftotext", {pdf, folder.filePath("all.txt")});
    QFile whole(folder.filePath("all.txt"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString wholeText = QString::fromUtf8(whole.readAll());
    for (const QString &skipped : {all[0], all[2]})
        for (const QString &word : skipped.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            if (word.contains(QRegularExpression("^(Item|SN)\\d\\d$")) && !all[1].contains(word)) {
                EXPECT_FALSE(wholeText.contains(word)) << word.toStdString();
            }

    // A range that starts after the last page prints nothing.
    QFile::remove(pdf);
    printToPdf(pages + 1, pages + 3);
    w->_FilePrint_Action();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, TheMapImagePrintsTheMapAloneFromAnyTab)
{
    for (int tab : {0, 2, 3}) {
        QFile::remove(pdf);
        w->infoTabs()->setValue(tab);
        ui.calls.clear();
        printToPdf();
        w->_filePrintImage_Action();
        EXPECT_EQ(ui.calls, QStringList({"showPrintDialog"})) << tab;
        EXPECT_EQ(pdfPageCount(pdf), 1) << tab;
        // The map with its titles, and no sheet.
        EXPECT_TRUE(pdfPageText(pdf, 1).contains("Item01")) << tab;
        EXPECT_FALSE(pdfPageText(pdf, 1).contains("SN01")) << tab;
    }
}

TEST_F(PrintTest, ACancelledPrintChangesNothingInTheDocument)
{
    editNotes();
    globalCode::gDocumentChanged = false;
    const QString notes = item(0)->workstationNotes;
    for (bool mapOnly : {false, true}) {
        ui.calls.clear();
        if (mapOnly)
            w->_filePrintImage_Action();
        else
            w->_FilePrint_Action();
        EXPECT_EQ(ui.calls, QStringList({"showPrintDialog"}));
        EXPECT_FALSE(globalCode::gDocumentChanged);
        EXPECT_EQ(item(0)->workstationNotes, notes);
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, PageSetupKeepsTheLastConfirmedChoiceForTheRunOnly)
{
    // Cancelling the first page setup leaves the defaults.
    const QPageLayout defaults = QPrinter().pageLayout();
    w->_FilePageSetup_Action();
    ASSERT_TRUE(globalCode::gPageSetup);
    EXPECT_TRUE(globalCode::gPageSetup->pageLayout().isEquivalentTo(defaults));
    EXPECT_TRUE(globalCode::gPageSetupParams.isEmpty());

    ui.pageSetupAnswer = [](QPrinter &printer) {
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    w->_FilePageSetup_Action();
    EXPECT_FALSE(globalCode::gPageSetupParams.isEmpty());

    // The next page setup opens with that choice, and cancelling it keeps the choice.
    QPageLayout offered;
    ui.pageSetupAnswer = [&offered](QPrinter &printer) {
        offered = printer.pageLayout();
        return false;
    };
    const QPrinter *before = globalCode::gPageSetup.get();
    w->_FilePageSetup_Action();
    EXPECT_NE(globalCode::gPageSetup.get(), before);
    EXPECT_EQ(offered.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(offered.orientation(), QPageLayout::Landscape);
    QPrinter &kept = *globalCode::gPageSetup;
    EXPECT_EQ(kept.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(kept.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(globalCode::gDocumentChanged);

    // The printout uses the kept page: a landscape A5 page.
    printToPdf();
    w->_filePrintImage_Action();
    const QString info = runPoppler("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595[.0-9]* x 4(19|20)[.0-9]* pts")))
        << info.toStdString();
}

TEST_F(PrintTest, EveryPrintStartsWithAllPagesWhateverTheLastOneChose)
{
    ui.pageSetupAnswer = [](QPrinter &printer) {
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    };
    w->_FilePageSetup_Action();
    // Pages 50 to 50 of a printout of a few pages: nothing to print.
    printToPdf(50, 50);
    w->_FilePrint_Action();
    EXPECT_FALSE(QFile::exists(pdf));

    // The next prints, from this tab and the others, are confirmed as the dialog opens.
    for (int tab : {3, 2, 0}) {
        w->infoTabs()->setValue(tab);
        QFile::remove(pdf);
        QPrinter::PrintRange offered = QPrinter::PageRange;
        int from = -1, to = -1;
        ui.printDialogAnswer = [&](QPrinter &printer) {
            offered = printer.printRange();
            from = printer.fromPage();
            to = printer.toPage();
            printer.setOutputFileName(pdf);
            return true;
        };
        w->_FilePrint_Action();
        EXPECT_EQ(offered, QPrinter::AllPages) << tab;
        EXPECT_EQ(from, 0) << tab;
        EXPECT_EQ(to, 0) << tab;
        ASSERT_TRUE(QFile::exists(pdf)) << tab;
        EXPECT_GE(pdfPageCount(pdf), tab == 0 ? 3 : 1) << tab;
        // On the paper of the page setup.
        const QString info = runPoppler("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression("Page size: +(419|420)[.0-9]* x 595[.0-9]* pts")))
            << info.toStdString();
    }
}

namespace
{

// A word that pdftotext found on a page, its box in points from the page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};

QList<PdfPage> pdfWords(const QString &pdf)
{
    const QString html = runPoppler("pdftotext", {"-bbox", pdf, "-"});
    QList<PdfPage> pages;
    static const QRegularExpression tag(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|)re"
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
            pages.last().words.append({m.captured(7), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

} // namespace

TEST_F(PrintTest, ASheetTooLongForItsPageGoesOnUnderItsTitleAndNeverUnderTheFooter)
{
    // Item03, a full sheet, with a long note and many programs.
    ItemRef big = globalCode::items.at(2);
    ASSERT_EQ(big->itemTitle, "Item03");
    QStringList notes;
    for (int i = 1; i <= 2500; ++i)
        notes << QStringLiteral("note%1").arg(i);
    big->workstationNotes = notes.join(' ');
    QStringList programs;
    for (int i = 1; i <= 80; ++i) {
        auto entry = std::make_shared<softwareTemplate>();
        entry->title = QStringLiteral("Suite%1").arg(i);
        entry->version = "2";
        entry->serialnumber = QStringLiteral("K%1").arg(i);
        entry->user = QString::number(big->itemID);
        entry->licenses = 1;
        globalCode::softwareList.append(entry);
        programs << entry->title;
    }
    printToPdf();
    w->_FilePrint_Action();

    const QList<PdfPage> pages = pdfWords(pdf);
    ASSERT_EQ(pages.size(), pdfPageCount(pdf));
    runPoppler("pdftoppm", {"-r", "72", "-png", pdf, folder.filePath("sheet")});
    const QStringList pictures = QDir(folder.path()).entryList({"sheet*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pictures.size(), pages.size());

    QStringList words;
    int pagesWithNotes = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PdfPage &page = pages[p];
        QRectF footer;
        for (const PdfWord &word : page.words)
            if (word.text == "office.vnt")
                footer = word.box;
        ASSERT_FALSE(footer.isNull()) << p + 1;
        // No word reaches the footer's top or the paper's edge.
        QRectF firstNote;
        for (const PdfWord &word : page.words) {
            if (word.text == "office.vnt")
                continue;
            words << word.text;
            EXPECT_LE(word.box.bottom(), footer.top()) << p + 1 << " " << word.text.toStdString();
            EXPECT_LE(word.box.right(), page.size.width()) << p + 1 << " " << word.text.toStdString();
            if (word.text.startsWith("note") && firstNote.isNull())
                firstNote = word.box;
        }
        // A page that carries part of the notes carries the item's title above them.
        if (!firstNote.isNull()) {
            ++pagesWithNotes;
            bool titled = false;
            for (const PdfWord &word : page.words)
                titled |= word.text == "Item03" && word.box.bottom() <= firstNote.top();
            EXPECT_TRUE(titled) << p + 1;
        }
        // Nothing is drawn from the footer's top down, beside the footer text: the paper is white there.
        const QImage picture(folder.filePath(pictures[p]));
        ASSERT_FALSE(picture.isNull());
        const double scale = picture.height() / page.size.height();
        int inked = 0;
        for (int y = int(std::ceil(footer.top() * scale)); y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!footer.adjusted(-2, -2, 2, 2).contains(QPointF(x / scale, y / scale)) &&
                    qGray(picture.pixel(x, y)) < 250)
                    ++inked;
        EXPECT_EQ(inked, 0) << p + 1;
    }
    EXPECT_GE(pagesWithNotes, 3);

    // Nothing is lost: every word of the notes and every program, in order.
    const auto inOrder = [&words](const QStringList &wanted) {
        qsizetype from = 0;
        for (const QString &word : wanted) {
            from = words.indexOf(word, from);
            if (from < 0) {
                ADD_FAILURE() << word.toStdString();
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(inOrder(notes));
    EXPECT_TRUE(inOrder(programs));
    EXPECT_EQ(words.count("Item12"), 2); // the map's title, and the sheets after it follow
    if (const QByteArray keep = qgetenv("VANTOR_KEEP_LONG_SHEET"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

namespace
{

// Whether two colours differ by less than tolerance in each part.
bool near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance &&
           qAbs(a.blue() - b.blue()) < tolerance;
}

} // namespace

// The printed map is drawn for the paper: no lossy picture, its titles as text where the map's drawing puts
// them, its lines sharp at 300 dots an inch, and the map as its own drawing shows it on paper. A printer of
// few dots an inch still gets the whole of a map much wider than its page.
TEST_F(PrintTest, TheMapIsDrawnForThePaperItsTitlesAsTextAndItsLinesSharp)
{
    // A blue Ethernet line 2 points wide from Item02 to Item01, level at y 76 between x 176 and 296, with
    // its drop number's badge 3/7 of the way from Item02.
    ItemRef second = item(1);
    ASSERT_EQ(second->itemTitle, "Item02");
    second->itemParent = {item(0)->itemID};
    second->itemInterface = "Ethernet";
    second->dropNumber = "42";
    globalCode::gViewLinks = globalCode::gViewDrops = true;
    globalCode::gDrawGrid = true;
    globalCode::gGridSize = 50;
    printToPdf();
    w->_filePrintImage_Action();
    ASSERT_EQ(pdfPageCount(pdf), 1);

    // pdfimages lists one row per picture after two lines of headings, its encoding in column 9.
    const QStringList images = runPoppler("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    for (const QString &row : images) {
        const QStringList cells = row.simplified().split(' ');
        ASSERT_GE(cells.size(), 9) << row.toStdString();
        EXPECT_FALSE(cells[8] == "jpeg" || cells[8] == "jpx") << row.toStdString();
    }

    // Every title, the link item's and the non-printing item's included, is text centred over its icon with
    // its baseline 5 points above it, scaled as the map is.
    const QRectF printable = globalCode::gPageSetup->pageLayout().paintRect(QPageLayout::Point);
    const double ratio = qRound(printable.width()) / globalCode::gCurPageWidth;
    const QList<PdfPage> pages = pdfWords(pdf);
    ASSERT_EQ(pages.size(), 1);
    for (const ItemRef &shown : globalCode::items) {
        QList<QRectF> boxes;
        for (const PdfWord &word : pages[0].words)
            if (word.text == shown->itemTitle)
                boxes << word.box;
        EXPECT_EQ(boxes.size(), 1) << shown->itemTitle.toStdString();
        if (boxes.size() != 1)
            continue;
        const QPointF centre =
            printable.topLeft() + QPointF(shown->itemXLoc + 16, shown->itemYLoc - 5) * ratio;
        EXPECT_NEAR(boxes[0].center().x(), centre.x(), 1.5) << shown->itemTitle.toStdString();
        EXPECT_LE(boxes[0].top(), centre.y()) << shown->itemTitle.toStdString();
        EXPECT_GE(boxes[0].bottom(), centre.y()) << shown->itemTitle.toStdString();
    }
    QList<QRectF> badge;
    for (const PdfWord &word : pages[0].words)
        if (word.text == "42")
            badge << word.box;
    ASSERT_EQ(badge.size(), 1);
    EXPECT_NEAR(badge[0].center().x(), printable.left() + (176 + 120 / 1.75) * ratio, 1.5);

    // At 300 dots an inch, across the line between Item01 and the badge: its pure colour as thick as its pen,
    // white beside it, and at each edge at most a pixel blended between them.
    constexpr double kScale = 300 / 72.0;
    runPoppler("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, folder.filePath("map300")});
    const QImage fine(folder.filePath("map300.png"));
    ASSERT_FALSE(fine.isNull());
    const int x = int((printable.left() + 210 * ratio) * kScale);
    int blue = 0, blended = 0;
    for (int y = int((printable.top() + 66 * ratio) * kScale);
         y <= int((printable.top() + 86 * ratio) * kScale); ++y) {
        const QColor c = fine.pixelColor(x, y);
        if (near(c, QColor(0, 0, 255), 3))
            ++blue;
        else if (!near(c, Qt::white, 3))
            ++blended;
    }
    EXPECT_NEAR(blue, 2 * ratio * kScale, 1.5);
    EXPECT_LE(blended, 2);

    // At one point a pixel the page shows the map as the map's own drawing shows it on paper: where either
    // is inked, the other is nearly the same colour.
    runPoppler("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, folder.filePath("map72")});
    const QImage coarse(folder.filePath("map72.png"));
    const QSize pageSize(int(std::ceil(globalCode::gCurPageWidth)),
                         int(std::ceil(globalCode::gCurPageHeight)));
    QImage drawn(pageSize, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    {
        QPainter g(&drawn);
        const DrawOptions options = globalCode::paperDrawOptions(pageSize);
        globalCode::drawLinks(g, options);
        for (int i = 0; i < globalCode::items.size(); ++i)
            globalCode::drawItems(g, i, options);
    }
    const QSize printed(qRound(printable.width()), qRound(pageSize.height() * ratio));
    const QImage expected = drawn.scaled(printed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int inked = 0, differ = 0;
    for (int y = 2; y < printed.height() - 2; ++y)
        for (int x = 2; x < printed.width() - 2; ++x) {
            const QColor want = expected.pixelColor(x, y);
            const QColor seen = coarse.pixelColor(int(printable.left()) + x, int(printable.top()) + y);
            if (near(want, Qt::white, 8) && near(seen, Qt::white, 8))
                continue;
            ++inked;
            differ += !near(want, seen, 80);
        }
    ASSERT_GT(inked, 1000);
    EXPECT_LT(differ, inked / 10) << differ << " of " << inked;

    // On a printer of 72 dots an inch, a map 3000 points wide is drawn whole onto its 7.5 inches.
    globalCode::gCurPageWidth = 3000;
    item(3)->itemXLoc = 2900;
    QFile::remove(pdf);
    ui.printDialogAnswer = [this](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(72);
        return true;
    };
    w->_filePrintImage_Action();
    EXPECT_TRUE(pdfPageText(pdf, 1).contains(item(3)->itemTitle));
}
