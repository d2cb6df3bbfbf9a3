#pragma once

#include "document/typeentry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Item Types tab of the map settings: working copies of the map's three type lists, one of them shown
// as rows that the user edits. Rows are a view of their list: they are loaded when a kind is shown and
// written back (saveCurList) before another kind is shown, whatever made the change of kind, and at OK.
namespace mapSettings
{

enum class TypeKind { networks = 0, workstations = 1, displays = 2 };

// The kind that a kind popup's text names ("Networks", "Workstations", "Displays"); networks for any other.
TypeKind kindOfPopupText(QStringView text);
// The kind popup's rows, networks first.
QStringList kindPopupRows();

// One row of the list: the entry's name, scope and, for network types, colour and width.
struct TypeRow {
    QString name;
    QString scope;
    QString colour; // "red,green,blue"
    QString width;  // "1" to "5"
    bool operator==(const TypeRow &) const = default;
};

// A type name as it may be stored: without TAB, line ends or the field separator, which would split the
// entry, a map file line or a list cell.
QString cleanTypeName(QString name);

// A colour as its type entry field: "255,0,0".
QString colourText(const vantor::LineColour &colour);

// The width popup's row for a width field ("1" to "5" give 0 to 4), -1 for any other.
int widthRow(QStringView width);

class TypeListsEditor
{
  public:
    // The working copies, made from the document's lists.
    TypeListsEditor(const QStringList &networks, const QStringList &workstations,
                    const QStringList &displays);

    QStringList &list(TypeKind kind) { return lists_[int(kind)]; }
    const QStringList &list(TypeKind kind) const { return lists_[int(kind)]; }

    bool hasKind() const { return shownValid_; }
    TypeKind shownKind() const { return shown_; }
    const QList<TypeRow> &rows() const { return rows_; }
    int selected() const { return selected_; }

    // Shows a kind: the rows shown are written back first, then the kind's entries with a name are loaded.
    // No row is selected afterwards.
    void show(TypeKind kind);
    // Writes the rows shown back into their working list; rows without a name are written too.
    void saveCurList();

    // Selects a row, or none with -1 (or an index beyond the rows).
    void select(int row);
    // Appends a row without a name (network rows with the width "2") and selects it; its index.
    int addRow();
    // Removes the first entry of the shown kind's list equal, without regard to case, to the selected row,
    // then loads the rows again: edits since the last loading or saving are dropped.
    void deleteSelected();

    // Edits of one row, or of the selected one; a row index out of range changes nothing.
    void setName(int row, const QString &name);
    void setGlobal(bool global);
    void setColour(const vantor::LineColour &colour);
    // From the width popup's row: 0 to 4 give "1" to "5"; -1 writes nothing.
    void setWidthRow(int popupRow);

    // The selected row's colour; black when none is selected or the field is empty.
    vantor::LineColour selectedColour() const;

  private:
    QString joined(const TypeRow &row) const;

    QStringList lists_[3];
    QList<TypeRow> rows_;
    TypeKind shown_ = TypeKind::networks;
    bool shownValid_ = false;
    int selected_ = -1;
};

} // namespace mapSettings
