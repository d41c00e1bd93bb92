/*
 * Performs one size-limited, cancellable HTTP GET on the calling thread, and supplies the worker
 * threads such calls can run on. runTransfer hands libcurl a TransferState on its own stack;
 * onBody and onProgress get it back during curl_easy_perform, and onBody notes there why it
 * aborted. In the pool, post and stop change the queue under the mutex, then signal the condition
 * variable on which run waits. Stopping sets one flag, seen by idle workers and by transfers given
 * stopping() as their cancel flag.
 */
#include "CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/Http.h"

namespace bc {
namespace {

struct TransferState {
    const BodySink* sink;
    const std::atomic<bool>* cancel;
    std::size_t maxBytes;
    std::size_t received = 0;
    bool tooLarge = false;
    bool sinkFailed = false;
};

// Checks the limit before the sink sees the chunk, so the sink never gets more than maxBytes in
// total. With maxBytes 10 and 8 received, 2 more bytes pass and 3 are refused.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    size_t bytes = size * count;
    if (state->received + bytes > state->maxBytes) {
        state->tooLarge = true;
        return 0;  // any short count makes libcurl abort with a write error
    }
    state->received += bytes;
    if (!(*state->sink)(data, bytes)) {
        state->sinkFailed = true;
        return 0;
    }
    return bytes;
}

// A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which
// runTransfer reports as cancelled.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TransferState*>(user)->cancel->load() ? 1 : 0;
}

// libcurl reads 0 as its default connect limit or as no total limit, so the result is at least 1:
// 2.5 s gives 2500, while 0.0004 s truncates to 0 and becomes 1.
long toMilliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

// Workers can arrive here together; call_once makes latecomers wait until the global set-up has
// finished.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

TransferResult runTransfer(const std::string& url, const TransferLimits& limits, const BodySink& sink,
                           const std::atomic<bool>& cancel) {
    TransferResult result;
    if (!isHttpAddress(url)) {
        result.error = "only http and https addresses are fetched";
        return result;
    }
    initialiseCurl();
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    TransferState state{&sink, &cancel, limits.maxBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Redirects are followed, but only ever to http(s) and only a few times.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, toMilliseconds(limits.totalTimeoutSeconds));
    // Refuses at once when the server announces a larger length; onBody catches bodies whose
    // length is not announced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.statusCode);
    curl_easy_cleanup(curl);

    // The state flags are tested before the general code, because an abort by onBody arrives here
    // as a plain write error.
    if (state.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "body larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (state.sinkFailed) {
        result.error = "cannot store the body";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "cancelled";
    } else if (code != CURLE_OK) {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (result.statusCode < 200 || result.statusCode > 299) {
        result.error = "HTTP status " + std::to_string(result.statusCode);
    } else {
        result.ok = true;
    }
    return result;
}

WorkerPool::WorkerPool(int threads, int maxThreads)
    : maxThreads_(static_cast<size_t>(std::max({1, threads, maxThreads}))) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    stop();
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
        // Every thread is on a job (perhaps one a server holds for its whole time-out): one more.
        if (idle_ < jobs_.size() && threads_.size() < maxThreads_) threads_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
}

// A second call finds the list empty and joins nothing, so the destructor may follow an explicit
// stop. Must not be called from a job, as a thread cannot join itself.
void WorkerPool::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // No thread is started once stopping_ is set, so the list is final here.
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        // Joining uses the local list with the mutex free, since workers need the mutex to leave
        // run.
        threads.swap(threads_);
    }
    for (auto& t : threads)
        if (t.joinable()) t.join();
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace bc
