#pragma once

#include "document/softwaretemplate.h"

#include <QString>

// The software register's rules for entries and upgrade chains.
namespace softwareRegister {

// The key that names an entry in another entry's upgrade field: title, version and serial number
// joined with nothing between them. Keys are compared without regard to case.
QString entryKey(const softwareTemplate &entry);

// The register lists an entry unless another entry has replaced it: its upgrade field is empty or
// "master".
bool isListed(const softwareTemplate &entry);

} // namespace softwareRegister
