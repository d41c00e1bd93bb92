// Hand-over of work from worker threads (HTTP, downloads, capture) to the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace bc {

/// A thread-safe queue of callbacks that the main loop drains between frames.
class MainThreadQueue {
public:
    /// Queues `fn` to run on the main thread at the next drain. Safe from any thread.
    void post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(fn));
    }
    /// Runs everything queued so far, in order. Callbacks posted while draining run at the next drain.
    void drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(pending_);
        }
        for (auto& fn : batch) fn();
    }
    /// True when nothing waits for the next drain.
    bool empty() const {
        std::lock_guard lock(mutex_);
        return pending_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace bc
