/*
 * Runs the curl-backed HttpClient against servers on the local machine. A request handed to send
 * waits in MainThreadQueue until a drain starts it, the transfer runs away from the test's thread,
 * and a later drain runs the callback. A test must therefore keep draining until its answer is
 * there, which Fetch::get and drainUntil do; tests that care about what happens between drains
 * call send and drain themselves. Time limits are checked by pairing a server stall with a shorter
 * or longer time-out and measuring real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>

#include "LocalHttpServer.h"
#include "ServiceTestSupport.h"
#include "TempDir.h"
#include "engine/Http.h"

namespace bc {
namespace {

using test::LocalHttpServer;
using test::Route;

// Bundles a queue, a client on it and the last answer. The queue is declared before the client, so
// it exists when the client is created and is destroyed after it.
struct Fetch {
    MainThreadQueue queue;
    std::unique_ptr<HttpClient> client;
    std::optional<HttpResponse> response;
    std::thread::id callbackThread;
    HttpClient* callbackClient = nullptr;

    explicit Fetch(HttpSettings settings = {}) : client(createCurlHttpClient(queue, settings)) {}

    // Sends one request and drains until its callback has filled `response`. The reset comes
    // first, or the answer of an earlier get would end the wait at once. If nothing arrives in
    // time the expectation fails and a default HttpResponse is returned, so callers can go on
    // checking without a null case.
    HttpResponse get(const std::string& url, double waitSeconds = 10) {
        response.reset();
        client->send({url, "Get Response", [this](HttpClient& c, const HttpResponse& r) {
                          response = r;
                          callbackThread = std::this_thread::get_id();
                          callbackClient = &c;
                      }});
        EXPECT_TRUE(test::drainUntil(
            queue, [this] { return response.has_value(); }, waitSeconds));
        return response.value_or(HttpResponse{});
    }
};

// Copies by iterator range, so zero bytes in the body survive.
std::string bodyOf(const HttpResponse& r) {
    return {r.body.begin(), r.body.end()};
}

TEST(Http, GetDeliversTheBodyOnTheDrainingThread) {
    LocalHttpServer server;
    std::string body = "<name>A</name>";
    // Appended as a single char: inside a string literal the zero byte would end the text there.
    body += '\0';
    body += "after zero";
    server.route("/mobileGameAd.xml", {.body = body});
    Fetch fetch;
    // Sent directly because get would start draining at once, and the point here is what happens
    // without a drain.
    fetch.client->send(
        {server.url("/mobileGameAd.xml"), "Get Response", [&](HttpClient& c, const HttpResponse& r) {
             fetch.response = r;
             fetch.callbackThread = std::this_thread::get_id();
             fetch.callbackClient = &c;
         }});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fetch.response) << "delivered without a drain";
    ASSERT_TRUE(test::drainUntil(fetch.queue, [&] { return fetch.response.has_value(); }));
    const HttpResponse& r = *fetch.response;
    EXPECT_TRUE(r.succeeded) << r.error;
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(bodyOf(r), body);  // bytes exactly, the zero byte included
    EXPECT_EQ(r.tag, "Get Response");
    EXPECT_EQ(fetch.callbackThread, std::this_thread::get_id());
    EXPECT_EQ(fetch.callbackClient, fetch.client.get());
}

// One client takes all the cases in turn, so a failed transfer must not spoil the next. A failure
// has an error text and an empty body, even where bytes did arrive, as with "oops" from the 500
// answer. The status tells how far it got: 0 when no HTTP answer came, 200 when the headers
// arrived and the transfer broke afterwards.
TEST(Http, FailuresAreReportedAsFailures) {
    LocalHttpServer server;
    server.route("/error", {.body = "oops", .status = 500});
    server.route("/stall", {.body = "late", .stallAfterHeadersSeconds = 5});
    server.route("/cut", {.body = std::string(100000, 'c'), .cutHalfway = true});
    server.route("/big", {.body = std::string((1 << 20) + 1, 'b')});
    // Same size as /big, 1048577 bytes and so one over the limit, but chunked encoding announces
    // no length: the excess shows only while the body is arriving.
    server.route("/big-chunked", {.body = std::string((1 << 20) + 1, 'b'), .chunked = true});
    server.route("/limit", {.body = std::string(1 << 20, 'l')});
    struct Case {
        std::string name, url;
        long status;
    };
    const std::vector<Case> cases = {
        {"not found", server.url("/nothing"), 404},
        {"server error", server.url("/error"), 500},
        {"connection refused", LocalHttpServer::refusedUrl(), 0},
        {"headers then stall past the time-out", server.url("/stall"), 200},
        {"cut half-way", server.url("/cut"), 200},
        {"over the size limit (announced)", server.url("/big"), 200},
        {"over the size limit (not announced)", server.url("/big-chunked"), 200},
        {"file address", "file:///etc/passwd", 0},
        {"ftp address", "ftp://127.0.0.1/", 0},
        {"empty address", "", 0},
        {"no host", "http:///path", 0},
    };
    HttpSettings settings;
    // Shorter than the 5 s stall, so that case ends by time-out and not with the late body.
    settings.totalTimeoutSeconds = 1.0;
    Fetch fetch(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = fetch.get(c.url);
        EXPECT_FALSE(r.succeeded);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.body.empty());
        // The 200 in the two size-limit rows is not compared.
        if (c.name.find("size limit") == std::string::npos) {
            EXPECT_EQ(r.statusCode, c.status);
        }
    }
    auto atLimit = fetch.get(server.url("/limit"));
    EXPECT_TRUE(atLimit.succeeded) << "a body of exactly the limit is allowed: " << atLimit.error;
}

TEST(Http, TimeOutSettingsApplyToTransfersStartedAfterwards) {
    LocalHttpServer server;
    server.route("/stall", {.body = "late", .stallAfterHeadersSeconds = 1.5});
    Fetch fetch;
    fetch.client->setConnectTimeout(4);
    EXPECT_EQ(fetch.client->connectTimeout(), 4);
    fetch.client->setTotalTimeout(0.3);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(fetch.get(server.url("/stall")).succeeded);
    // The bound lies below the 1.5 s stall, so meeting it shows that the 0.3 s time-out ended the
    // transfer and not the server's late body.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
    fetch.client->setTotalTimeout(5);
    EXPECT_TRUE(fetch.get(server.url("/stall")).succeeded);

    // A setting made right after the hand-over, in the same frame, applies to that request.
    fetch.response.reset();
    // get would drain before the time-out could be changed. At the hand-over the limit is still 5
    // s, which would let the 1.5 s stall succeed; the failure below shows that 0.3 s was in force
    // when the transfer started.
    fetch.client->send(
        {server.url("/stall"), "", [&](HttpClient&, const HttpResponse& r) { fetch.response = r; }});
    fetch.client->setTotalTimeout(0.3);
    ASSERT_TRUE(test::drainUntil(fetch.queue, [&] { return fetch.response.has_value(); }));
    EXPECT_FALSE(fetch.response->succeeded);
}

TEST(Http, AConnectionThatNeverCompletesEndsAtTheConnectTimeOut) {
    test::UnansweredPort port;
    Fetch fetch;  // total time-out 30 s by default: only the connect time-out can end this early
    fetch.client->setConnectTimeout(0.3);
    auto start = std::chrono::steady_clock::now();
    auto r = fetch.get(port.url("/mobileGameAd.xml"));
    auto waited = std::chrono::steady_clock::now() - start;
    // A refused connection would fail almost immediately. The bound sits a little under 0.3 s to
    // leave room for timer rounding.
    EXPECT_GE(waited, std::chrono::milliseconds(250)) << "refused rather than left waiting: " << r.error;
    EXPECT_LT(waited, std::chrono::seconds(3));
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.statusCode, 0);
    // curl words it "Timeout was reached" or "Connection timeout after N ms", depending on the phase.
    std::string error = r.error;
    // The parameter is unsigned char because std::tolower is undefined for negative values.
    std::transform(error.begin(), error.end(), error.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(error.find("timeout"), std::string::npos) << r.error;
}

TEST(Http, NoCallbackRunsAfterTheClientIsDestroyed) {
    LocalHttpServer server;
    server.route("/fast", {.body = "x"});
    server.route("/stall", {.body = "late", .stallAfterHeadersSeconds = 30});
    MainThreadQueue queue;
    int calls = 0;
    auto client = createCurlHttpClient(queue);
    client->send({server.url("/fast"), "", [&](HttpClient&, const HttpResponse&) { ++calls; }});
    client->send({server.url("/stall"), "", [&](HttpClient&, const HttpResponse&) { ++calls; }});
    queue.drain();  // starts both transfers
    // Let the fast answer reach the queue, undrained, while the other transfer hangs.
    for (int i = 0; i < 500 && server.hits("/stall") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The hit count only tells that /stall was reached; the extra pause gives the /fast answer
    // time to be queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto start = std::chrono::steady_clock::now();
    // Destroys the client with one answer queued and one transfer hanging for 30 s. Returning
    // within 2 s means the transfer was abandoned.
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
        << "shutdown waited for the stall";
    // The queue outlives the client, so this drain would run a /fast callback that was still
    // waiting in it.
    queue.drain();
    EXPECT_EQ(calls, 0);
}

TEST(Http, SeveralRequestsAtOnceEachGetTheirOwnAnswer) {
    LocalHttpServer server;
    for (int i = 0; i < 6; ++i) server.route("/f" + std::to_string(i), {.body = "body" + std::to_string(i)});
    MainThreadQueue queue;
    auto client = createCurlHttpClient(queue);
    std::map<std::string, std::string> answers;
    for (int i = 0; i < 6; ++i)
        client->send({server.url("/f" + std::to_string(i)), "t" + std::to_string(i),
                      [&](HttpClient&, const HttpResponse& r) { answers[r.tag] = bodyOf(r); }});
    // Answers are stored by tag, so the map reaches six entries only when six different tags came
    // back. A repeated tag would leave it short and the wait would time out.
    ASSERT_TRUE(test::drainUntil(queue, [&] { return answers.size() == 6; }));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(answers["t" + std::to_string(i)], "body" + std::to_string(i));
}

TEST(Http, AStalledServerDelaysNoOtherRequest) {
    LocalHttpServer server;
    server.route("/stall", {.body = "late", .stallAfterHeadersSeconds = 60});
    server.route("/mobileGameAd.xml", {.body = "<name>A</name>"});
    MainThreadQueue queue;
    auto client = createCurlHttpClient(queue);  // the game's settings: two workers to start with
    int stalledAnswers = 0;
    // Three stalls are one more than the two starting workers, so the third reaches the server
    // only if another worker is added.
    for (int i = 0; i < 3; ++i)
        client->send({server.url("/stall"), "", [&](HttpClient&, const HttpResponse&) { ++stalledAnswers; }});
    queue.drain();
    // Generous: on a loaded machine the third worker may take a while to start.
    for (int i = 0; i < 5000 && server.hits("/stall") < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(server.hits("/stall"), 3) << "the stalled requests queue behind each other";
    std::optional<HttpResponse> other;
    client->send({server.url("/mobileGameAd.xml"), "", [&](HttpClient&, const HttpResponse& r) { other = r; }});
    // Well inside the stall (and the 30 s time-out): the unrelated request is answered meanwhile.
    ASSERT_TRUE(test::drainUntil(queue, [&] { return other.has_value(); }, 10));
    EXPECT_TRUE(other->succeeded) << other->error;
    EXPECT_EQ(stalledAnswers, 0);
}

TEST(Http, HttpsRefusesACertificateTheSystemDoesNotTrust) {
    test::TempDir dir;
    if (!test::runTool({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir / "key.pem",
                        "-out", dir / "cert.pem"}))
        GTEST_SKIP() << "no openssl to make a certificate";
    httplib::SSLServer server((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    server.Get("/",
               [](const httplib::Request&, httplib::Response& r) { r.set_content("secret", "text/plain"); });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    for (int i = 0; i < 500 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Fetch fetch;
    auto r = fetch.get("https://127.0.0.1:" + std::to_string(port) + "/");
    // listen_after_bind returns only once the server is stopped, so stop has to come before join.
    // Leaving the scope with the thread unjoined would terminate the process.
    server.stop();
    thread.join();
    EXPECT_FALSE(r.succeeded);
    EXPECT_TRUE(r.body.empty());
    // Tells a refused certificate from a server that could not be reached.
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}

TEST(Http, AddressCheck) {
    EXPECT_TRUE(isHttpAddress("http://a"));
    EXPECT_TRUE(isHttpAddress("HTTPS://a/b"));
    // The scheme must be exactly http or https, in either case, start at the first character and
    // be followed by a host.
    for (const char* bad : {"", "http://", "https:///x", "file:///x", "httpx://a", " http://a", "mailto:a@b"})
        EXPECT_FALSE(isHttpAddress(bad)) << bad;
}

}  // namespace
}  // namespace bc
