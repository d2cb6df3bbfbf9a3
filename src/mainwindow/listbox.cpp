/*
 * Extends QTreeWidget into a single-selection list whose rows are numbered top to bottom as shown;
 * rowOf and itemAtRow convert between items and those numbers for handlers and signals. Folder
 * rows are never left expanded in the view: their open state lives in openFolders_, which drawing,
 * keys and clicks read and which removals and resets prune. Editors open only through editCell,
 * and column widths follow the width text on each resize.
 */
#include "mainwindow/listbox.h"

#include "document/textrules.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{

// Where a hidden cell keeps its text; its shown text is bullets.
constexpr int kHiddenTextRole = Qt::UserRole + 0x4c42;
// The cell an editor was opened on, kept on the editor: it follows its row through a sort.
constexpr char kEditedCell[] = "listBoxEditedCell";

// One U+2022 bullet per character: "abc" shows three bullets, so the length shows but not the
// text.
QString bullets(const QString &text)
{
    return QString(text.size(), QChar(0x2022));
}

} // namespace

// Hands each cell to the list's background handler before the cell is drawn, and makes the editors that
// the list opens.
class ListBox::CellDelegate final : public QStyledItemDelegate
{
  public:
    explicit CellDelegate(ListBox *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        if (list_->cellBackgroundPaint) {
            painter->save();
            // The handler gets a painter whose origin is the cell's top-left, clipped to the cell;
            // restore undoes both.
            painter->translate(option.rect.topLeft());
            painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
            const bool painted = list_->cellBackgroundPaint(
                *painter, list_->rowOf(list_->itemFromIndex(index)), index.column());
            painter->restore();
            // A painted background drops the selected state, so the default paint draws the text
            // without covering the handler's background with the selection highlight.
            if (painted)
                cell.state &= ~QStyle::State_Selected;
        }
        QStyledItemDelegate::paint(painter, cell, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // With NoEditTriggers and this guard, editors come only from editCell's call to editItem.
        if (!list_->openingEditor_)
            return nullptr;
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (!editor)
            return nullptr;
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && index.column() == list_->maskedColumn_)
            line->setEchoMode(QLineEdit::Password);
        // A persistent index follows its row through sorts and insertions, so closeEditor reports
        // where the cell is when editing ends.
        editor->setProperty(kEditedCell, QVariant::fromValue(QPersistentModelIndex(index)));
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        // The masked column's editor starts from the real text, not the bullets.
        if (line && index.column() == list_->maskedColumn_)
            line->setText(list_->cellText(list_->itemFromIndex(index), index.column()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (line && index.column() == list_->maskedColumn_)
            list_->setCellText(list_->itemFromIndex(index), index.column(), line->text());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

  private:
    ListBox *list_;
};

ListBox::ListBox(int columns, QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(columns);
    setHeaderLabels(QStringList(columns, QString()));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new CellDelegate(this));
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(1);
    header()->setSectionsMovable(false);
    setHeadingRow(false);
    setHierarchical(false);
    setColumnsResizable(false);

    connect(this, &QTreeWidget::itemSelectionChanged, this, &ListBox::change);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit doubleClick(); });
    // Every expansion passes through viewExpanded, which keeps folder rows out of the view's
    // expanded state.
    connect(this, &QTreeWidget::itemExpanded, this, &ListBox::viewExpanded);
    // Folder rows never stay expanded in the view, so this reports rows that hold their children.
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { emit collapseRow(rowOf(item)); });
    // Arrives while the items still exist, so forgetRows can drop their pointers from openFolders_
    // before they dangle.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &ListBox::forgetRows);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { openFolders_.clear(); });
    connect(header(), &QHeaderView::sectionClicked, this, &ListBox::headingClicked);
}

ListBox::~ListBox()
{
    // QTreeWidget's own destruction runs after this; disconnecting first keeps its model signals
    // from reaching a destroyed ListBox.
    disconnect(model(), nullptr, this, nullptr);
}

void ListBox::setColumnWidths(const QString &widths)
{
    columnWidths_ = widths;
    applyColumnWidths();
}

void ListBox::setHeadingRow(bool shown)
{
    setHeaderHidden(!shown);
    header()->setSectionsClickable(shown);
}

void ListBox::setHierarchical(bool hierarchical)
{
    setRootIsDecorated(hierarchical);
    setItemsExpandable(hierarchical);
}

void ListBox::setColumnsResizable(bool resizable)
{
    header()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

bool ListBox::columnsResizable() const
{
    return header()->sectionResizeMode(0) == QHeaderView::Interactive;
}

void ListBox::setSortedColumn(int column)
{
    sortedColumn_ = column;
    header()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        header()->setSortIndicator(column, order_);
}

namespace
{

// The rows an item shows as: itself and, while it is open, what its children show.
int shownRows(const QTreeWidgetItem *item)
{
    // A hidden item shows nothing, children included. Example: an open item with three shown
    // children, one open with two, gives 6.
    if (item->isHidden())
        return 0;
    int rows = 1;
    if (item->childCount() > 0 && item->isExpanded()) {
        for (int i = 0; i < item->childCount(); ++i)
            rows += shownRows(item->child(i));
    }
    return rows;
}

} // namespace

int ListBox::rowOf(const QTreeWidgetItem *item) const
{
    if (!item || item->treeWidget() != this)
        return -1;
    // A shown top-level row is counted from the top-level rows above it, without walking the view, which
    // would lay out the whole list again after every insertion.
    if (!item->parent() && !item->isHidden()) {
        // The walk goes through model indexes: asking each item whether it is hidden looks up its view
        // and model first, which made opening every folder of a long list grow with the square of it.
        const int index = indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
        const QAbstractItemModel *rows = model();
        int row = 0;
        for (int i = 0; i < index; ++i) {
            if (isRowHidden(i, QModelIndex()))
                continue;
            const QModelIndex above = rows->index(i, 0);
            // An expanded item with children counts its shown subtree; any other, folder rows
            // included, counts 1. Example: closed, hidden, open-with-two give 1 + 0 + 3 = 4.
            row += rows->rowCount(above) > 0 && isExpanded(above) ? shownRows(itemFromIndex(above)) : 1;
        }
        return row;
    }
    // Children, and hidden top-level items, are counted by stepping itemAbove to the top, one
    // count per step.
    int row = 0;
    for (QTreeWidgetItem *above = itemAbove(item); above; above = itemAbove(above))
        ++row;
    return row;
}

QTreeWidgetItem *ListBox::itemAtRow(int row) const
{
    if (row < 0)
        return nullptr;
    // Steps down itemBelow from the first top-level item; a row past the end, or an empty list,
    // gives null.
    QTreeWidgetItem *item = topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
    for (int i = 0; item && i < row; ++i)
        item = itemBelow(item);
    return item;
}

void ListBox::sortRows(int column, Qt::SortOrder order)
{
    // order_ is set first so setSortedColumn shows the new direction.
    order_ = order;
    setSortedColumn(column);
    sortItems(column, order_);
    if (sorted)
        sorted(column, order_);
}

void ListBox::sortByHeading(int column)
{
    // Example: a click on the sorted column while ascending sorts descending; while descending, or
    // on any other column, ascending.
    sortRows(column, column == sortedColumn_ && order_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                             : Qt::AscendingOrder);
}

void ListBox::setColumnResizable(int column, bool resizable)
{
    if (column >= 0 && column < header()->count())
        header()->setSectionResizeMode(column, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void ListBox::setMaskedColumn(int column)
{
    maskedColumn_ = column;
}

QString ListBox::cellText(const QTreeWidgetItem *item, int column) const
{
    if (!item)
        return QString();
    // For the masked column the real text comes from the hidden role; the shown text there is only
    // bullets.
    return column == maskedColumn_ ? item->data(column, kHiddenTextRole).toString() : item->text(column);
}

void ListBox::setCellText(QTreeWidgetItem *item, int column, const QString &text) const
{
    if (!item)
        return;
    if (column == maskedColumn_) {
        item->setData(column, kHiddenTextRole, text);
        item->setText(column, bullets(text));
    } else {
        item->setText(column, text);
    }
}

QString ListBox::cellText(int row, int column) const
{
    return cellText(itemAtRow(row), column);
}

void ListBox::editCell(int row, int column)
{
    QTreeWidgetItem *item = itemAtRow(row);
    if (!item || column < 0 || column >= columnCount())
        return;
    const QModelIndex index = indexFromItem(item, column);
    // Inside a cellClick handler the edit is only recorded; mousePressEvent opens it after the
    // press.
    if (inMousePress_) {
        pendingEdit_ = index;
        return;
    }
    // Editable is added to this item only; openingEditor_ lets the delegate make this one editor.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    openingEditor_ = true;
    editItem(item, column);
    openingEditor_ = false;
}

QWidget *ListBox::cellEditor(int row, int column) const
{
    QTreeWidgetItem *item = itemAtRow(row);
    return item ? indexWidget(indexFromItem(item, column)) : nullptr;
}

void ListBox::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Taken and cleared before the base class gets the editor, so a second close reports nothing.
    QPersistentModelIndex cell;
    if (editor) {
        cell = editor->property(kEditedCell).value<QPersistentModelIndex>();
        editor->setProperty(kEditedCell, QVariant());
    }
    QTreeWidget::closeEditor(editor, hint);
    // An invalid index, as after the row's removal, reports nothing.
    if (cell.isValid() && cellLostFocus)
        cellLostFocus(rowOf(itemFromIndex(cell)), cell.column());
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

bool ListBox::isFolderRow(const QTreeWidgetItem *item)
{
    // A folder row has a forced triangle (ShowIndicator) but no children; a row with children
    // opens and closes in the view as usual.
    return item && item->childCount() == 0 && item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

bool ListBox::isRowOpen(const QTreeWidgetItem *item) const
{
    // Folder rows answer from openFolders_, since the view keeps them collapsed; other rows from
    // the view.
    if (isFolderRow(item))
        return openFolders_.contains(item);
    return item && item->isExpanded();
}

void ListBox::setRowOpen(QTreeWidgetItem *item, bool open)
{
    if (!item || item->treeWidget() != this)
        return;
    if (!isFolderRow(item)) {
        item->setExpanded(open);
        return;
    }
    // Asking for the state a folder already has changes nothing and emits nothing.
    if (open == openFolders_.contains(item))
        return;
    if (open)
        openFolders_.insert(item);
    else
        openFolders_.remove(item);
    viewport()->update();
    if (open)
        emit expandRow(rowOf(item));
    else
        emit collapseRow(rowOf(item));
}

void ListBox::viewExpanded(QTreeWidgetItem *item)
{
    if (!isFolderRow(item)) {
        emit expandRow(rowOf(item));
        return;
    }
    {
        // Collapsing with signals blocked keeps itemCollapsed from emitting collapseRow for the
        // view's own expansion; setRowOpen then marks the folder open and emits expandRow.
        const QSignalBlocker quiet(this);
        collapseItem(item);
    }
    setRowOpen(item, true);
}

namespace
{

void forgetOpen(QSet<const QTreeWidgetItem *> &open, const QTreeWidgetItem *item)
{
    open.remove(item);
    for (int i = 0; i < item->childCount(); ++i)
        forgetOpen(open, item->child(i));
}

} // namespace

void ListBox::forgetRows(const QModelIndex &parent, int first, int last)
{
    if (openFolders_.isEmpty())
        return;
    const QTreeWidgetItem *holder = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    if (!holder)
        return;
    for (int row = first; row <= last && row < holder->childCount(); ++row)
        forgetOpen(openFolders_, holder->child(row));
}

QTreeWidgetItem *ListBox::folderTriangleAt(const QPoint &at) const
{
    if (!itemsExpandable())
        return nullptr;
    QTreeWidgetItem *item = itemAt(at);
    if (!isFolderRow(item))
        return nullptr;
    const QRect cell = visualRect(indexFromItem(item, 0));
    // The triangle is taken as the indentation strip just left of column 0's cell, as tall as the
    // row.
    const QRect triangle(cell.left() - indentation(), cell.top(), indentation(), cell.height());
    return triangle.contains(at) ? item : nullptr;
}

void ListBox::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QTreeWidgetItem *item = itemFromIndex(index);
    // The view holds every folder row closed; an open one gets its open triangle here instead.
    if (!isFolderRow(item) || !openFolders_.contains(item)) {
        QTreeWidget::drawBranches(painter, rect, index);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    // The open triangle is drawn in the last indentation-wide strip of the branch area, next to
    // the cell.
    option.rect = QRect(rect.right() + 1 - indentation(), rect.top(), indentation(), rect.height());
    option.state = QStyle::State_Item | QStyle::State_Children | QStyle::State_Open;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // The view takes an open folder row for a closed one: the keys that close a row close it here.
    QTreeWidgetItem *item = currentItem();
    // Closes an open folder here; the view would see the row as closed already.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Minus) && itemsExpandable() &&
        isFolderRow(item) && openFolders_.contains(item)) {
        setRowOpen(item, false);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (cellClick) {
        if (QTreeWidgetItem *item = itemAt(at)) {
            const int column = columnAt(at.x());
            const QRect cell = visualRect(indexFromItem(item, column));
            inMousePress_ = true;
            const bool taken = cellClick(rowOf(item), column, at.x() - cell.left(), at.y() - cell.top());
            inMousePress_ = false;
            if (taken) {
                // A taken click also drops any edit the handler asked for, and the view never sees
                // the press.
                pendingEdit_ = QPersistentModelIndex();
                return;
            }
        }
    }
    // A click on a folder row's triangle opens or closes the folder and selects nothing, as the view
    // does for its own rows.
    if (QTreeWidgetItem *folder = folderTriangleAt(at))
        setRowOpen(folder, !openFolders_.contains(folder));
    else
        QTreeWidget::mousePressEvent(event);
    // An editor opened on the clicked cell first would keep the list from selecting its row.
    if (pendingEdit_.isValid()) {
        // Cleared first, so the editCell below opens the editor at once.
        const QPersistentModelIndex cell = pendingEdit_;
        pendingEdit_ = QPersistentModelIndex();
        editCell(rowOf(itemFromIndex(cell)), cell.column());
    }
}

// Example: room 400, four columns and the text "100, , 0": column 0 gets 100, columns 1 and 3 are
// open and share (400 - 100) / 2 = 150 each, and column 2 comes to 0 and is hidden.
void ListBox::applyColumnWidths()
{
    const int columns = columnCount();
    const int room = viewport()->width();
    const QStringList parts = columnWidths_.split(u',');
    QList<int> widths(columns, -1);
    int given = 0;
    int open = 0;
    for (int column = 0; column < columns; ++column) {
        const QString part = column < parts.size() ? parts[column].trimmed() : QString();
        if (part.isEmpty()) {
            ++open;
            continue;
        }
        const double number = vantor::numericValue(part);
        // A trailing % takes the number as a share of the viewport width; negative results become
        // 0, and fractions are cut off.
        widths[column] = std::max(0, int(part.endsWith(u'%') ? room * number / 100 : number));
        given += widths[column];
    }
    // When given widths fill or pass the room, open columns get 0 and are hidden; the remainder of
    // the division stays unassigned.
    const int share = open > 0 ? std::max(0, room - given) / open : 0;
    for (int column = 0; column < columns; ++column) {
        const int width = widths[column] < 0 ? share : widths[column];
        setColumnHidden(column, width == 0);
        if (width > 0)
            setColumnWidth(column, width);
    }
}

void ListBox::headingClicked(int column)
{
    // The heading handler is asked first, then the sort handler; either one's true stops the sort.
    if (headerPressed && headerPressed(column))
        return;
    if (sortColumn && sortColumn(column))
        return;
    sortByHeading(column);
}
