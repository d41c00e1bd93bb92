// File downloader: fetches files into place, several at once, reporting on the main thread.
//
// A download is written to a temporary file in the same folder as its storage path and renamed
// into place only once complete, so a failed or cut download never leaves a partial file under the
// final name. The temporary file is "<storage name>.download-XXXXXX"; those a killed run left in
// the downloader's folder are removed when the next downloader starts. The success and error
// callbacks can be replaced at any time: the pair installed when a task finishes is the one called.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace bc {

class MainThreadQueue;

/// One file download.
struct DownloadTask {
    /// The address fetched.
    std::string url;
    std::string storagePath;  ///< where the file ends up
    std::string identifier;   ///< caller's label, handed back
    std::string errorText;    ///< why it failed ("" on success)
    long statusCode = 0;      ///< HTTP status of the answer (0 when none arrived)
};

/// Called on the main thread with the finished task.
using DownloadCallback = std::function<void(const DownloadTask& task)>;

/// Limits of a downloader.
struct DownloaderSettings {
    /// A file larger than this many bytes fails the task.
    std::size_t maxFileBytes = 8u << 20;
    /// Downloads that run at the same time.
    int parallelTasks = 4;
    /// Seconds allowed to connect.
    double connectTimeoutSeconds = 10.0;
    /// Seconds allowed for the whole download.
    double totalTimeoutSeconds = 60.0;
    /// The folder the downloads go to: its stale temporary files are removed at start ("": none).
    std::string folder;
};

/// Downloads files.
class Downloader {
  public:
    virtual ~Downloader() = default;
    /// Queues a download of `url` to `storagePath`; returns at once. A non-http(s) address fails
    /// through the error callback.
    virtual void addFileTask(const std::string& url, const std::string& storagePath,
                             const std::string& identifier = "") = 0;
    /// Installs the callback for tasks that finish successfully from now on (empty: none).
    virtual void setFileSuccessCallback(DownloadCallback callback) = 0;
    /// Installs the callback for tasks that fail from now on (empty: none).
    virtual void setErrorCallback(DownloadCallback callback) = 0;
};

/// The libcurl downloader. Callbacks are posted to `queue`, which must outlive the downloader;
/// none runs after the downloader has been destroyed.
std::unique_ptr<Downloader> createCurlDownloader(MainThreadQueue& queue, DownloaderSettings settings = {});

}  // namespace bc
