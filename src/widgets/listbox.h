#pragma once

#include "widgets/columnfit.h"

#include <QPersistentModelIndex>
#include <QTreeWidget>
#include <functional>
#include <vector>

class QPainter;

// A list box: rows of cells in columns, at most one row selected, optionally with a heading row and
// hierarchical rows that expand. Rows are counted as they show, top to bottom, expanded children
// included. Column widths follow a width text such as "30%, 25%, 0, 40": a width in points or in percent
// of the list's width for each column from the first; columns without one share what is left, and a
// column whose width comes to 0 is hidden and holds data only. A click on a heading sorts the rows by that
// column unless the heading and sort handlers take it.
class ListBox : public QTreeWidget
{
    Q_OBJECT

  public:
    ListBox(int columns, QWidget *parent);
    // The view's model outlives the list's own members and clears its rows as the view goes.
    ~ListBox() override;

    // Also ends a fit to the texts: the width text alone sizes the columns again.
    void setColumnWidths(const QString &widths);
    QString columnWidths() const { return columnWidths_; }
    // Sizes each column that the width text shows to its heading and its widest cell, as they are now
    // (a cell counts at most cap pixels wide), and shares the room they leave among them; while they are
    // wider than the list, a horizontal scroll bar shows. The fit holds through resizes until the next
    // fit or width text.
    void fitColumnsToText(int cap);
    void setHeadingRow(bool shown);
    bool hasHeadingRow() const { return !isHeaderHidden(); }
    void setHierarchical(bool hierarchical);
    bool isHierarchical() const { return rootIsDecorated(); }
    void setColumnsResizable(bool resizable);
    bool columnsResizable() const;
    // Every row as tall as a row that shows a picture, whether it shows one or not: a picture that comes
    // or goes moves no row.
    void setRowsFitPictures(bool fit);
    bool rowsFitPictures() const { return rowsFitPictures_; }
    // Marks the column the rows are sorted by; -1 for none.
    void setSortedColumn(int column);
    int sortedColumn() const { return sortedColumn_; }

    // Sorts the rows by a column in the given direction and marks its heading.
    void sortRows(int column, Qt::SortOrder order);
    // Sorts the rows by a column as a click on its heading does when no handler takes it: a second
    // click on the sorted heading turns the direction round.
    void sortByHeading(int column);
    // Lays the rows out again once, when they are next drawn or asked for, and not for each cell changed
    // before then: a cell changed in a laid-out list measures its row again.
    void deferRowLayout() { scheduleDelayedItemsLayout(); }
    // Whether the user may widen or narrow this one column.
    void setColumnResizable(int column, bool resizable);

    // The row an item shows in, counting from 0 at the top; -1 when it is not in the list or inside a
    // closed row. Every row of the list shows: the list hides none.
    int rowOf(const QTreeWidgetItem *item) const;
    // The item that shows in a row; null for none.
    QTreeWidgetItem *itemAtRow(int row) const;

    // Whether a row shows the rows inside it.
    bool isRowOpen(const QTreeWidgetItem *item) const;
    // Opens or closes a row as a click on its triangle does, reporting it through expandRow or
    // collapseRow when it changes. A row with a triangle but nothing inside it yet opens all the same:
    // the expandRow handler puts its rows inside it, and the collapseRow handler takes them out.
    void setRowOpen(QTreeWidgetItem *item, bool open);

    // The column whose cells keep their texts hidden: each character shows as a bullet, and its editor
    // hides the typing; -1 for none. Set it before the cells are filled.
    void setMaskedColumn(int column);
    int maskedColumn() const { return maskedColumn_; }
    // A cell's text, whatever the cell shows in its place.
    QString cellText(const QTreeWidgetItem *item, int column) const;
    void setCellText(QTreeWidgetItem *item, int column, const QString &text) const;
    QString cellText(int row, int column) const;

    // Opens the in-place editor on a cell, whose text it starts from; only the program opens editors.
    // When the editor closes, cellLostFocus reports that cell, wherever its row now stands.
    void editCell(int row, int column);
    // The editor open on a cell; null when none is.
    QWidget *cellEditor(int row, int column) const;
    // Ends every open editor as leaving it does: its text goes into its cell, and cellLostFocus reports
    // the cell.
    void finishEdits();

    // A heading was clicked; true when the handler took it and the rows are not sorted.
    std::function<bool(int column)> headerPressed;
    // The rows are about to be sorted by a column; true keeps them as they are.
    std::function<bool(int column)> sortColumn;
    // The rows were sorted by a column in a direction (sortRows, or a click on a heading).
    std::function<void(int column, Qt::SortOrder order)> sorted;
    // A cell was clicked at x, y inside it; true keeps the list from selecting the row.
    std::function<bool(int row, int column, int x, int y)> cellClick;
    // The editor of a cell has closed (it lost the keyboard focus, or the user ended the edit with a key).
    std::function<void(int row, int column)> cellLostFocus;
    // Before a cell is drawn, with the painter set to the cell; true: the handler painted the background.
    std::function<bool(QPainter &painter, int row, int column)> cellBackgroundPaint;

  signals:
    void change();
    void doubleClick();
    void expandRow(int row);
    void collapseRow(int row);

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    // The top-level row a row of the model is or lies inside.
    static int topLevelIndexOf(QModelIndex index);
    // The row the top-level row at an index shows in, counting what the rows above it show.
    int firstRowOf(int topLevel) const;
    // Counts the rows of the top-level rows from an index down again when they are next asked for.
    void forgetRowsFrom(int topLevel);
    void rowsChanged(const QModelIndex &parent, int first);
    // The widths the width text gives the columns in a list room wide; 0 for a hidden column.
    QList<int> textWidths(int room) const;
    void applyColumnWidths();
    // The widest text of each column's cells, a cell's margins and indent included; hidden columns 0.
    QList<int> widestCells() const;
    void headingClicked(int column);

    class CellDelegate;

    QString columnWidths_;
    // What the columns measured at the last fit to their texts; empty while the width text sizes them.
    QList<columnFit::Measure> fitted_;
    int fitCap_ = 0;
    int sortedColumn_ = -1;
    int maskedColumn_ = -1;
    bool rowsFitPictures_ = false;
    // Editors open only on editCell; a click's editor opens once the list has handled the click.
    bool openingEditor_ = false;
    bool inMousePress_ = false;
    QPersistentModelIndex pendingEdit_;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    // The row each top-level row shows in, known for the first knownRows_ of them: opening, closing,
    // adding or removing rows forgets the counts from the first top-level row that changes down, so
    // that opening the folders of a long list one after the other counts each row about once.
    mutable std::vector<int> firstRows_;
    mutable int knownRows_ = 0;
};
