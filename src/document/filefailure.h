#pragma once

#include <QString>

class QFileDevice;

// What a message box about a failed file shows under its text: the file and the system's reason.
namespace vantor
{

// "/home/ann/office.vnt: Permission denied": the file as the desktop writes its path, then the reason.
// The file alone when no reason is known; empty when there is no file.
QString fileFailure(const QString &path, const QString &reason);

// The same for a file opened, read or written through file: its name and its own error string, or its
// name alone when it failed without giving a reason.
QString fileFailure(const QFileDevice &file);

// Writes the whole of bytes into file, going on after a short write until the system refuses one: a
// write that stops short (a full disk, a size limit) reports no error, the next one does, and file then
// holds the system's reason. True when every byte was written.
bool writeWhole(QFileDevice &file, const QByteArray &bytes);

// The detail for an output at path that could not be written: the file and writeFailureReason. Empty for
// no file (a printer).
QString writeFailure(const QString &path);

// The system's reason why path cannot be written, found by trying to open it for writing without
// changing it: an existing file is left as it is, a file made here is removed again. Empty when it can be
// written now.
QString writeFailureReason(const QString &path);

} // namespace vantor
