// A small HTTP server on 127.0.0.1 for tests: fixed routes and/or a folder, on a free port.
//
//   bc::test::LocalHttpServer server;
//   server.route("/feed.xml", {.body = "<name>A</name>"});
//   server.route("/slow", {.body = big, .bytesPerSecond = 2000});
//   server.route("/cut", {.body = big, .cutHalfway = true});
//   server.serveFolder(BC_TEST_DATA "/promo");   // anything not routed comes from the folder
//   client.send({server.url("/feed.xml"), "tag", callback});
//
// Knobs per route: status, a stall between the headers and the body, a body cut off half-way
// (the full length is announced, half is sent, the connection closes), a slow body, and chunked
// encoding (no length announced).
// The server stops (interrupting stalls) when it is destroyed. UnansweredPort stands for a server
// that never completes the connection.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace bc::test {

/// What one path answers.
struct Route {
    std::string body;
    int status = 200;
    std::string contentType = "application/octet-stream";
    double stallAfterHeadersSeconds = 0;  ///< headers go out, then nothing for this long
    bool cutHalfway = false;              ///< send half the announced body, then close
    double bytesPerSecond = 0;            ///< 0: as fast as possible
    bool chunked = false;                 ///< chunked encoding: no length announced up front
};

class LocalHttpServer {
  public:
    LocalHttpServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    ~LocalHttpServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Answers `path` (e.g. "/a.xml") with `route`, replacing an earlier route of that path.
    void route(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }

    /// Serves files of `folder` for paths without a route; `knobs` (body ignored) apply to them.
    void serveFolder(const std::string& folder, Route knobs = {}) {
        std::lock_guard lock(mutex_);
        folder_ = folder;
        folderKnobs_ = std::move(knobs);
    }

    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// How many requests reached `path`.
    int hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }

    /// An address on 127.0.0.1 where nothing listens (connections are refused).
    static std::string refusedUrl(const std::string& path = "/") {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        int port = ntohs(address.sin_port);
        ::close(fd);  // bound but never listening, then closed: nothing accepts on this port
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

  private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            std::lock_guard lock(mutex_);
            ++hits_[request.path];
            auto it = routes_.find(request.path);
            if (it != routes_.end()) {
                route = it->second;
            } else if (!folder_.empty() && request.path.find("..") == std::string::npos) {
                std::ifstream in(folder_ + request.path, std::ios::binary);
                if (!in) {
                    response.status = 404;
                    return;
                }
                std::ostringstream data;
                data << in.rdbuf();
                route = folderKnobs_;
                route.body = data.str();
            } else {
                response.status = 404;
                return;
            }
        }
        response.status = route.status;
        if (route.body.empty() && !route.chunked) {
            // An empty body has no content to hold back, so the stall comes before the answer.
            if (route.stallAfterHeadersSeconds > 0) pause(route.stallAfterHeadersSeconds);
            response.set_content("", route.contentType.c_str());
            return;
        }
        if (route.stallAfterHeadersSeconds <= 0 && !route.cutHalfway && route.bytesPerSecond <= 0 &&
            !route.chunked) {
            response.set_content(route.body, route.contentType.c_str());
            return;
        }
        auto body = std::make_shared<std::string>(std::move(route.body));
        size_t toSend = route.cutHalfway ? body->size() / 2 : body->size();
        auto provide = [this, body, toSend, route](size_t offset, httplib::DataSink& sink) {
            if (offset == 0 && route.stallAfterHeadersSeconds > 0 && !pause(route.stallAfterHeadersSeconds))
                return false;
            if (offset >= toSend) {
                if (route.cutHalfway) return false;  // close with the rest of the body missing
                sink.done();
                return true;
            }
            size_t piece = toSend - offset;
            if (route.bytesPerSecond > 0) {
                piece = std::min(piece, std::max<size_t>(1, static_cast<size_t>(route.bytesPerSecond / 20)));
                if (!pause(piece / route.bytesPerSecond)) return false;
            }
            return sink.write(body->data() + offset, piece);
        };
        if (route.chunked) {
            response.set_chunked_content_provider(
                route.contentType.c_str(),
                [provide](size_t offset, httplib::DataSink& sink) { return provide(offset, sink); });
        } else {
            response.set_content_provider(
                body->size(), route.contentType.c_str(),
                [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
        }
    }

    // Waits, but returns false at once when the server is being stopped.
    bool pause(double seconds) {
        std::unique_lock lock(mutex_);
        return !wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::string folder_;
    Route folderKnobs_;
};

/// A port on 127.0.0.1 whose connection queue is full: a connection attempt is neither accepted
/// nor refused, it hangs until the client's connect time-out.
class UnansweredPort {
  public:
    UnansweredPort() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        ::listen(listener_, 0);
        port_ = ntohs(address.sin_port);
        // Fill the queue (it holds one more than the backlog); the kernel then drops new handshakes.
        for (int i = 0; i < 3; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers_.push_back(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~UnansweredPort() {
        for (int fd : fillers_) ::close(fd);
        ::close(listener_);
    }
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    /// "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

}  // namespace bc::test
