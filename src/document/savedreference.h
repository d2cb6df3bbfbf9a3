#pragma once

#include <QString>

// File references stored in a map (the background picture, the map a link item points to) are kept
// relative to the application's folder, so a map and the application can move together.
namespace vantor
{

// The stored form of a file path; empty for none.
QString savedReference(const QString &path);

// The path a stored reference names; empty for none.
QString resolveSavedReference(const QString &reference);

// A reference read from a file may name anything: only a regular file is ever opened, never a
// device, a pipe or a folder, which could hang or exhaust whoever reads it.
bool isRegularFile(const QString &path);

} // namespace vantor
