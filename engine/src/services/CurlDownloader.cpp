// The file downloader. Each task streams into a temporary file beside its storage path and is
// renamed into place only when complete. Results reach the main thread through the queue and look
// up the callback pair installed at delivery time, so a pair replaced mid-flight is honoured.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include "CurlTransfer.h"
#include "WriteAll.h"
#include "engine/Downloader.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace bc {
namespace {

class CurlDownloader : public Downloader {
  public:
    CurlDownloader(MainThreadQueue& queue, DownloaderSettings settings)
        : queue_(queue),
          settings_(settings),
          alive_(std::make_shared<std::atomic<bool>>(true)),
          pool_(settings.parallelTasks) {}

    ~CurlDownloader() override {
        alive_->store(false);
        pool_.stop();  // running transfers see the stop flag, remove their temporary files and end
    }

    void addFileTask(const std::string& url, const std::string& storagePath,
                     const std::string& identifier) override {
        DownloadTask task;
        task.url = url;
        task.storagePath = storagePath;
        task.identifier = identifier;
        pool_.post([this, task = std::move(task)]() mutable { perform(std::move(task)); });
    }

    void setFileSuccessCallback(DownloadCallback callback) override { onSuccess_ = std::move(callback); }
    void setErrorCallback(DownloadCallback callback) override { onError_ = std::move(callback); }

  private:
    // Runs on a worker thread.
    void perform(DownloadTask task) {
        task.errorText = fetch(task);
        bool ok = task.errorText.empty();
        if (!ok) log("download failed: %s: %s", task.url.c_str(), task.errorText.c_str());
        queue_.post([this, alive = alive_, task = std::move(task), ok] {
            if (!alive->load()) return;
            // A copy: the callback may install a new pair while it runs.
            DownloadCallback callback = ok ? onSuccess_ : onError_;
            if (callback) callback(task);
        });
    }

    std::string fetch(DownloadTask& task) {
        if (!isHttpAddress(task.url)) return "only http and https addresses are fetched";
        if (task.storagePath.empty()) return "no storage path";
        std::string temp = task.storagePath + ".XXXXXX";
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return std::string("cannot create a temporary file: ") + std::strerror(errno);
        ::fchmod(fd, 0644);
        TransferLimits limits{settings_.connectTimeoutSeconds, settings_.totalTimeoutSeconds,
                              settings_.maxFileBytes};
        auto result = runTransfer(
            task.url, limits, [fd](const char* data, size_t size) { return writeAll(fd, data, size); },
            pool_.stopping());
        task.statusCode = result.statusCode;
        std::string error = result.error;
        if (result.ok && ::fsync(fd) != 0) error = std::string("cannot write: ") + std::strerror(errno);
        if (::close(fd) != 0 && error.empty()) error = std::string("cannot write: ") + std::strerror(errno);
        if (error.empty() && ::rename(temp.c_str(), task.storagePath.c_str()) != 0)
            error = std::string("cannot move into place: ") + std::strerror(errno);
        if (!error.empty()) ::unlink(temp.c_str());
        return error;
    }

    MainThreadQueue& queue_;
    const DownloaderSettings settings_;
    DownloadCallback onSuccess_;  // main thread only
    DownloadCallback onError_;    // main thread only
    std::shared_ptr<std::atomic<bool>> alive_;
    WorkerPool pool_;  // last: joined before the members above go
};

}  // namespace

std::unique_ptr<Downloader> createCurlDownloader(MainThreadQueue& queue, DownloaderSettings settings) {
    return std::make_unique<CurlDownloader>(queue, settings);
}

}  // namespace bc
