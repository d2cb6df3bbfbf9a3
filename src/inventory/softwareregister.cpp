#include "inventory/softwareregister.h"

#include "document/textrules.h"

namespace softwareRegister {

QString entryKey(const softwareTemplate &entry)
{
    return entry.title + entry.version + entry.serialnumber;
}

bool isListed(const softwareTemplate &entry)
{
    return entry.upgrade.isEmpty() || vantor::sameText(entry.upgrade, u"master");
}

} // namespace softwareRegister
