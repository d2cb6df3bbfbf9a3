// The Software tab: the register list with its folder and seat rows, the "Assigned To" popup, the add,
// delete and upgrade buttons, the information card and the printed register. The rules are the inventory's;
// these handlers move rows and choices between the controls and those rules.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "inventory/registercommands.h"
#include "inventory/registerindex.h"
#include "inventory/registerrows.h"
#include "inventory/softwarecard.h"
#include "inventory/softwarepictures.h"
#include "inventory/ui/newsoftwarewnd.h"
#include "inventory/ui/registerlistrow.h"
#include "printing/tabprintjobs.h"
#include "printing/ui/printdialog.h"
#include "render/mapdrawing.h"
#include "strings/localization.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"

#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace
{

constexpr int kCells = 11;

// The licence badges drawn for one filling of the list, by count: rows of one count share one picture.
using Badges = QHash<int, QIcon>;

QTreeWidgetItem *makeRow(const RegisterRow &row, Badges &badges)
{
    // Empty cells are left unset: a seat row has more of them than texts, and each set one costs memory.
    auto *made = new RegisterListRow;
    for (int column = 0; column < row.cells.size(); ++column) {
        if (!row.cells[column].isEmpty())
            made->setText(column, row.cells[column]);
    }
    if (row.folder)
        made->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (row.badge >= 0) {
        auto badge = badges.find(row.badge);
        if (badge == badges.end())
            badge = badges.insert(row.badge,
                                  QIcon(QPixmap::fromImage(softwarePictures::licenseBadge(row.badge))));
        made->setIcon(0, *badge);
    }
    return made;
}

QStringList cellsOf(const QTreeWidgetItem *row)
{
    QStringList cells;
    if (!row)
        return cells;
    cells.reserve(kCells);
    for (int column = 0; column < kCells; ++column)
        cells << row->text(column);
    return cells;
}

// The list's top-level rows as they stand, each with the rows inside it, open or closed.
QList<registerRows::ListRow> listRows(const ListBox *list)
{
    QList<registerRows::ListRow> rows;
    rows.reserve(list->topLevelItemCount());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        registerRows::ListRow &listed = rows.emplace_back();
        listed.cells = cellsOf(row);
        listed.badge = !row->icon(0).isNull();
        for (int k = 0; k < row->childCount(); ++k)
            listed.inside.append(cellsOf(row->child(k)));
    }
    return rows;
}

QTreeWidgetItem *selectedRow(const ListBox *list)
{
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

QStringList mainWnd::selectedSoftwareRow() const
{
    return cellsOf(selectedRow(softwareMasterLst_));
}

QStringList mainWnd::softwareRowCells(int row) const
{
    return cellsOf(softwareMasterLst_->itemAtRow(row));
}

void mainWnd::updateSoftwareUsers()
{
    const QSignalBlocker blocker(usersPop_);
    usersPop_->clear();
    usersPop_->addItem(localization::kMainSoftwareStatic03());
    usersPop_->insertSeparator(1);
    usersPop_->addItems(registerRows::userTitles(globalCode::items));
}

void mainWnd::loadSoftwareList()
{
    softwareIndex_ = std::make_shared<RegisterIndex>(globalCode::softwareList, globalCode::items);
    {
        const QSignalBlocker blocker(softwareMasterLst_);
        softwareMasterLst_->clear();
        QList<QTreeWidgetItem *> rows;
        Badges badges;
        for (const RegisterRow &row : registerRows::entryRows(globalCode::softwareList, *softwareIndex_))
            rows << makeRow(row, badges);
        softwareMasterLst_->addTopLevelItems(rows);
        // Sorted by title in ascending order, as the heading then shows, whatever direction the list was
        // last sorted in: the next click on the heading turns it round.
        softwareSorts_ = std::make_shared<registerRows::ListSorts>();
        softwareMasterLst_->sortRows(0, Qt::AscendingOrder);
    }
    // The rebuilt list has no row selected.
    softwareMasterLst_Change();
}

void mainWnd::reloadSoftwareList()
{
    loadSoftwareList();
    softwareMasterLst_->clearSelection();
}

PictureRef mainWnd::drawSiteLicenseBadge(int count)
{
    return std::make_shared<QImage>(softwarePictures::licenseBadge(count));
}

void mainWnd::softwareMasterLst_Open()
{
    QTreeWidgetItem *headings = softwareMasterLst_->headerItem();
    headings->setText(0, localization::kMainSoftwareColumn01());
    headings->setText(1, localization::kMainSoftwareColumn02());
    headings->setText(2, localization::kMainSoftwareColumn03());
    headings->setText(3, localization::kMainSoftwareColumn04());
    // A double click edits the entry; it does not open or close the folder.
    softwareMasterLst_->setExpandsOnDoubleClick(false);
    drawSoftwareInfo(false);
}

// A folder's seat rows are the rows inside it: opening it puts them there, closing it takes them away.
void mainWnd::softwareMasterLst_ExpandRow(int row)
{
    QTreeWidgetItem *folder = softwareMasterLst_->itemAtRow(row);
    if (!gUserSelecting || !folder || folder->parent() || folder->childCount() > 0 || !softwareIndex_)
        return;
    const QStringList cells = cellsOf(folder);
    if (registerRows::kindOf(cells) != registerRows::Kind::folder)
        return;
    const int entry = softwareIndex_->entryOfRow(cells);
    if (entry >= globalCode::softwareList.size())
        return;
    QList<QTreeWidgetItem *> seats;
    Badges badges;
    for (const RegisterRow &seat : registerRows::seatRows(*globalCode::softwareList[entry], *softwareIndex_))
        seats << makeRow(seat, badges);
    folder->addChildren(seats);
}

void mainWnd::removeSeatRows(QTreeWidgetItem *folder)
{
    qDeleteAll(folder->takeChildren());
}

void mainWnd::softwareMasterLst_CollapseRow(int row)
{
    QTreeWidgetItem *folder = softwareMasterLst_->itemAtRow(row);
    if (!gUserSelecting || !folder || folder->parent())
        return;
    removeSeatRows(folder);
}

bool mainWnd::softwareMasterLst_SortColumn(int)
{
    // Sorting closes every open folder first, taking its seat rows away.
    gUserSelecting = false;
    for (int row = softwareMasterLst_->topLevelItemCount() - 1; row >= 0; --row) {
        QTreeWidgetItem *folder = softwareMasterLst_->topLevelItem(row);
        if (softwareMasterLst_->isRowOpen(folder)) {
            removeSeatRows(folder);
            softwareMasterLst_->setRowOpen(folder, false);
        }
    }
    gUserSelecting = true;
    return false;
}

void mainWnd::showAssignedUser(const QStringList &cells)
{
    const QSignalBlocker blocker(usersPop_);
    usersPop_->setCurrentIndex(0);
    if (!cells.isEmpty() && !cells[3].isEmpty()) {
        for (int i = 0; i < usersPop_->count(); ++i) {
            if (usersPop_->itemText(i).compare(cells[3], Qt::CaseInsensitive) == 0) {
                usersPop_->setCurrentIndex(i);
                break;
            }
        }
    }
}

void mainWnd::softwareMasterLst_Change()
{
    const QStringList cells = selectedSoftwareRow();
    gUserSelecting = false;
    showAssignedUser(cells);
    const registerRows::Kind kind =
        cells.isEmpty() ? registerRows::Kind::folder : registerRows::kindOf(cells);
    usersPop_->setEnabled(!cells.isEmpty() &&
                          (kind == registerRows::Kind::single || kind == registerRows::Kind::seat));
    gUserSelecting = true;
    const bool entryRow = !cells.isEmpty() && kind != registerRows::Kind::seat;
    deleteItemBtn_->setEnabled(entryRow);
    editItemBtn_->setEnabled(entryRow);
    drawSoftwareInfo(!cells.isEmpty());
}

bool mainWnd::softwareMasterLst_CellBackgroundPaint(QPainter &, int, int)
{
    return false;
}

void mainWnd::addItemBtn_Action()
{
    newSoftwareWnd::instance()->setRegisterList(this);
    globalCode::ui().showNewSoftwareWnd();
}

void mainWnd::softwareMasterLst_DoubleClick()
{
    const QStringList cells = selectedSoftwareRow();
    // Seat rows, indented, edit nothing.
    if (cells.isEmpty() || cells[0].startsWith(QStringLiteral("   ")))
        return;
    newSoftwareWnd *dialog = newSoftwareWnd::instance();
    dialog->setRegisterList(this);
    dialog->prepareEdit(cells);
    globalCode::ui().showNewSoftwareWnd();
}

void mainWnd::editItemBtn_Action()
{
    const QStringList cells = selectedSoftwareRow();
    if (cells.isEmpty())
        return;
    newSoftwareWnd *dialog = newSoftwareWnd::instance();
    dialog->setRegisterList(this);
    dialog->prepareUpgrade(cells);
    globalCode::ui().showNewSoftwareWnd();
}

void mainWnd::usersPop_Change()
{
    if (!gUserSelecting)
        return;
    QTreeWidgetItem *row = selectedRow(softwareMasterLst_);
    if (!row || usersPop_->currentIndex() < 0)
        return;
    const registerCommands::Assignment done =
        registerCommands::assign(globalCode::softwareList, globalCode::items, cellsOf(row),
                                 usersPop_->currentText(), localization::kMainSoftwareStatic03());
    using Outcome = registerCommands::Assignment::Outcome;
    switch (done.outcome) {
    case Outcome::notFound:
        globalCode::ui().messageBox(registerCommands::notFoundMessage());
        return;
    case Outcome::unchanged:
        return;
    case Outcome::single:
        showAssignedRow(row, done.entry);
        break;
    case Outcome::seat:
        row->setText(3, done.assignedTo);
        break;
    }
    // The user assigns one row after another: the list keeps its open folders and the row its selection.
    softwareMasterLst_->scrollToItem(row);
    globalCode::gDocumentChanged = true;
}

void mainWnd::showAssignedRow(QTreeWidgetItem *row, int entry)
{
    if (!softwareIndex_ || entry < 0 || entry >= globalCode::softwareList.size())
        return;
    // Of the row's cells the assignment changes only the user's.
    const RegisterRow shown = registerRows::entryRow(*globalCode::softwareList[entry], *softwareIndex_);
    row->setText(3, shown.cells[3]);
    // The row goes where the list's sorts put it now; every other row keeps its order, as a fresh list
    // sorted the same way would have it. Rows with equal cells show alike, so the first of them will do.
    const QList<registerRows::ListSort> sorts =
        softwareSorts_ ? softwareSorts_->sorts() : registerRows::ListSorts().sorts();
    const QList<RegisterRow> listed =
        registerRows::listedRows(globalCode::softwareList, *softwareIndex_, sorts);
    const int from = softwareMasterLst_->indexOfTopLevelItem(row);
    int to = 0;
    while (to < listed.size() && listed[to].cells != shown.cells)
        ++to;
    if (from < 0 || to >= listed.size() || to >= softwareMasterLst_->topLevelItemCount() || to == from)
        return;
    const QSignalBlocker blocker(softwareMasterLst_);
    softwareMasterLst_->takeTopLevelItem(from);
    softwareMasterLst_->insertTopLevelItem(to, row);
    softwareMasterLst_->setCurrentItem(row);
}

void mainWnd::deleteItemBtn_Action()
{
    const QStringList cells = selectedSoftwareRow();
    if (cells.isEmpty() || !registerCommands::deleteEntry(globalCode::softwareList, cells))
        return;
    loadSoftwareList();
    globalCode::gDocumentChanged = true;
}

void mainWnd::drawSoftwareInfo(bool windowActive)
{
    softwareInfoActive_ = windowActive;
    // Made at the canvas's size when first drawn, and kept at that size; made again at the ratio of the
    // screen the canvas is on now.
    const qreal ratio = globalCode::pictureRatio(softwareItemInfoCnvs_->devicePixelRatioF());
    if (!gSoftwareInfoPic || gSoftwareInfoPic->devicePixelRatio() != ratio) {
        const QSize points =
            gSoftwareInfoPic ? globalCode::pagePoints(*gSoftwareInfoPic) : softwareItemInfoCnvs_->size();
        if (!points.isEmpty())
            gSoftwareInfoPic = std::make_shared<QImage>(softwarePictures::cardPicture(points, ratio));
    }
    QList<Canvas::ToolTip> toolTips;
    if (gSoftwareInfoPic && !gSoftwareInfoPic->isNull()) {
        const QStringList cells = selectedSoftwareRow();
        const QColor colour = palette().color(windowActive ? QPalette::WindowText : QPalette::Dark);
        // A value cut to its room shows whole in its tooltip.
        for (const softwarePictures::CardTip &tip : softwarePictures::drawCard(
                 *gSoftwareInfoPic,
                 softwareCard::marks(globalCode::softwareList, cells.isEmpty() ? nullptr : &cells,
                                     globalCode::pagePoints(*gSoftwareInfoPic).width(),
                                     softwarePictures::cardTextWidth(*gSoftwareInfoPic)),
                 colour))
            toolTips.append({tip.area, tip.text});
    }
    softwareItemInfoCnvs_->setToolTips(toolTips);
    softwareItemInfoCnvs_->update();
}

void mainWnd::printSoftwareList()
{
    PageRange range;
    QPrinter *printer = printing::askForPrinter(range);
    if (!printer)
        return;
    // The rows are read as the list shows them and printed in its order; no folder is opened or closed,
    // so the list keeps its open folders, selection and scrolling.
    if (!printing::printRegister(*printer, range, listRows(softwareMasterLst_)))
        reportPrintFailure(printer->outputFileName());
}

void mainWnd::softwareItemInfoCnvs_Paint(QPainter &g)
{
    if (!gSoftwareInfoPic)
        return;
    g.drawImage(0, 0, *gSoftwareInfoPic);
    // A ratio change that came without a screen event (the screen's scale set anew) is caught here.
    if (gSoftwareInfoPic->devicePixelRatio() !=
        globalCode::pictureRatio(softwareItemInfoCnvs_->devicePixelRatioF()))
        QTimer::singleShot(0, this, &mainWnd::softwareItemInfoCnvs_PixelRatioChange);
}

void mainWnd::softwareItemInfoCnvs_PixelRatioChange()
{
    // The card shown is drawn anew, for the same row and with the same look, at the canvas's ratio.
    if (gSoftwareInfoPic && gSoftwareInfoPic->devicePixelRatio() !=
                                globalCode::pictureRatio(softwareItemInfoCnvs_->devicePixelRatioF()))
        drawSoftwareInfo(softwareInfoActive_);
}
