/*
 * Jobs pass through one mutex-guarded queue: run() appends and wakes a sleeper, work() takes from
 * the front, and the destructor raises the flag that ends each worker's loop.
 */
#include "DecodePool.h"

#include <algorithm>

namespace bc {

DecodePool::~DecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void DecodePool::run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    // workers_ is read and filled outside the lock, so calls to run() must not overlap.
    if (workers_.empty()) {
        // Decoding is pure computation: one thread a core, a few at most.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

void DecodePool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs with the mutex released, so other workers can take jobs meanwhile.
        job();
    }
}

}  // namespace bc
