#pragma once

#include "document/documentview.h"

#include <QString>
#include <QStringList>

struct itemTemplate;

// The single-list type editor's rules: the names of one of the map's three type lists, edited as plain
// rows and handed to the map at Done. Which list it edits follows the editor's window title.
namespace typeEditor
{

enum class ListKind { workstation, network, display };

// The list kind a window title names (without regard to case); workstation for any other title.
ListKind kindOfTitle(QStringView title);
QString listTitle(ListKind kind);
QString addingTitle(ListKind kind);
QString renamingTitle(ListKind kind);
QString inUseMessage(ListKind kind);
QStringList &typeList(ListKind kind);
QString &itemField(itemTemplate &item, ListKind kind);
DocumentView::TypePopup popupOf(ListKind kind);

class TypeNameList
{
  public:
    const QStringList &rows() const { return rows_; }
    int selected() const { return selected_; }
    void select(int row);

    // Adds a name and sorts the rows; a name loses TAB, line ends and the field separator.
    void add(const QString &name);
    // Renames the selected row, at once in every item whose field of the list kind holds its old name
    // (without regard to case); then sorts. Without a selected row nothing changes.
    void rename(ListKind kind, const QString &name);
    // Removes the selected row; when an item uses the name, only after the user confirms, which also marks
    // the document changed. True when the row was removed.
    bool deleteSelected(ListKind kind);
    // Writes the properties panel back, makes the rows the map's list of the kind (names alone) and
    // refills its popup, unless there are no rows; marks the document changed and fills the panel again.
    void done(ListKind kind);

  private:
    void sort();

    QStringList rows_;
    int selected_ = -1;
};

} // namespace typeEditor
