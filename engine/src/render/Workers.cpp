#include "Workers.h"

#include <malloc.h>

namespace bc {

Workers::~Workers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::run(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (threads_.empty()) {
        // Pictures made on one thread are often freed on another. glibc would keep such large blocks in
        // each thread's own heap once its threshold has grown, so it is fixed. Fixed above a frame's size
        // (960x640 RGBA is 2.4 MiB): frames and screen pictures then reuse freed heap memory instead of
        // being mapped afresh, whose page faults cost a shot run a tenth of its CPU; larger blocks are
        // still mapped, and a fixed threshold keeps trimming the heap's free top back to the system.
#ifdef __GLIBC__
        static const bool fixedThreshold = (mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024), true);
        (void)fixedThreshold;
#endif
        for (unsigned i = 0; i < count_; ++i) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

void Workers::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to run
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace bc
