#pragma once

#include <QTreeWidget>
#include <functional>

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

    void setColumnWidths(const QString &widths);
    QString columnWidths() const { return columnWidths_; }
    void setHeadingRow(bool shown);
    bool hasHeadingRow() const { return !isHeaderHidden(); }
    void setHierarchical(bool hierarchical);
    bool isHierarchical() const { return rootIsDecorated(); }
    void setColumnsResizable(bool resizable);
    bool columnsResizable() const;
    // Marks the column the rows are sorted by; -1 for none.
    void setSortedColumn(int column);
    int sortedColumn() const { return sortedColumn_; }

    // The row an item shows in, counting from 0 at the top; -1 when it is not in the list.
    int rowOf(const QTreeWidgetItem *item) const;

    // A heading was clicked; true when the handler took it and the rows are not sorted.
    std::function<bool(int column)> headerPressed;
    // The rows are about to be sorted by a column; true keeps them as they are.
    std::function<bool(int column)> sortColumn;
    // A cell was clicked at x, y inside it; true keeps the list from selecting the row.
    std::function<bool(int row, int column, int x, int y)> cellClick;
    // An edited cell has lost the keyboard focus.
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
    void mousePressEvent(QMouseEvent *event) override;
    // An open folder row whose rows the program put below it, not inside it, still shows its triangle.
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

  private:
    // An open row with a triangle but no rows inside it, which the view itself shows no triangle for.
    bool isOpenEmptyFolder(const QTreeWidgetItem *item) const;
    void applyColumnWidths();
    void headingClicked(int column);

    QString columnWidths_;
    int sortedColumn_ = -1;
    Qt::SortOrder order_ = Qt::AscendingOrder;
};
