// HTTP client: GET requests run on worker threads, answers delivered on the main thread.
//
// Only http and https addresses are fetched; https is verified against the system's certificates.
// A body over the size limit, a connect or total time-out, or any transport error yields a
// response with succeeded == false. Completion callbacks go through the MainThreadQueue and never
// run after the client has been destroyed.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bc {

class MainThreadQueue;
class HttpClient;

/// The outcome of one request.
struct HttpResponse {
    std::string tag;         ///< the request's label
    std::string url;         ///< the address requested
    bool succeeded = false;  ///< a complete body arrived with a 2xx status
    long statusCode = 0;     ///< HTTP status (0 when no answer arrived)
    std::vector<char> body;  ///< body bytes (empty on failure)
    std::string error;       ///< why it failed ("" on success)
};

/// Called on the main thread with the client that ran the request and its response.
using HttpCallback = std::function<void(HttpClient& client, const HttpResponse& response)>;

/// One GET request.
struct HttpRequest {
    /// The address to fetch (http or https).
    std::string url;
    std::string tag;        ///< a label handed back in the response
    HttpCallback callback;  ///< may be empty
};

/// Limits applied to every request. A request starts at the next drain of the main-thread queue
/// and takes the time-outs in force then, so a setting made right after send() applies to it.
struct HttpSettings {
    /// Seconds allowed to connect.
    double connectTimeoutSeconds = 10.0;
    /// Seconds allowed for the whole request (connect, headers and body).
    double totalTimeoutSeconds = 30.0;
    /// A body larger than this many bytes fails the request.
    std::size_t maxBodyBytes = 1 << 20;
    /// Worker threads running requests; more start while all are busy (a stalled server holds one
    /// each), up to maxWorkers, so a slow server never delays an unrelated request.
    int workers = 2;
    /// The most worker threads the client runs at once.
    int maxWorkers = 16;
};

/// Sends GET requests.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    /// Queues a GET request (it starts at the next drain); returns at once. A non-http(s) address
    /// fails through the callback.
    virtual void send(HttpRequest request) = 0;
    /// Connect time-out for requests not started yet (those sent this frame included).
    virtual void setConnectTimeout(double seconds) = 0;
    /// The connect time-out in seconds.
    virtual double connectTimeout() const = 0;
    /// Total time-out (connect, headers and body) for requests not started yet.
    virtual void setTotalTimeout(double seconds) = 0;
    /// The total time-out in seconds.
    virtual double totalTimeout() const = 0;
};

/// True for an address with the scheme "http://" or "https://" (any letter case) and a host part.
bool isHttpAddress(const std::string& url);

/// The libcurl client. Callbacks are posted to `queue`, which must outlive the client.
std::unique_ptr<HttpClient> createCurlHttpClient(MainThreadQueue& queue, HttpSettings settings = {});

}  // namespace bc
