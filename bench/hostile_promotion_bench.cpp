// Hostile promotion server: the game replayed headless against a local server whose more-apps feed
// or pictures are built to hurt, and the child opening the more-apps layer from the title.
//
// Usage: bench_hostile_promotion_bench [SCENARIO...] (default: all four, each in its own process, so
// peak RSS is its own):
//   plain        an ordinary feed of 11 apps with small pictures (the reference)
//   flood        a 1 MB feed of 80,000 names
//   bomb1        an ordinary feed whose first picture is a 48 KB PNG of 20000 x 20000 pixels
//   bomb11       the same picture for all eleven slots
// For each: peak RSS, the longest frame (main-thread CPU and wall), the store file's size and keys.
// The process runs under an address-space limit (BENCH_AS_LIMIT_GIB, default 12) so a decode that
// would take the machine's memory fails here instead.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../tests/support/LocalHttpServer.h"
#include "BenchTools.h"
#include "engine/KeyValueStore.h"
#include "promotion/Promotion.h"

namespace {

void appendChunk(std::string& png, const char* type, const std::string& data) {
    auto be32 = [&png](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    };
    be32(static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    be32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// A valid one-bit grey PNG of side x side white pixels: tiny on the wire, huge once decoded.
std::string pictureBomb(uint32_t side) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    for (uint32_t v : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((v >> shift) & 0xFF);
    header += std::string("\x01\x00\x00\x00\x00", 5);  // bit depth 1, grey, deflate, no filter, no interlace
    appendChunk(png, "IHDR", header);
    const size_t rowBytes = 1 + (side + 7) / 8;
    std::string row(rowBytes, '\xFF');
    row[0] = 0;  // filter: none
    z_stream z{};
    deflateInit(&z, 9);
    std::string compressed;
    std::vector<unsigned char> out(1 << 16);
    for (uint32_t y = 0; y < side; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            compressed.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", "");
    return png;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

struct Result {
    double peakMiB = 0, longestCpuMs = 0, longestWallMs = 0, longestAt = 0;
    std::string longestScreen;
    size_t storeBytes = 0, storeKeys = 0;
    bool picturesArrived = false;
};

Result run(const std::string& scenario) {
    bc::test::LocalHttpServer server;
    const std::string site = bench::benchFile("../tests/data/promotion/site");
    server.serveFolder(site);
    server.route("/bomb.png", {.body = pictureBomb(20000), .contentType = "image/png"});
    std::string banner = readFile(site + "/mobileGameAd.xml");
    for (size_t at; (at = banner.find("@SERVER@")) != std::string::npos;) banner.replace(at, 8, server.url(""));
    server.route("/mobileGameAd.xml", {.body = banner});

    std::string feed;
    for (int i = 0; i < 11; ++i) {
        const bool bomb = scenario == "bomb11" || (scenario == "bomb1" && i == 0);
        const std::string image =
            bomb ? server.url("/bomb.png") : server.url("/pictures/app" + std::to_string(i) + ".jpg");
        feed += "<app><name>App " + std::to_string(i) + "</name><image>" + image +
                "</image><link>https://store.plumvale.example/app/" + std::to_string(i) + "</link></app>\n";
    }
    if (scenario == "flood")
        while (feed.size() + 13 < 1000000) feed += "<name></name>";
    server.route("/mobileGameAd2.xml", {.body = feed});
    Promotion::setServer(server.url(""));

    const std::string dir = std::filesystem::temp_directory_path().string() + "/bc-hostile-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/open-more-apps.input";
    std::ofstream(script) << "# the title's more-fun button, once every picture has arrived\n"
                             "8.0 down 0 880 565\n8.1 up 0 880 565\n";

    Result result;
    bench::ReplayOptions options;
    options.script = script;
    options.seconds = 10;
    options.draw = true;
    options.dataDir = dir + "/data";
    options.afterFrame = [&](bc::Runtime& runtime, size_t) {
        // The network is real and the clock is not: hold the simulated time back (not the frames)
        // until the more-apps pictures are on disk, so the tap finds them.
        bc::KeyValueStore& store = *runtime.services().store;
        if (runtime.director().time() > 7.5 && !store.getBool("downloadmoreapps", false)) {
            for (int i = 0; i < 1000 && !store.getBool("downloadmoreapps", false); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                runtime.queue().drain();
            }
        }
        result.picturesArrived = store.getBool("downloadmoreapps", false);
        if (runtime.director().time() < options.seconds - 0.05) return;  // counted once, at the end
        result.storeKeys = store.keys().size();
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(options.dataDir + "/store.txt", ec);
        if (!ec) result.storeBytes = static_cast<size_t>(bytes);
    };
    const auto frames = bench::replay(options);
    for (const auto& f : frames) {
        if (f.cpuMs > result.longestCpuMs) {
            result.longestCpuMs = f.cpuMs;
            result.longestScreen = f.screen;
            result.longestAt = double(&f - frames.data() + 1) / 30.0;
        }
        result.longestWallMs = std::max(result.longestWallMs, f.wallMs);
    }
    std::error_code ec;
    result.peakMiB = bench::peakRssMiB();
    std::filesystem::remove_all(dir, ec);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--scenario") {
        const char* limit = std::getenv("BENCH_AS_LIMIT_GIB");
        rlimit as{};
        as.rlim_cur = as.rlim_max = static_cast<rlim_t>((limit ? std::atof(limit) : 12.0) * (1ull << 30));
        ::setrlimit(RLIMIT_AS, &as);
        const Result r = run(argv[2]);
        // Measured with the store file still there: the replay removes its data folder at the end.
        std::printf("  %-7s peak RSS %8.1f MiB   longest frame %8.1f ms CPU %8.1f ms wall (at %.1f s, %s)   "
                    "store %zu keys, %.0f KB   pictures arrived: %s\n",
                    argv[2], r.peakMiB, r.longestCpuMs, r.longestWallMs, r.longestAt, r.longestScreen.c_str(),
                    r.storeKeys, double(r.storeBytes) / 1e3, r.picturesArrived ? "yes" : "no");
        return 0;
    }
    std::printf("hostile_promotion_bench: title -> more-apps layer, headless, software rasteriser\n");
    std::fflush(stdout);
    std::vector<std::string> scenarios = {"plain", "flood", "bomb1", "bomb11"};
    if (argc > 1) scenarios.assign(argv + 1, argv + argc);
    for (const std::string& name : scenarios) {
        const char* scenario = name.c_str();
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/proc/self/exe", argv[0], "--scenario", scenario, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::printf("  %-7s did not finish (%s %d)\n", scenario, WIFSIGNALED(status) ? "signal" : "exit status",
                        WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        std::fflush(stdout);
    }
    return 0;
}
