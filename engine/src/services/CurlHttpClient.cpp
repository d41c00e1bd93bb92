// The HTTP client: requests start at the next drain of the main-thread queue and run on a small
// worker pool; each response is posted to the main thread
// together with a token that says whether the client still exists, so a late answer to a destroyed
// client is dropped instead of reaching freed memory.
#include <atomic>
#include <memory>

#include "CurlTransfer.h"
#include "engine/Http.h"
#include "engine/MainThread.h"

namespace bc {
namespace {

class CurlHttpClient : public HttpClient {
  public:
    CurlHttpClient(MainThreadQueue& queue, HttpSettings settings)
        : queue_(queue),
          maxBody_(settings.maxBodyBytes),
          connectTimeout_(settings.connectTimeoutSeconds),
          totalTimeout_(settings.totalTimeoutSeconds),
          alive_(std::make_shared<std::atomic<bool>>(true)),
          pool_(settings.workers, settings.maxWorkers) {}

    ~CurlHttpClient() override {
        // Both run on the main thread, like the drain, so no queued callback can be mid-flight here.
        alive_->store(false);
        pool_.stop();
    }

    void send(HttpRequest request) override {
        // The transfer starts at the next drain, not now, so that settings made right after the
        // hand-over in the same frame (the game sets its connect time-out that way) apply to it,
        // always, rather than depending on how fast a worker picks the request up.
        queue_.post([this, alive = alive_, request = std::move(request)]() mutable {
            if (!alive->load()) return;
            TransferLimits limits{connectTimeout_.load(), totalTimeout_.load(), maxBody_};
            pool_.post([this, limits, request = std::move(request)]() mutable {
                perform(std::move(request), limits);
            });
        });
    }

    void setConnectTimeout(double seconds) override { connectTimeout_ = seconds; }
    double connectTimeout() const override { return connectTimeout_; }
    void setTotalTimeout(double seconds) override { totalTimeout_ = seconds; }
    double totalTimeout() const override { return totalTimeout_; }

  private:
    // Runs on a worker thread.
    void perform(HttpRequest request, const TransferLimits& limits) {
        HttpResponse response;
        response.tag = request.tag;
        response.url = request.url;
        std::vector<char> body;
        auto result = runTransfer(
            request.url, limits,
            [&body](const char* data, size_t size) {
                body.insert(body.end(), data, data + size);
                return true;
            },
            pool_.stopping());
        response.statusCode = result.statusCode;
        response.succeeded = result.ok;
        response.error = result.error;
        if (result.ok) response.body = std::move(body);
        if (!request.callback) return;
        queue_.post(
            [this, alive = alive_, callback = std::move(request.callback), response = std::move(response)] {
                if (alive->load()) callback(*this, response);
            });
    }

    MainThreadQueue& queue_;
    const size_t maxBody_;
    std::atomic<double> connectTimeout_;
    std::atomic<double> totalTimeout_;
    std::shared_ptr<std::atomic<bool>> alive_;
    WorkerPool pool_;  // last: its threads use the members above and are joined first
};

}  // namespace

std::unique_ptr<HttpClient> createCurlHttpClient(MainThreadQueue& queue, HttpSettings settings) {
    return std::make_unique<CurlHttpClient>(queue, settings);
}

}  // namespace bc
