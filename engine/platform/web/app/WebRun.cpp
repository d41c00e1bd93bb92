// runMain in the browser: the page calls it once its files are in place; it launches the game and
// hands the frame loop to the browser (one callback per display refresh).
//
// The director keeps its fixed step: each callback runs the ticks that the time since the last one
// covers (at most a few, so a tab coming back from the background does not race), and the last of
// them draws (the browser shows the canvas only when the callback returns). The page reads the
// game's state with bc_state_json (the JSON of --dump) and the cost of recent drawn ticks with
// bc_frame_stats_json.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "../../../src/app/CommandLine.h"
#include "../../../src/app/Runtime.h"
#include "../../../src/app/StateDump.h"
#include "../WebPlatform.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace bc {
namespace {

// clang-format off
// The game has ended (the exit popup's "yes"): its sound stops and the page shows its end picture.
EM_JS(void, bc_page_game_ended, (int status), {
    if (Module.bcAudio) Module.bcAudio.end();
    if (Module.onGameEnded) Module.onGameEnded(status);
});
// clang-format on

constexpr int kMostTicksPerCallback = 4;
constexpr double kPersistEverySeconds = 2.0;  // files other than the store (photo, downloads)

struct WebLoop {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Application> app;
    double lastNow = 0, owed = 0, lastPersist = 0;
    // Cost of each tick with its drawing, in milliseconds, over the recent frames.
    std::vector<double> frameCosts;
    size_t nextCost = 0;
    std::string stateText, statsText;
};

WebLoop& loop() {
    static WebLoop instance;
    return instance;
}

void recordCost(WebLoop& l, double ms) {
    constexpr size_t kKept = 120;
    if (l.frameCosts.size() < kKept) l.frameCosts.push_back(ms);
    else l.frameCosts[l.nextCost++ % kKept] = ms;
}

void frame(void*) {
    WebLoop& l = loop();
    Runtime& runtime = *l.runtime;
    Director& director = runtime.director();
    const double now = emscripten_get_now() / 1000.0;
    const double interval = director.animationInterval();
    l.owed = std::min(l.owed + (now - l.lastNow), interval * kMostTicksPerCallback);
    l.lastNow = now;
    runtime.deliverWindowEvents();
    while (l.owed >= interval) {
        l.owed -= interval;
        const bool shown = l.owed < interval;  // only the last tick's drawing is ever shown
        const double started = emscripten_get_now();
        runtime.frame(shown);
        if (shown) recordCost(l, emscripten_get_now() - started);
    }
    if (now - l.lastPersist >= kPersistEverySeconds) {
        l.lastPersist = now;
        persistBrowserFiles();
    }
    if (director.isEndRequested()) {
        emscripten_cancel_main_loop();
        persistBrowserFiles();
        std::printf("brightchores: the game ended (status %d)\n", runtime.exitStatus());
        bc_page_game_ended(runtime.exitStatus());
    }
}

}  // namespace

int runMain(int argc, char** argv, const AppFactory& factory, const ExtraOptions& extra) {
    std::string error;
    auto parsed = parseCommandLine(argc, argv, extra, error);
    if (!parsed) {
        std::fprintf(stderr, "brightchores: %s\n", error.c_str());
        return 2;
    }
    if (parsed->log) LogConfig::setEcho(true);
    LogConfig::setStrict(parsed->strict);

    // The page packs the runtime assets at /assets and mounts the browser's database at /data.
    Runtime::Config config;
    config.assetRoot = parsed->assetRoot.empty() ? "/assets" : parsed->assetRoot;
    config.dataDir = parsed->dataDir.empty() ? "/data" : parsed->dataDir;
    config.headless = false;
    config.seed = parsed->seed;
    config.renderer = RendererBackend::Gles;
    WebLoop& l = loop();
    l.runtime = std::make_unique<Runtime>(config);
    Director& director = l.runtime->director();
    LogConfig::setClock([&director] { return director.time(); });
    l.app = factory();
    if (!l.app || !l.runtime->launch(*l.app)) {
        std::fprintf(stderr, "brightchores: the game did not start\n");
        return 1;
    }
    l.lastNow = l.lastPersist = emscripten_get_now() / 1000.0;
    // Keeps the runtime alive after main returns; the browser calls frame() before each repaint.
    emscripten_set_main_loop_arg(frame, nullptr, 0, false);
    return 0;
}

}  // namespace bc

// The running game's state, as --dump writes it ("" before the game has started).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bc_state_json() {
    bc::WebLoop& l = bc::loop();
    if (!l.runtime) return "";
    l.stateText = bc::stateDumpJson(l.runtime->director(), *l.runtime->services().store);
    return l.stateText.c_str();
}

// {"frames": N, "meanMs": M, "worstMs": W} over the recent ticks (each with its drawing).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bc_frame_stats_json() {
    bc::WebLoop& l = bc::loop();
    double total = 0, worst = 0;
    for (double ms : l.frameCosts) {
        total += ms;
        worst = std::max(worst, ms);
    }
    const double mean = l.frameCosts.empty() ? 0 : total / double(l.frameCosts.size());
    char text[128];
    std::snprintf(text, sizeof text, "{\"frames\": %zu, \"meanMs\": %.3f, \"worstMs\": %.3f}", l.frameCosts.size(),
                  mean, worst);
    l.statsText = text;
    return l.statsText.c_str();
}
