// Long-lived worker threads for picture work done off the main thread (encoding and writing captures).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bc {

/// Runs queued jobs in order on `count` threads, started on first use. Destroying it runs the jobs
/// still queued, then joins the threads.
class Workers {
  public:
    explicit Workers(unsigned count) : count_(count > 0 ? count : 1) {}
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Queues `job` to run on a worker.
    void run(std::function<void()> job);

  private:
    void work();

    unsigned count_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace bc
