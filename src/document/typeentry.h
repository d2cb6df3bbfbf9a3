#pragma once

#include <QString>
#include <QStringList>

// The shared encodings of the document: type entries, connection keys and the notes' line-break marker.
namespace vantor
{

// Joins the fields of a type entry and the seat slots of a software entry.
inline const QString kFieldSeparator = QStringLiteral("<(*&^&*)>");

// Stands for one line end inside an item's notes.
inline const QString kLineBreakMarker = QStringLiteral(" ^^&&$&&^^ ");

// Field positions of a type entry; network entries have all four.
enum TypeField { typeName = 0, typeScope = 1, typeColour = 2, typeWidth = 3 };

// The scope of application-wide type entries.
inline const QString kGlobalScope = QStringLiteral("global");

// Field number index of a type entry, empty when the entry has fewer fields.
QString typeEntryField(const QString &entry, int index);

// All fields of a type entry, in order.
QStringList typeEntryFields(const QString &entry);

// Fields joined into a type entry, with no separator before the first or after the last.
QString makeTypeEntry(const QStringList &fields);

// True for an entry whose scope is "global", in any letter case.
bool isGlobalTypeEntry(const QString &entry);

// The red, green and blue of a type entry's colour field: each ","-field's numeric value, 0 when missing.
struct LineColour {
    int red = 0, green = 0, blue = 0;
};
LineColour colourFromField(const QString &field);

// Names one connection line: the holding item's id, "-", the connected item's id.
QString connectionKey(int holderID, int connectedID);

// Splits a connection key; false when the text holds no "-".
bool splitConnectionKey(const QString &key, int &holderID, int &connectedID);

} // namespace vantor
