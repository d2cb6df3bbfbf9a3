/*
 * Advises Linux, where MADV_HUGEPAGE exists, to back a buffer's whole 2 MB pages with huge pages;
 * otherwise does nothing.
 */
#include "mailbox/largepages.h"

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

void preferLargePages(void *data, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr kHugePage = quintptr(2) * 1024 * 1024;
    if (!data || bytes < qsizetype(2 * kHugePage))
        return;
    // Only whole huge pages inside the buffer: the advice is per page.
    const quintptr start = (quintptr(data) + kHugePage - 1) & ~(kHugePage - 1);
    // Data at 3 MB, 5 MB long: start rounds up to 4 MB, end down to 8 MB.
    const quintptr end = (quintptr(data) + quintptr(bytes)) & ~(kHugePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}
