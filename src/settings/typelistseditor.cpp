/*
 * Keeps the map's three type lists as working string lists and shows one of them at a time as
 * editable rows. show splits each named entry into a TypeRow, the setters change rows_ in place,
 * and saveCurList writes the rows back by joining each into an entry again. Where a write-back
 * goes depends on shown_ and shownValid_, so rows reach a list only after show has run once.
 * selected_ always indexes rows_ or is -1, and it is reset whenever rows are loaded.
 */
#include "settings/typelistseditor.h"

#include "document/textrules.h"
#include "strings/localization.h"

namespace mapSettings
{

TypeKind kindOfPopupText(QStringView text)
{
    // Only exact texts match; text that matches neither of these two, an empty one included, gives
    // networks.
    if (text == localization::kSupportWnd38())
        return TypeKind::workstations;
    if (text == localization::kSupportWnd40())
        return TypeKind::displays;
    return TypeKind::networks;
}

QStringList kindPopupRows()
{
    return {localization::kSupportWnd39(), localization::kSupportWnd38(), localization::kSupportWnd40()};
}

QString cleanTypeName(QString name)
{
    // The characters go one kind at a time before the separator loop, so none of them is left
    // between separator pieces.
    name.remove(u'\t');
    name.remove(u'\r');
    name.remove(u'\n');
    // Removing one separator may join the pieces of another around it.
    while (name.contains(vantor::kFieldSeparator))
        name.remove(vantor::kFieldSeparator);
    return name;
}

QString colourText(const vantor::LineColour &colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red).arg(colour.green).arg(colour.blue);
}

int widthRow(QStringView width)
{
    // Only the exact texts "1" to "5" match: " 2" or "02" give -1, which leaves the width popup
    // without a current row.
    static const char16_t *const widths[] = {u"1", u"2", u"3", u"4", u"5"};
    for (int row = 0; row < 5; ++row)
        if (width == QStringView(widths[row]))
            return row;
    return -1;
}

TypeListsEditor::TypeListsEditor(const QStringList &networks, const QStringList &workstations,
                                 const QStringList &displays)
{
    lists_[int(TypeKind::networks)] = networks;
    lists_[int(TypeKind::workstations)] = workstations;
    lists_[int(TypeKind::displays)] = displays;
}

void TypeListsEditor::show(TypeKind kind)
{
    // The rows of the kind shown before are written back first, so a change of kind keeps their
    // edits; deleteSelected clears shownValid_ to skip this step.
    if (shownValid_)
        saveCurList();
    shown_ = kind;
    shownValid_ = true;
    rows_.clear();
    selected_ = -1;
    const bool network = kind == TypeKind::networks;
    // Entries without a name never become rows, so the next saveCurList leaves them out of the
    // working list.
    for (const QString &entry : list(kind)) {
        const QStringList fields = vantor::typeEntryFields(entry);
        if (fields.value(vantor::typeName).isEmpty())
            continue;
        TypeRow row;
        row.name = fields.value(vantor::typeName);
        row.scope = fields.value(vantor::typeScope);
        // Colour and width are read only for networks; for other kinds joined writes name and
        // scope alone, so any further fields of those entries are gone after a write-back.
        if (network) {
            row.colour = fields.value(vantor::typeColour);
            row.width = fields.value(vantor::typeWidth);
        }
        rows_ << row;
    }
}

QString TypeListsEditor::joined(const TypeRow &row) const
{
    if (shown_ == TypeKind::networks)
        return vantor::makeTypeEntry({row.name, row.scope, row.colour, row.width});
    return vantor::makeTypeEntry({row.name, row.scope});
}

void TypeListsEditor::saveCurList()
{
    if (!shownValid_)
        return;
    QStringList &working = list(shown_);
    // The list is rebuilt from the rows alone, in row order, so its earlier order and content do
    // not survive.
    working.clear();
    for (const TypeRow &row : std::as_const(rows_))
        working << joined(row);
}

void TypeListsEditor::select(int row)
{
    // An index outside 0 to rows-1 clears the selection, so the setters below, which test only
    // selected_ >= 0, stay within rows_.
    selected_ = row >= 0 && row < rows_.size() ? row : -1;
}

int TypeListsEditor::addRow()
{
    TypeRow row;
    if (shown_ == TypeKind::networks)
        row.width = QStringLiteral("2");
    rows_ << row;
    // The new row is selected so the setters act on it at once; the working list gains it only at
    // the next write-back.
    selected_ = int(rows_.size()) - 1;
    return selected_;
}

void TypeListsEditor::deleteSelected()
{
    if (selected_ < 0 || !shownValid_)
        return;
    // The row is joined with its current fields, so the entry is found only if its text equals
    // them without regard to case; a row edited since loading may match no entry, and the reload
    // then drops the edit alone.
    const QString text = joined(rows_.at(selected_));
    QStringList &working = list(shown_);
    for (qsizetype i = 0; i < working.size(); ++i) {
        if (vantor::sameText(working.at(i), text)) {
            working.removeAt(i);
            break;
        }
    }
    // Loads the kind again without writing the rows back.
    shownValid_ = false;
    show(shown_);
}

void TypeListsEditor::setName(int row, const QString &name)
{
    // The row keeps the cleaned name; the window's itemChanged handler puts this stored text back
    // into the list item when it differs.
    if (row >= 0 && row < rows_.size())
        rows_[row].name = cleanTypeName(name);
}

void TypeListsEditor::setGlobal(bool global)
{
    // Checked stores the fixed global scope text; unchecked stores an empty scope.
    if (selected_ >= 0)
        rows_[selected_].scope = global ? vantor::kGlobalScope : QString();
}

void TypeListsEditor::setColour(const vantor::LineColour &colour)
{
    if (selected_ >= 0)
        rows_[selected_].colour = colourText(colour);
}

void TypeListsEditor::setWidthRow(int popupRow)
{
    // Popup rows 0 to 4 become the widths "1" to "5"; -1 from a cleared popup changes nothing.
    if (selected_ >= 0 && popupRow >= 0 && popupRow < 5)
        rows_[selected_].width = QString::number(popupRow + 1);
}

vantor::LineColour TypeListsEditor::selectedColour() const
{
    // Without a selection the colour is default-built; otherwise it is parsed from the row's
    // "red,green,blue" field.
    if (selected_ < 0)
        return {};
    return vantor::colourFromField(rows_.at(selected_).colour);
}

} // namespace mapSettings
