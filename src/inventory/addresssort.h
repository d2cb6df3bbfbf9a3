#pragma once

#include <QString>

// The hardware list's sort by network address: the rows are put in text order of a padded form of the
// address, in which text order is the numeric order of the octets (each of at most three digits), and the
// cells then show a plain form. Neither form is ever stored: the items keep their own texts.
namespace addressSort
{

// The address as four dotted fields: the text split at "." (missing fields empty, fields after the fourth
// dropped), each field read as its leading decimal number (0 when it has none). "10.1.20" is 10.1.20.0,
// "" is 0.0.0.0, "host.example" is 0.0.0.0.

// Each field zero-padded to at least three digits: "10.1.20" becomes "010.001.020.000".
QString paddedAddress(const QString &text);
// Each field in its shortest form: "010.001.020" becomes "10.1.20.0".
QString plainAddress(const QString &text);

} // namespace addressSort
