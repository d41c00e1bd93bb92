// Shared by the benchmark programs: clocks, order statistics, and the game replayed frame by frame from
// an input script (headless with the software rasteriser drawing every frame, or in a real window).
#pragma once

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/src/app/InputScript.h"
#include "../engine/src/app/Runtime.h"
#include "../engine/src/app/StateDump.h"
#include "app/BrightChoresApp.h"
#include "engine/Scene.h"
#include "engine/Window.h"

namespace bench {

inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

// CPU of every thread of the process (user + system), for costs that may run on workers.
inline double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

inline double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

struct Stats {
    double mean = 0, median = 0, p95 = 0, p99 = 0, max = 0;
    size_t count = 0;
};

inline Stats stats(std::vector<double> values) {
    Stats s;
    s.count = values.size();
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    auto at = [&](double p) { return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))]; };
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    s.median = at(0.5);
    s.p95 = at(0.95);
    s.p99 = at(0.99);
    s.max = values.back();
    return s;
}

inline double median(std::vector<double> values) {
    return stats(std::move(values)).median;
}

inline std::vector<bc::InputEvent> readInputScript(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto events = bc::parseInputScript(text.str(), error);
    if (!events) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return {};
    }
    return *events;
}

inline void deliver(bc::Director& director, const bc::InputEvent& e) {
    auto& events = director.events();
    switch (e.kind) {
        case bc::InputEvent::Kind::Down: events.touchBegan(e.id, e.point); break;
        case bc::InputEvent::Kind::Move: events.touchMoved(e.id, e.point); break;
        case bc::InputEvent::Kind::Up: events.touchEnded(e.id, e.point); break;
        case bc::InputEvent::Kind::KeyBack:
            events.keyPressed(bc::KeyCode::Back);
            events.keyReleased(bc::KeyCode::Back);
            break;
    }
}

// One frame of a replay: the due input, the tick and the drawing, timed on the main thread.
struct Frame {
    std::string screen;   // the running screen after the frame
    double cpuMs = 0;     // main-thread CPU
    double wallMs = 0;    // wall clock (includes waiting on the display)
    bool switching = false;  // builds the next screen, or enters it
    double updateMs = 0;  // main-thread CPU of the update alone
    double drawMs = 0;    // and of the drawing
};

struct ReplayOptions {
    std::string script;
    double seconds = 0;
    bool window = false;  // a real window (needs a display) instead of the offscreen rasteriser
    bool draw = true;     // draw every frame (a window always draws)
    std::string dataDir;
    // Called after every frame with the runtime (e.g. to take a capture or look at the draw list).
    std::function<void(bc::Runtime&, size_t frame)> afterFrame;
};

// Replays the game on the fixed clock as fast as it goes and times every frame.
inline std::vector<Frame> replay(const ReplayOptions& options) {
    const std::string dataDir =
        options.dataDir.empty() ? std::filesystem::temp_directory_path().string() + "/bc-bench-" +
                                      std::to_string(::getpid())
                                : options.dataDir;
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    std::vector<Frame> frames;
    {
        bc::Runtime::Config config;
        config.dataDir = dataDir;
        config.headless = !options.window;
        config.drawListEveryTick = true;  // the update is timed with its draw list, as a window's is
        bc::Runtime runtime(config);
        auto app = BrightChoresApp::make();
        if (!runtime.launch(*app)) return {};
        bc::Director& director = runtime.director();
        const auto input = readInputScript(options.script);
        size_t next = 0;
        const bc::Scene* previous = director.runningScene();
        while (director.time() < options.seconds - 1e-6) {
            const double cpu0 = threadCpuMs(), wall0 = wallMs();
            if (runtime.window()) runtime.window()->pollEvents();
            while (next < input.size() && input[next].time <= director.time() + 1e-6) deliver(director, input[next++]);
            // Runtime::frame's steps, timed apart: the update (queue, tick, store) and the drawing.
            director.makeCurrent();
            runtime.queue().drain();
            director.tick();
            runtime.services().store->endFrame();
            const double cpu1 = threadCpuMs();
            if (options.draw || runtime.window()) runtime.drawNow();
            const double cpu2 = threadCpuMs();
            Frame f{bc::runningScreenName(director), cpu2 - cpu0, wallMs() - wall0, false, cpu1 - cpu0, cpu2 - cpu1};
            // The frame that makes a screen runs before the one that enters it: mark both.
            if (director.runningScene() != previous) {
                f.switching = true;
                if (!frames.empty()) frames.back().switching = true;
                previous = director.runningScene();
            }
            frames.push_back(std::move(f));
            if (options.afterFrame) options.afterFrame(runtime, frames.size() - 1);
        }
    }
    std::filesystem::remove_all(dataDir);
    return frames;
}

inline std::string benchFile(const std::string& name) {
    return std::string(BC_BENCH_DIR) + "/" + name;
}

// Wall milliseconds of one run of a shell command (its output discarded); negative when it failed.
inline double timeCommandMs(const std::string& command) {
    const double start = wallMs();
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return status == 0 ? wallMs() - start : -1;
}

// Wall and CPU milliseconds of one run of a shell command (its output discarded); the CPU is user plus
// system time of every process and thread it ran. Negative wall when it failed.
struct CommandCost {
    double wallMs = -1, cpuMs = 0;
};
inline CommandCost measureCommand(const std::string& command) {
    auto childrenCpuMs = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    };
    const double cpu0 = childrenCpuMs();
    CommandCost cost;
    cost.wallMs = timeCommandMs(command);
    cost.cpuMs = childrenCpuMs() - cpu0;
    return cost;
}

// The game executable with its options, headless and quiet, assets of the build.
inline std::string gameCommand(const std::string& options) {
    return std::string("SDL_AUDIODRIVER=dummy ") + BC_GAME_EXE + " --assets " + BC_ASSET_DIR + " " + options;
}

}  // namespace bench
