/*
 * Clears the three page loaded flags and the held link path together.
 */
#include "document/loadedflags.h"

#include "document/globalcode.h"

namespace globalCode
{

void clearLoadedFlags()
{
    gGeneralPropertiesLoaded = false;
    gDevicePropertiesLoaded = false;
    gNetworkPropertiesLoaded = false;
    gLinkPath.clear();
}

} // namespace globalCode
