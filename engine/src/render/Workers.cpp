#include "Workers.h"

#include "PictureHeap.h"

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
    preparePictureHeap();  // the frames handed to workers, made on the main thread
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (threads_.empty()) {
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
