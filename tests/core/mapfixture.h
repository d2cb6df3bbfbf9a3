#pragma once

#include <QByteArray>
#include <QString>

// Map files for tests, written in a readable form: a line "P:text" stands for the protected line of
// text, in which "\t" is a TAB, "\r" a CR and "\\" a backslash; every other line stands as it is.
namespace mapfixture
{

// The map file bytes a readable fixture stands for, protected lines made with the cipher key.
QByteArray expand(const QString &readable);

// The text of a fixture file in tests/data.
QString load(const QString &name);

} // namespace mapfixture
