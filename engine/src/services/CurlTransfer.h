// What the HTTP client and the downloader share: one bounded libcurl GET and a pool of workers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bc {

/// Limits of one transfer.
struct TransferLimits {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    std::size_t maxBytes = 1 << 20;
};

/// How a transfer ended.
struct TransferResult {
    bool ok = false;  ///< complete body and a 2xx status
    long statusCode = 0;
    std::string error;  ///< "" when ok
};

/// Receives body bytes as they arrive; false aborts the transfer.
using BodySink = std::function<bool(const char* data, std::size_t size)>;

/// Runs one GET of an http(s) address on the calling thread. `cancel` aborts it promptly.
TransferResult runTransfer(const std::string& url, const TransferLimits& limits, const BodySink& sink,
                           const std::atomic<bool>& cancel);

/// Threads running queued jobs in order; the destructor cancels and joins them. The pool starts with
/// `threads` and, while every thread is busy, starts another for a new job, up to `maxThreads`: a job
/// stuck on a stalled server then holds only its own thread, never the jobs queued after it.
class WorkerPool {
  public:
    explicit WorkerPool(int threads, int maxThreads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues a job (dropped when the pool is stopping).
    void post(std::function<void()> job);
    /// Set once the pool is shutting down: running transfers watch it to end early.
    const std::atomic<bool>& stopping() const { return stopping_; }
    /// Cancels running transfers, drops queued jobs and joins every thread.
    void stop();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
    size_t maxThreads_;
    size_t idle_ = 0;  // threads waiting for a job (guarded by mutex_)
};

}  // namespace bc
