// A few worker threads that decode pictures for the texture cache while the main thread goes on.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bc {

/// Runs queued jobs on a few threads, started on first use. Destroying the pool drops the jobs not yet
/// started and waits for those running.
class DecodePool {
  public:
    DecodePool() = default;
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    /// Queues `job` to run on a worker.
    void run(std::function<void()> job);

  private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace bc
