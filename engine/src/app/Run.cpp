// runMain: the executable's frame loop, windowed (paced in real time) or headless (as fast as it goes).
#include <SDL.h>

#include <chrono>
#include <deque>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "CommandLine.h"
#include "InputScript.h"
#include "NamedFiles.h"
#include "Runtime.h"
#include "StateDump.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneViewer.h"
#include "engine/Window.h"

namespace bc {
namespace {

constexpr double kEpsilon = 1e-6;
// A headless run with nothing scheduled stops here; a fallback run (no display) lasts a little longer.
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr double kFallbackSeconds = 12.0;

bool displayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!(driver && *driver) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (SDL_GetNumVideoDisplays() > 0) {
        // Video stays initialised for the window about to open (its own initialisation then only counts
        // up): initialising it again after quitting costs as much as the first time, at every start.
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// Screenshots are encoded and written on a worker while the run goes on; only a few may wait, so a
// run that outpaces the encoder holds only a few frames in memory.
constexpr size_t kMaxShotsInFlight = 4;

struct ShotInFlight {
    std::string file;
    std::shared_future<bool> written;
};

// Outputs (shots and dumps) waiting for their time, written once each.
struct Schedule {
    std::vector<TimedOutput> shots, dumps;
    std::vector<InputEvent> input;
    size_t nextInput = 0;
    std::deque<ShotInFlight> shotsInFlight;

    double lastTime() const {
        double t = 0;
        for (auto& s : shots) t = std::max(t, s.time);
        for (auto& d : dumps) t = std::max(t, d.time);
        if (!input.empty()) t = std::max(t, input.back().time);
        return t;
    }
    bool empty() const { return shots.empty() && dumps.empty() && input.empty(); }
};

void deliver(Director& director, const InputEvent& e) {
    EventDispatcher& events = director.events();
    switch (e.kind) {
        case InputEvent::Kind::Down: events.touchBegan(e.id, e.point); break;
        case InputEvent::Kind::Move: events.touchMoved(e.id, e.point); break;
        case InputEvent::Kind::Up: events.touchEnded(e.id, e.point); break;
        case InputEvent::Kind::KeyBack:
            events.keyPressed(KeyCode::Back);
            events.keyReleased(KeyCode::Back);
            break;
    }
}

// Waits for screenshots being written until at most `keep` are left; false when one failed.
bool finishShots(Schedule& schedule, size_t keep) {
    bool ok = true;
    while (schedule.shotsInFlight.size() > keep) {
        const ShotInFlight& shot = schedule.shotsInFlight.front();
        if (!shot.written.get()) {
            std::fprintf(stderr, "brightchores: could not write screenshot %s\n", shot.file.c_str());
            ok = false;
        }
        schedule.shotsInFlight.pop_front();
    }
    return ok;
}

// Writes every output that is due at the current time; false when one could not be written.
bool writeDueOutputs(Runtime& runtime, Schedule& schedule) {
    bool ok = true;
    double now = runtime.director().time();
    for (auto it = schedule.shots.begin(); it != schedule.shots.end();) {
        if (it->time > now + kEpsilon) { ++it; continue; }
        ok = finishShots(schedule, kMaxShotsInFlight - 1) && ok;
        schedule.shotsInFlight.push_back({it->file, runtime.screenshotLater(it->file)});
        it = schedule.shots.erase(it);
    }
    for (auto it = schedule.dumps.begin(); it != schedule.dumps.end();) {
        if (it->time > now + kEpsilon) { ++it; continue; }
        std::ofstream out(it->file, std::ios::binary | std::ios::trunc);
        out << stateDumpJson(runtime.director(), *runtime.services().store) << "\n";
        if (!out) {
            std::fprintf(stderr, "brightchores: could not write dump %s\n", it->file.c_str());
            ok = false;
        }
        it = schedule.dumps.erase(it);
    }
    return ok;
}

// The viewer shows any file of the asset folder: every top-level folder is a search path.
void addAssetFoldersAsSearchPaths(FileUtils& files) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(files.assetRoot(), ec)) {
        if (entry.is_directory()) files.addSearchPath(entry.path().filename().string());
    }
}

// Start-up measurements compare this reading with the clock taken before the process was started.
void writeSteadyClock(const std::string& path) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::ofstream(path, std::ios::trunc)
        << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << "\n";
}

struct Recorder {
    std::ofstream out;
    void write(const InputEvent& e) {
        if (out.is_open()) out << formatInputEvent(e) << std::endl;  // flushed: a killed run keeps its input
    }
};

}  // namespace

int runMain(int argc, char** argv, const AppFactory& factory, const ExtraOptions& extra) {
    std::string error;
    auto parsed = parseCommandLine(argc, argv, extra, error);
    if (!parsed) {
        std::fprintf(stderr, "brightchores: %s\n", error.c_str());
        return 2;
    }
    RunOptions options = *parsed;
    if (options.help) {
        std::fputs(usageText(extra).c_str(), stdout);
        return 0;
    }

    // Each output is checked now: a FIFO would hold the run at the frame that writes it.
    std::vector<std::string> outputs{options.recordFile, options.firstPresentFile};
    for (const auto& output : options.shots) outputs.push_back(output.file);
    for (const auto& output : options.dumps) outputs.push_back(output.file);
    for (const std::string& file : outputs) {
        if (std::string problem = file.empty() ? "" : outputFileProblem(file); !problem.empty()) {
            std::fprintf(stderr, "brightchores: %s: cannot write output: %s\n", file.c_str(),
                         problem.c_str());
            return 2;
        }
    }

    Schedule schedule;
    schedule.shots = options.shots;
    schedule.dumps = options.dumps;
    if (!options.inputFile.empty()) {
        auto events = readInputScript(options.inputFile, error);
        if (!events) {
            std::fprintf(stderr, "brightchores: %s: %s\n", options.inputFile.c_str(), error.c_str());
            return 2;
        }
        schedule.input = std::move(*events);
    }

    bool fallback = false;
    if (!options.headless && !displayAvailable()) {
        options.headless = true;
        fallback = true;
    }
    if (options.log) LogConfig::setEcho(true);
    LogConfig::setStrict(options.strict);

    Runtime::Config config;
    config.assetRoot = options.assetRoot;
    config.dataDir = options.dataDir.empty() ? "" : std::filesystem::absolute(options.dataDir).string();
    config.headless = options.headless;
    config.seed = options.seed;
    config.renderer = options.renderer;
    Runtime runtime(config);
    Director& director = runtime.director();
    LogConfig::setClock([&director] { return director.time(); });

    if (fallback) {
        std::string folder = runtime.services().files->writablePath() + "screenshots/";
        std::filesystem::create_directories(folder);
        if (!options.seconds) options.seconds = kFallbackSeconds;
        for (double t : {2.0, 5.0, 8.0, 11.5})
            if (t <= *options.seconds) schedule.shots.push_back({t, folder + "shot-" + std::to_string(int(t * 10)) + ".png"});
        std::printf("brightchores: no display available, running headless; screenshots go to %s\n", folder.c_str());
    }
    if (options.headless && !options.seconds)
        options.seconds = schedule.empty() ? kDefaultHeadlessSeconds : schedule.lastTime() + 0.1;

    std::unique_ptr<Application> app;
    if (!options.viewFile.empty()) {
        addAssetFoldersAsSearchPaths(*runtime.services().files);
        director.setAnimationInterval(1.0 / 30.0);
        director.createView("viewer: " + options.viewFile);
        director.runWithScene(makeViewerScene(options.viewFile, options.playAnimation, options.loop));
    } else {
        app = factory();
        // A wrong --assets (or none built) would otherwise play black frames and end as a success.
        if (const std::string needed = app ? app->requiredResource() : "";
            !needed.empty() && !runtime.services().files->isFileExist(needed)) {
            std::fprintf(stderr, "brightchores: the resource folder %s has no %s\n",
                         runtime.services().files->assetRoot().c_str(), needed.c_str());
            return 2;
        }
        if (!app || !runtime.launch(*app)) {
            std::fprintf(stderr, "brightchores: the game did not start\n");
            return 1;
        }
    }

    Recorder recorder;
    if (!options.recordFile.empty()) {
        if (options.headless) {
            std::fprintf(stderr, "brightchores: --record needs a window; ignored\n");
        } else {
            recorder.out.open(options.recordFile, std::ios::trunc);
            recorder.out << "# recorded input: T down|move|up ID X Y, T key back\n";
        }
    }

    bool outputsOk = true;
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    double pacedTime = 0;  // simulated time the wall clock has caught up with
    while (!director.isEndRequested()) {
        if (runtime.window() && !runtime.deliverWindowEvents([&](const InputEvent& e) { recorder.write(e); })) break;
        while (schedule.nextInput < schedule.input.size() &&
               schedule.input[schedule.nextInput].time <= director.time() + kEpsilon)
            deliver(director, schedule.input[schedule.nextInput++]);
        bool paused = director.isPaused();
        runtime.frame();
        if (runtime.window() && !options.firstPresentFile.empty()) {  // a window presents every frame
            writeSteadyClock(options.firstPresentFile);
            options.firstPresentFile.clear();
        }
        outputsOk = writeDueOutputs(runtime, schedule) && outputsOk;
        if (options.seconds && director.time() >= *options.seconds - kEpsilon) break;
        if (runtime.window()) {
            // Real-time pacing: only the windowed loop looks at the wall clock.
            pacedTime += paused ? 0 : director.animationInterval();
            auto due = started + std::chrono::duration<double>(pacedTime);
            if (paused) std::this_thread::sleep_for(std::chrono::milliseconds(16));
            else if (due > Clock::now()) std::this_thread::sleep_until(due);
            else if (Clock::now() - due > std::chrono::milliseconds(250)) {
                started = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(pacedTime));  // drop a long stall
            }
        }
    }
    outputsOk = finishShots(schedule, 0) && outputsOk;
    int status = runtime.exitStatus();
    if (!outputsOk && status == 0) status = 1;
    if (options.strict && !LogConfig::misses().empty()) {
        for (const auto& miss : LogConfig::misses()) std::fprintf(stderr, "missing %s\n", miss.c_str());
        if (status == 0) status = 3;
    }
    LogConfig::setClock({});
    return status;
}

}  // namespace bc
