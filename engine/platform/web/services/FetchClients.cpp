// HTTP requests and downloads through the browser's fetch.
//
// The limits are the desktop client's: http and https only, a body over the size limit fails (as
// soon as the stream passes it), the connect time-out runs until the answer's headers arrive and the
// total time-out until its last byte. Answers come back from the browser between frames and reach
// their caller at the next drain of the main-thread queue; nothing is called back after its client
// is gone (its requests are aborted).
#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <unordered_set>

#include "../WebPlatform.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace bc {
namespace {

// clang-format off
EM_JS(void, bc_fetch_start, (int id, const char* urlText, double connectMs, double totalMs, double maxBytes), {
    var url = UTF8ToString(urlText);
    var controller = new AbortController();
    var why = "";
    var stop = function(reason) { if (!why) why = reason; controller.abort(); };
    var connectTimer = setTimeout(function() { stop("connect time-out"); }, connectMs);
    var totalTimer = setTimeout(function() { stop("time-out"); }, totalMs);
    Module.bcFetches = Module.bcFetches || {};
    Module.bcFetches[id] = function() { stop("cancelled"); };
    var finish = function(status, bytes, error) {
        // Both timers end here whatever the outcome, so a late one cannot abort a fetch that has
        // already been reported.
        clearTimeout(connectTimer);
        clearTimeout(totalTimer);
        // The entry in bcFetches doubles as the mark that someone still wants the answer. Removing
        // it before the report also makes a second call of finish for the same id do nothing.
        if (!Module.bcFetches[id]) return;  // aborted by its client: nobody waits for it
        delete Module.bcFetches[id];
        var data = 0, size = 0;
        if (bytes && bytes.length) {
            size = bytes.length;
            data = _malloc(size);
            HEAPU8.set(bytes, data);
        }
        // The body and the error text live on the C++ heap only during the call to bc_fetch_done,
        // which must copy what it keeps because both are freed right after it.
        var errorText = allocateUTF8(error || "");
        _bc_fetch_done(id, status, data, size, errorText);
        _free(errorText);
        if (data) _free(data);
    };
    fetch(url, {signal: controller.signal, credentials: "omit", cache: "no-store"}).then(function(response) {
        clearTimeout(connectTimer);
        // A missing header gives Number(null), which is 0 and passes, so this check only refuses
        // early what admits to being too large. The count of streamed bytes below is what enforces
        // the limit.
        var declared = Number(response.headers.get("Content-Length"));
        if (declared > maxBytes) { stop("body larger than " + maxBytes + " bytes"); throw new Error(why); }
        var reader = response.body.getReader();
        var chunks = [], total = 0;
        var pump = function() {
            return reader.read().then(function(part) {
                if (part.done) return;
                total += part.value.length;
                // A body of exactly maxBytes is accepted; the first chunk that takes the total
                // past it aborts the fetch, and that chunk is not kept.
                if (total > maxBytes) { stop("body larger than " + maxBytes + " bytes"); throw new Error(why); }
                chunks.push(part.value);
                return pump();
            });
        };
        return pump().then(function() {
            // The total is known only now, so the chunks are joined in one array of that size:
            // chunks of 3 and 5 bytes go to offsets 0 and 3 of 8.
            var bytes = new Uint8Array(total), at = 0;
            chunks.forEach(function(chunk) { bytes.set(chunk, at); at += chunk.length; });
            finish(response.status, bytes, response.ok ? "" : "HTTP status " + response.status);
        });
    }).catch(function(error) {
        // An abort rejects with a general message from the browser, so the reason recorded by
        // stop() is preferred. Network failures, time-outs and oversized bodies therefore arrive
        // with status 0, while an HTTP error keeps its own status.
        finish(0, null, why || String(error && error.message || error));
    });
});

// The entry is deleted before the abort, so when the rejected fetch reaches finish it finds no
// entry and does not call back into C++.
EM_JS(void, bc_fetch_abort, (int id), {
    var cancel = Module.bcFetches && Module.bcFetches[id];
    if (!cancel) return;
    delete Module.bcFetches[id];
    cancel();
});
// clang-format on

struct FetchResult {
    long status = 0;
    std::vector<char> body;
    std::string error;  // "" for a complete 2xx answer
};
using FetchDone = std::function<void(FetchResult)>;

// Callbacks of the fetches under way, shared by the clients and keyed by id. An entry leaves the
// map either when its fetch is reported or when it is aborted.
std::map<int, FetchDone>& running() {
    static std::map<int, FetchDone> fetches;
    return fetches;
}

void startFetch(int id, const std::string& url, double connectSeconds, double totalSeconds, size_t maxBytes,
                FetchDone done) {
    // The callback is registered before the browser is asked, so the id is known to bc_fetch_done
    // whenever the answer comes.
    running()[id] = std::move(done);
    bc_fetch_start(id, url.c_str(), connectSeconds * 1000.0, totalSeconds * 1000.0, double(maxBytes));
}

void abortFetch(int id) {
    // An id that has already ended is no longer in the map, and aborting it does nothing.
    if (running().erase(id)) bc_fetch_abort(id);
}

// The fetches one client started, aborted together when it goes.
class FetchGroup {
  public:
    // Aborting destroys the stored callbacks without running them. That is why the callbacks
    // passed to start may hold a plain pointer to the client that owns this group.
    ~FetchGroup() {
        for (int id : ids_) abortFetch(id);
    }
    void start(const std::string& url, double connect, double total, size_t maxBytes, FetchDone done) {
        // One counter serves all groups, because their ids share the map in running() and the
        // page's bcFetches.
        static int nextId = 1;
        const int id = nextId++;
        ids_.insert(id);
        startFetch(id, url, connect, total, maxBytes, [this, id, done = std::move(done)](FetchResult result) {
            // The id goes before done runs, so size() no longer counts this fetch and a callback
            // that starts the next download sees the free place.
            ids_.erase(id);
            done(std::move(result));
        });
    }
    size_t size() const { return ids_.size(); }

  private:
    std::unordered_set<int> ids_;
};

class FetchHttpClient final : public HttpClient {
  public:
    FetchHttpClient(MainThreadQueue& queue, HttpSettings settings)
        : queue_(queue), settings_(settings), alive_(std::make_shared<bool>(true)) {}
    // Jobs already posted to the queue outlive the client. Each holds its own reference to this
    // flag and must test it before touching the client; the fetches themselves are aborted when
    // fetches_ is destroyed.
    ~FetchHttpClient() override { *alive_ = false; }

    void send(HttpRequest request) override {
        // Starts at the next drain, with the time-outs in force then.
        queue_.post([this, alive = alive_, request = std::move(request)]() mutable {
            if (*alive) start(std::move(request));
        });
    }
    void setConnectTimeout(double seconds) override { settings_.connectTimeoutSeconds = seconds; }
    double connectTimeout() const override { return settings_.connectTimeoutSeconds; }
    void setTotalTimeout(double seconds) override { settings_.totalTimeoutSeconds = seconds; }
    double totalTimeout() const override { return settings_.totalTimeoutSeconds; }

  private:
    void start(HttpRequest request) {
        if (!isHttpAddress(request.url)) {
            FetchResult refused;
            refused.error = "only http and https addresses are fetched";
            deliver(std::move(request), std::move(refused));
            return;
        }
        // A copy, because the request is moved into the callback within the same call and a
        // reference to its url could be left pointing at a moved-from string.
        const std::string url = request.url;
        fetches_.start(url, settings_.connectTimeoutSeconds, settings_.totalTimeoutSeconds, settings_.maxBodyBytes,
                       [this, request = std::move(request)](FetchResult result) mutable {
                           deliver(std::move(request), std::move(result));
                       });
    }

    // Refused addresses and finished fetches both come through here and are posted again, so the
    // caller's callback runs from the queue and not inside the browser's own callback.
    void deliver(HttpRequest request, FetchResult result) {
        queue_.post([this, alive = alive_, request = std::move(request), result = std::move(result)] {
            if (!*alive) return;
            HttpResponse response;
            response.tag = request.tag;
            response.url = request.url;
            response.statusCode = result.status;
            // A 404 arrives with status 404 and the error "HTTP status 404": it counts as failed,
            // and the body the server sent with it is left out of the response.
            response.succeeded = result.error.empty() && result.status >= 200 && result.status < 300;
            if (response.succeeded) response.body = result.body;
            response.error = result.error;
            if (!response.succeeded) log("http: %s failed: %s", request.url.c_str(), result.error.c_str());
            if (request.callback) request.callback(*this, response);
        });
    }

    MainThreadQueue& queue_;
    HttpSettings settings_;
    std::shared_ptr<bool> alive_;
    FetchGroup fetches_;
};

// Writes `body` beside `path` and renames it into place, so a reader never sees part of a file.
std::string storeWhole(const std::vector<char>& body, const std::string& path) {
    const std::string temp = path + ".partial";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return std::string("cannot create a temporary file: ") + std::strerror(errno);
    // An empty body passes, since 0 bytes written equals its size, and leaves an empty file.
    const bool written = std::fwrite(body.data(), 1, body.size(), file) == body.size();
    // fwrite may only have filled the buffer, so a full disk can show up first at fclose. The file
    // is closed even after a short write, before the partial file is removed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(temp.c_str());
        return "cannot write the file";
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return std::string("cannot move into place: ") + std::strerror(errno);
    }
    return "";
}

class FetchDownloader final : public Downloader {
  public:
    FetchDownloader(MainThreadQueue& queue, DownloaderSettings settings)
        : queue_(queue), settings_(settings), alive_(std::make_shared<bool>(true)) {}
    ~FetchDownloader() override { *alive_ = false; }

    void addFileTask(const std::string& url, const std::string& storagePath, const std::string& identifier) override {
        DownloadTask task;
        task.url = url;
        task.storagePath = storagePath;
        task.identifier = identifier;
        waiting_.push_back(std::move(task));
        // Starting is left to the queue, so even a refused task reports after this call has
        // returned. Several tasks added together post several jobs; the first starts as many as
        // fit and the rest find little or nothing to do.
        queue_.post([this, alive = alive_] {
            if (*alive) startWaiting();
        });
    }
    void setFileSuccessCallback(DownloadCallback callback) override { onSuccess_ = std::move(callback); }
    void setErrorCallback(DownloadCallback callback) override { onError_ = std::move(callback); }

  private:
    void startWaiting() {
        // At least one download may run, even with parallelTasks at 0 or below. With a limit of 2
        // and three tasks, two start and the third waits; when one ends, size() drops to 1 and the
        // callback's startWaiting takes the third.
        while (!waiting_.empty() && int(fetches_.size()) < std::max(1, settings_.parallelTasks)) {
            DownloadTask task = std::move(waiting_.front());
            waiting_.pop_front();
            if (!isHttpAddress(task.url)) {
                task.errorText = "only http and https addresses are fetched";
            } else if (task.storagePath.empty()) {
                task.errorText = "no storage path";
            } else {
                const std::string url = task.url;
                fetches_.start(url, settings_.connectTimeoutSeconds, settings_.totalTimeoutSeconds,
                               settings_.maxFileBytes, [this, task = std::move(task)](FetchResult result) mutable {
                                   task.statusCode = result.status;
                                   task.errorText = result.error;
                                   // Only a complete 2xx answer is written to disk. If the writing
                                   // fails, the task keeps its status, say 200, but its error text
                                   // sends it to the error callback.
                                   if (task.errorText.empty()) task.errorText = storeWhole(result.body, task.storagePath);
                                   finish(std::move(task));
                                   startWaiting();
                               });
                // A started task is finished by its callback. A refused one falls through to
                // finish below without taking up a place, and the loop goes on to the next.
                continue;
            }
            finish(std::move(task));
        }
    }

    void finish(DownloadTask task) {
        const bool ok = task.errorText.empty();
        if (!ok) log("download failed: %s: %s", task.url.c_str(), task.errorText.c_str());
        queue_.post([this, alive = alive_, task = std::move(task), ok] {
            if (!*alive) return;
            // A copy: the callback may install a new pair while it runs.
            DownloadCallback callback = ok ? onSuccess_ : onError_;
            if (callback) callback(task);
        });
    }

    MainThreadQueue& queue_;
    const DownloaderSettings settings_;
    std::shared_ptr<bool> alive_;
    std::deque<DownloadTask> waiting_;
    DownloadCallback onSuccess_, onError_;
    FetchGroup fetches_;
};

}  // namespace

std::unique_ptr<HttpClient> createFetchHttpClient(MainThreadQueue& queue, HttpSettings settings) {
    return std::make_unique<FetchHttpClient>(queue, settings);
}

std::unique_ptr<Downloader> createFetchDownloader(MainThreadQueue& queue, DownloaderSettings settings) {
    return std::make_unique<FetchDownloader>(queue, settings);
}

}  // namespace bc

// Called by the page when a fetch ends (never for an aborted one).
extern "C" EMSCRIPTEN_KEEPALIVE void bc_fetch_done(int id, int status, const char* data, int size, const char* error) {
    auto& fetches = bc::running();
    auto it = fetches.find(id);
    // An id aborted on the C++ side has no entry left, and its answer is dropped.
    if (it == fetches.end()) return;
    // The callback is moved out and its entry erased before it runs, because it may start another
    // fetch and so add to this map.
    bc::FetchDone done = std::move(it->second);
    fetches.erase(it);
    bc::FetchResult result;
    result.status = status;
    if (data && size > 0) result.body.assign(data, data + size);
    result.error = error ? error : "";
    done(std::move(result));
}
