// The file downloader. Each task streams into a temporary file beside its storage path and is
// renamed into place only when complete. Results reach the main thread through the queue and look
// up the callback pair installed at delivery time, so a pair replaced mid-flight is honoured.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "CurlTransfer.h"
#include "WriteAll.h"
#include "engine/Downloader.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace bc {
namespace {

// A temporary file is the storage path with this and six characters of mkostemp's after it.
constexpr char kTemporaryMark[] = ".download-";
constexpr size_t kRandomLength = 6;

bool isTemporaryName(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    return mark != std::string::npos && mark > 0 &&
           name.size() == mark + std::strlen(kTemporaryMark) + kRandomLength;
}

// Every download holds a lock on its temporary file while it writes it, so a temporary that can be
// locked belongs to no running transfer (of this process or another one on the same folder): it was
// left by a run that was killed, and can go.
void removeStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string path = entry.path().string();
        if (!isTemporaryName(entry.path().filename().string())) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    if (removed > 0)
        log("downloader: removed %d unfinished download(s) of an earlier run in %s", removed, folder.c_str());
}

class CurlDownloader : public Downloader {
  public:
    CurlDownloader(MainThreadQueue& queue, DownloaderSettings settings)
        : queue_(queue),
          settings_(settings),
          alive_(std::make_shared<std::atomic<bool>>(true)),
          pool_(settings.parallelTasks) {
        if (!settings_.folder.empty()) removeStaleTemporaries(settings_.folder);
    }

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
        std::string temp = task.storagePath + kTemporaryMark + std::string(kRandomLength, 'X');
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return std::string("cannot create a temporary file: ") + std::strerror(errno);
        ::flock(fd, LOCK_EX);  // held until closed: marks the file as in use (removeStaleTemporaries)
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
