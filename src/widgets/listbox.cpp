#include "widgets/listbox.h"

#include "document/textrules.h"
#include "widgets/typingfilter.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>

namespace
{

// Where a hidden cell keeps its text; its shown text is bullets.
constexpr int kHiddenTextRole = Qt::UserRole + 0x4c42;
// The cell an editor was opened on, kept on the editor: it follows its row through a sort.
constexpr char kEditedCell[] = "listBoxEditedCell";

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

    // A cell whose text the style cuts to its room with an ellipsis shows the whole text when the mouse
    // rests on it; a cell that shows its text whole, or keeps it hidden, shows no tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid() || !index.data(Qt::ToolTipRole).isNull())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (index.column() == list_->maskedColumn_ || !isCut(cell, view)) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(cell.text, Qt::WhiteSpaceNormal),
                           view->viewport(), option.rect);
        return true;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!list_->rowsFitPictures_)
            return size;
        // The cell as it would be with a picture of the list's picture size.
        QStyleOptionViewItem withPicture = option;
        initStyleOption(&withPicture, index);
        withPicture.features |= QStyleOptionViewItem::HasDecoration;
        withPicture.decorationSize = option.decorationSize;
        const QStyle *style = list_->style();
        size.setHeight(std::max(
            size.height(),
            style->sizeFromContents(QStyle::CT_ItemViewItem, &withPicture, QSize(), list_).height()));
        return size;
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (!list_->openingEditor_)
            return nullptr;
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (!editor)
            return nullptr;
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // A cell is one line: what the user brings into it keeps to the one-line rule, and the text it
            // opened with stays as it is.
            TypingFilter::install(line, {});
            if (index.column() == list_->maskedColumn_)
                line->setEchoMode(QLineEdit::Password);
        }
        editor->setProperty(kEditedCell, QVariant::fromValue(QPersistentModelIndex(index)));
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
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
    // Whether the style elides the cell's text: the text is wider than the room the style draws it in,
    // which is the text's rect less the margin the style keeps on either side.
    static bool isCut(const QStyleOptionViewItem &cell, const QWidget *view)
    {
        if (cell.text.isEmpty())
            return false;
        const QStyle *style = view->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
        return cell.fontMetrics.horizontalAdvance(cell.text) > room.width() - 2 * margin;
    }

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
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    // The rows below one that opens or closes show elsewhere from then on: they are counted again
    // before the row is reported.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        rowsChanged(indexFromItem(item), 0);
        emit expandRow(rowOf(item));
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        rowsChanged(indexFromItem(item), 0);
        emit collapseRow(rowOf(item));
    });
    const QAbstractItemModel *rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first) { rowsChanged(parent, first); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &parent, int first) { rowsChanged(parent, first); });
    connect(rows, &QAbstractItemModel::rowsMoved, this, [this] { forgetRowsFrom(0); });
    connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { forgetRowsFrom(0); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { forgetRowsFrom(0); });
    connect(header(), &QHeaderView::sectionClicked, this, &ListBox::headingClicked);
}

ListBox::~ListBox()
{
    disconnect(model(), nullptr, this, nullptr);
}

void ListBox::setColumnWidths(const QString &widths)
{
    columnWidths_ = widths;
    fitted_.clear();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyColumnWidths();
}

void ListBox::fitColumnsToText(int cap)
{
    // The columns the width text makes 0 wide stay hidden; the others show while they are measured, since
    // a hidden heading measures nothing. Taken at a room wide enough that no shared or percent width
    // comes to 0 only because the list is narrow now.
    constexpr int kAnyRoom = 100000;
    const QList<int> byText = textWidths(kAnyRoom);
    for (int column = 0; column < columnCount(); ++column)
        setColumnHidden(column, byText[column] == 0);
    const QList<int> cells = widestCells();
    QList<columnFit::Measure> measured(columnCount());
    for (int column = 0; column < columnCount(); ++column) {
        measured[column].hidden = byText[column] == 0;
        if (!measured[column].hidden) {
            measured[column].heading = isHeaderHidden() ? 0 : header()->sectionSizeHint(column);
            measured[column].widestCell = cells[column];
        }
    }
    fitted_ = measured;
    fitCap_ = cap;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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

void ListBox::setRowsFitPictures(bool fit)
{
    if (fit == rowsFitPictures_)
        return;
    rowsFitPictures_ = fit;
    scheduleDelayedItemsLayout();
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

// The rows an item shows as: itself and, while it is open, what the rows inside it show.
int shownRows(const QTreeWidgetItem *item)
{
    int rows = 1;
    // Asking a row whether it is open looks it up in the view: a row with nothing inside is one row.
    if (item->childCount() > 0 && item->isExpanded()) {
        for (int i = 0; i < item->childCount(); ++i)
            rows += shownRows(item->child(i));
    }
    return rows;
}

} // namespace

int ListBox::topLevelIndexOf(QModelIndex index)
{
    while (index.parent().isValid())
        index = index.parent();
    return index.row();
}

void ListBox::forgetRowsFrom(int topLevel)
{
    knownRows_ = std::min(knownRows_, std::max(0, topLevel));
}

void ListBox::rowsChanged(const QModelIndex &parent, int first)
{
    // Rows inside a top-level row move only the rows below it; top-level rows move themselves too.
    forgetRowsFrom(parent.isValid() ? topLevelIndexOf(parent) + 1 : first);
}

int ListBox::firstRowOf(int topLevel) const
{
    if (topLevel >= knownRows_) {
        firstRows_.resize(size_t(topLevelItemCount()));
        for (int i = knownRows_; i <= topLevel; ++i)
            firstRows_[size_t(i)] = i == 0 ? 0 : firstRows_[size_t(i - 1)] + shownRows(topLevelItem(i - 1));
        knownRows_ = topLevel + 1;
    }
    return firstRows_[size_t(topLevel)];
}

int ListBox::rowOf(const QTreeWidgetItem *item) const
{
    if (!item || item->treeWidget() != this)
        return -1;
    const QTreeWidgetItem *top = item;
    while (top->parent())
        top = top->parent();
    const int topLevel = indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(top));
    if (topLevel < 0)
        return -1;
    int row = firstRowOf(topLevel);
    // Inside its top-level row, a row follows its parent and what the rows above it inside show.
    std::vector<const QTreeWidgetItem *> path;
    for (const QTreeWidgetItem *at = item; at != top; at = at->parent())
        path.push_back(at);
    const QTreeWidgetItem *parent = top;
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        if (!parent->isExpanded())
            return -1;
        row += 1;
        const int index = parent->indexOfChild(const_cast<QTreeWidgetItem *>(*at));
        for (int i = 0; i < index; ++i)
            row += shownRows(parent->child(i));
        parent = *at;
    }
    return row;
}

QTreeWidgetItem *ListBox::itemAtRow(int row) const
{
    const int count = topLevelItemCount();
    if (row < 0 || count == 0)
        return nullptr;
    // Counts the top-level rows down until one starts below the row, or until all are counted.
    while (knownRows_ < count && (knownRows_ == 0 || firstRows_[size_t(knownRows_ - 1)] <= row))
        firstRowOf(knownRows_);
    const auto known = firstRows_.begin() + knownRows_;
    const int topLevel = int(std::upper_bound(firstRows_.begin(), known, row) - firstRows_.begin()) - 1;
    if (topLevel < 0)
        return nullptr;
    QTreeWidgetItem *item = topLevelItem(topLevel);
    int left = row - firstRows_[size_t(topLevel)];
    while (left > 0) {
        if (!item->isExpanded())
            return nullptr;
        --left;
        QTreeWidgetItem *inside = nullptr;
        for (int i = 0; i < item->childCount(); ++i) {
            const int rows = shownRows(item->child(i));
            if (left < rows) {
                inside = item->child(i);
                break;
            }
            left -= rows;
        }
        if (!inside)
            return nullptr;
        item = inside;
    }
    return item;
}

void ListBox::sortRows(int column, Qt::SortOrder order)
{
    order_ = order;
    setSortedColumn(column);
    sortItems(column, order_);
    if (sorted)
        sorted(column, order_);
}

void ListBox::sortByHeading(int column)
{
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
    if (inMousePress_) {
        pendingEdit_ = index;
        return;
    }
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

void ListBox::finishEdits()
{
    // A closed editor lingers until it is deleted, without the cell it was opened on.
    const QList<QWidget *> editors = viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        if (!editor->property(kEditedCell).value<QPersistentModelIndex>().isValid())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ListBox::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QPersistentModelIndex cell;
    if (editor) {
        cell = editor->property(kEditedCell).value<QPersistentModelIndex>();
        editor->setProperty(kEditedCell, QVariant());
    }
    QTreeWidget::closeEditor(editor, hint);
    if (cell.isValid() && cellLostFocus)
        cellLostFocus(rowOf(itemFromIndex(cell)), cell.column());
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

bool ListBox::isRowOpen(const QTreeWidgetItem *item) const
{
    return item && item->isExpanded();
}

void ListBox::setRowOpen(QTreeWidgetItem *item, bool open)
{
    if (item && item->treeWidget() == this)
        item->setExpanded(open);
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
                pendingEdit_ = QPersistentModelIndex();
                return;
            }
        }
    }
    QTreeWidget::mousePressEvent(event);
    // An editor opened on the clicked cell first would keep the list from selecting its row.
    if (pendingEdit_.isValid()) {
        const QPersistentModelIndex cell = pendingEdit_;
        pendingEdit_ = QPersistentModelIndex();
        editCell(rowOf(itemFromIndex(cell)), cell.column());
    }
}

bool ListBox::viewportEvent(QEvent *event)
{
    // The rows' room changes with the scroll bars too, not only with the list's size.
    if (event->type() == QEvent::Resize && !fitted_.isEmpty())
        applyColumnWidths();
    return QTreeWidget::viewportEvent(event);
}

QList<int> ListBox::widestCells() const
{
    const int columns = columnCount();
    QList<int> widest(columns, 0);
    QList<qreal> estimate(columns, 0);
    QList<const QTreeWidgetItem *> widestItem(columns, nullptr);
    // A text's width as the sum of its characters' advances, each measured once: measuring every text
    // whole would cost a big list's rebuild several times over. Kerning only ever narrows a text a
    // little, and the widest text found is measured whole as well.
    const QFontMetricsF metrics(font());
    QHash<char16_t, qreal> advances;
    const auto advanceOf = [&](QChar ch) {
        auto known = advances.constFind(ch.unicode());
        if (known == advances.cend())
            known = advances.insert(ch.unicode(), metrics.horizontalAdvance(ch));
        return *known;
    };
    const auto textWidth = [&](const QString &text) {
        qreal sum = 0;
        for (QChar ch : text) {
            if (ch.isSurrogate())
                return metrics.horizontalAdvance(text);
            sum += advanceOf(ch);
        }
        return sum;
    };
    for (QTreeWidgetItemIterator at(const_cast<ListBox *>(this)); *at; ++at) {
        const QTreeWidgetItem *item = *at;
        for (int column = 0; column < columns; ++column) {
            if (isColumnHidden(column))
                continue;
            const qreal width = textWidth(item->text(column));
            if (width > estimate[column] || !widestItem[column]) {
                estimate[column] = width;
                widestItem[column] = item;
            }
        }
    }
    // As a cell draws its text: a margin each side, and the tree's indent in the column that holds it.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int treeColumn = treePosition() >= 0 ? treePosition() : header()->logicalIndex(0);
    for (int column = 0; column < columns; ++column) {
        const QTreeWidgetItem *item = widestItem[column];
        if (!item)
            continue;
        const qreal whole = std::max(estimate[column], metrics.horizontalAdvance(item->text(column)));
        int indent = 0;
        if (column == treeColumn) {
            int depth = isHierarchical() ? 1 : 0;
            for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
                ++depth;
            indent = depth * indentation();
        }
        widest[column] = int(std::ceil(whole)) + 2 * margin + indent;
    }
    return widest;
}

QList<int> ListBox::textWidths(int room) const
{
    const int columns = columnCount();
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
    for (int column = 0; column < columns; ++column)
        if (widths[column] < 0)
            widths[column] = share;
    return widths;
}

void ListBox::applyColumnWidths()
{
    const int room = viewport()->width();
    const QList<int> widths =
        fitted_.size() == columnCount() ? columnFit::widths(fitted_, fitCap_, room) : textWidths(room);
    for (int column = 0; column < columnCount(); ++column) {
        setColumnHidden(column, widths[column] == 0);
        if (widths[column] > 0)
            setColumnWidth(column, widths[column]);
    }
}

void ListBox::headingClicked(int column)
{
    if (headerPressed && headerPressed(column))
        return;
    if (sortColumn && sortColumn(column))
        return;
    sortByHeading(column);
}
