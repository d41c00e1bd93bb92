// Screen-capture benchmark.
//
// 1. The capture on the frame: the tour is replayed to the selection screen, then frames are run in
//    pairs, one drawn and one that takes a capture, and the main-thread CPU of both is printed with
//    the time the report's drain still waited for the file.
// 2. Headless throughput: the game executable replays the tour headless with a --shot every simulated
//    second, against the same run without shots; simulated seconds per wall second and the CPU of
//    all threads (user + system), medians of interleaved runs. Pin it to the cores to be measured:
//    `taskset -c 2,3 bench_capture_bench` for two.
#include <cstdio>
#include <filesystem>

#include "BenchTools.h"
#include "engine/Capture.h"

namespace {

constexpr int kPairs = 40;
constexpr int kRuns = 7;
constexpr double kTourSeconds = 58;

void captureOnTheFrame() {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/bc-capture-bench";
    std::filesystem::create_directories(dir);
    std::vector<double> plain, captured, waited;
    bench::ReplayOptions options;
    options.script = bench::benchFile("tour.input");
    options.seconds = 21.0;  // the selection, banner closed, after the first activity
    options.afterFrame = [&](bc::Runtime& runtime, size_t frame) {
        if (frame + 1 != size_t(options.seconds * 30)) return;
        bc::ScreenCapture* capture = bc::ScreenCapture::of(&runtime.director());
        for (int i = 0; i < kPairs; ++i) {
            double t0 = bench::threadCpuMs();
            runtime.frame();
            runtime.drawNow();  // as a window draws every frame
            plain.push_back(bench::threadCpuMs() - t0);
            bool reported = false;
            capture->capture(dir + "/capture.png", [&](bool, const std::string&) { reported = true; });
            t0 = bench::threadCpuMs();
            runtime.frame();
            captured.push_back(bench::threadCpuMs() - t0);
            const double w0 = bench::wallMs();
            runtime.queue().drain();  // what the next frame's drain would wait for
            waited.push_back(bench::wallMs() - w0);
            if (!reported) std::fprintf(stderr, "capture did not report\n");
        }
    };
    bench::replay(options);
    std::filesystem::remove_all(dir);
    const auto p = bench::stats(plain), c = bench::stats(captured), w = bench::stats(waited);
    std::printf("capture_bench: one screen capture (PNG, 960x640) on the selection screen, %d frames each\n",
                kPairs);
    std::printf("  frame with a capture  main-thread CPU median %6.2f ms  p95 %6.2f ms\n", c.median, c.p95);
    std::printf("  drawn frame           main-thread CPU median %6.2f ms  p95 %6.2f ms (baseline)\n", p.median,
                p.p95);
    std::printf("  capture on the frame  %6.2f ms (difference of the medians)\n", c.median - p.median);
    std::printf("  next drain waited for the file: median %.2f ms, max %.2f ms (0 in a window at 30 fps "
                "when the file takes under a frame)\n",
                w.median, w.max);
}

void headlessThroughput() {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/bc-shot-bench";
    std::string shots;
    for (int t = 1; t <= int(kTourSeconds); ++t)
        shots += " --shot " + std::to_string(t) + ":" + dir + "/shot-" + std::to_string(t) + ".png";
    const std::string common = "--headless --seconds " + std::to_string(kTourSeconds) + " --input " +
                               bench::benchFile("tour.input") + " --data-dir " + dir + "/data";
    std::vector<double> withShots, without, withShotsCpu, withoutCpu;
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/data");
        const bench::CommandCost shot = bench::measureCommand(bench::gameCommand(common + shots));
        withShots.push_back(shot.wallMs);
        withShotsCpu.push_back(shot.cpuMs);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/data");
        const bench::CommandCost plain = bench::measureCommand(bench::gameCommand(common));
        without.push_back(plain.wallMs);
        withoutCpu.push_back(plain.cpuMs);
    }
    std::filesystem::remove_all(dir);
    auto speed = [](double ms) { return ms > 0 ? kTourSeconds / (ms / 1e3) : 0.0; };
    // On a machine shared with other work the wall figures wander; the CPU figures much less.
    std::printf("  headless tour with a --shot every simulated second: %6.1fx real time, CPU %5.0f ms "
                "(medians of %d)\n",
                speed(bench::median(withShots)), bench::median(withShotsCpu), kRuns);
    std::printf("  headless tour without shots:                        %6.1fx real time, CPU %5.0f ms (baseline)\n",
                speed(bench::median(without)), bench::median(withoutCpu));
}

}  // namespace

int main() {
    captureOnTheFrame();
    headlessThroughput();
    return 0;
}
