#include "PictureHeap.h"

#include <cstdint>  // and with it __GLIBC__
#include <mutex>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace bc {

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)

void preparePictureHeap() {
    static std::mutex mutex;
    static uintptr_t advisedEnd = 0;
    std::lock_guard lock(mutex);
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    if (advisedEnd == 0) {
        // Pictures made on one thread are often freed on another (a frame by the capture writer). glibc
        // would keep such large blocks in each thread's own heap once its threshold has grown, so it is
        // fixed; above a frame's size (960x640 RGBA is 2.4 MiB), so that frames and screen pictures reuse
        // freed heap memory instead of being mapped afresh. Larger blocks are still mapped.
        mallopt(M_MMAP_THRESHOLD, 4 << 20);
        // The heap grows by this much beyond each request, advised before it is used.
        mallopt(M_TOP_PAD, 16 << 20);
        advisedEnd = (uintptr_t(sbrk(0)) + page - 1) & ~(page - 1);
        return;
    }
    const uintptr_t end = uintptr_t(sbrk(0)) & ~(page - 1);
    if (end <= advisedEnd) return;
    madvise(reinterpret_cast<void*>(advisedEnd), end - advisedEnd, MADV_HUGEPAGE);
    advisedEnd = end;
}

#else

void preparePictureHeap() {}

#endif

}  // namespace bc
