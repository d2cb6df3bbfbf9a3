#include "mainwindow/listbox.h"

#include "document/textrules.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{

// Hands each cell to the list's background handler before the cell is drawn.
class CellDelegate final : public QStyledItemDelegate
{
  public:
    explicit CellDelegate(ListBox *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        if (list_->cellBackgroundPaint) {
            painter->save();
            painter->translate(option.rect.topLeft());
            painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
            const bool painted = list_->cellBackgroundPaint(
                *painter, list_->rowOf(list_->itemFromIndex(index)), index.column());
            painter->restore();
            if (painted)
                cell.state &= ~QStyle::State_Selected;
        }
        QStyledItemDelegate::paint(painter, cell, index);
    }

  private:
    ListBox *list_;
};

} // namespace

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
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { emit expandRow(rowOf(item)); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { emit collapseRow(rowOf(item)); });
    connect(header(), &QHeaderView::sectionClicked, this, &ListBox::headingClicked);
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (cellLostFocus)
            cellLostFocus(rowOf(currentItem()), currentColumn());
    });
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
        const int index = indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
        int row = 0;
        for (int i = 0; i < index; ++i)
            row += shownRows(topLevelItem(i));
        return row;
    }
    int row = 0;
    for (QTreeWidgetItem *above = itemAbove(item); above; above = itemAbove(above))
        ++row;
    return row;
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

bool ListBox::isOpenEmptyFolder(const QTreeWidgetItem *item) const
{
    return item && item->childCount() == 0 &&
           item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator && item->isExpanded();
}

void ListBox::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    QTreeWidget::drawBranches(painter, rect, index);
    if (!isOpenEmptyFolder(itemFromIndex(index)))
        return;
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(rect.right() + 1 - indentation(), rect.top(), indentation(), rect.height());
    option.state = QStyle::State_Item | QStyle::State_Children | QStyle::State_Open;
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (cellClick) {
        if (QTreeWidgetItem *item = itemAt(at)) {
            const int column = columnAt(at.x());
            const QRect cell = visualRect(indexFromItem(item, column));
            if (cellClick(rowOf(item), column, at.x() - cell.left(), at.y() - cell.top()))
                return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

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
        widths[column] = std::max(0, int(part.endsWith(u'%') ? room * number / 100 : number));
        given += widths[column];
    }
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
    if (headerPressed && headerPressed(column))
        return;
    if (sortColumn && sortColumn(column))
        return;
    order_ =
        column == sortedColumn_ && order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    setSortedColumn(column);
    sortItems(column, order_);
}
