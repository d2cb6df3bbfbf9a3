#pragma once

#include <QtGlobal>

// Asks the system to back a large buffer that is about to be filled with huge pages where it can (Linux
// transparent huge pages, "madvise" mode). A message of tens of megabytes lands in fresh memory, and
// taking it a 4 KB page at a time costs more than copying it: each page is a fault of its own. Buffers
// below a few megabytes, and systems without the feature, are left as they are.
void preferLargePages(void *data, qsizetype bytes);
