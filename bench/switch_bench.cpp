// Scene-switch benchmark (needs a display, e.g. under xvfb-run): the tour (bench/tour.input) replayed
// in a real window as fast as it goes. For each screen entered, the longest frame of its switch (wall
// clock: building the screen, decoding and uploading its pictures, presenting) next to the baseline,
// the raw decode of the pictures that screen holds in its cache once entered, one after the other.
#include <cstdio>

#include "BenchTools.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"

int main() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "switch_bench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    struct Switch {
        std::string screen;
        double longestMs = 0;
        std::vector<std::string> paths;
    };
    bench::ReplayOptions options;
    options.script = bench::benchFile("tour.input");
    options.seconds = 58;
    options.window = true;
    // Each switch runs from the tap (or the screen's own timer) to the new screen running: its frames
    // are the 1.5 s before the new scene runs and the second after. A second in, the screen holds in
    // its cache what it shows: those are the files of the baseline.
    constexpr size_t kBefore = 45, kAfter = 30;
    std::vector<size_t> switchEnds;
    std::vector<std::vector<std::string>> picturesAfter;
    const bc::Scene* previous = nullptr;
    double cpuStart = 0;
    options.afterFrame = [&](bc::Runtime& runtime, size_t frame) {
        if (frame == 0) cpuStart = bench::processCpuMs();
        if (!switchEnds.empty() && frame == switchEnds.back() + kAfter) {
            bc::FileUtils& files = *runtime.services().files;
            std::vector<std::string> paths;
            for (const auto& name : bc::TextureCache::of(&runtime.director()).names())
                paths.push_back(files.fullPathForFilename(name));
            picturesAfter.push_back(paths);
        }
        if (runtime.director().runningScene() != previous) {
            previous = runtime.director().runningScene();
            switchEnds.push_back(frame);
        }
    };
    const auto result = bench::replay(options);
    if (result.empty()) return 1;
    const double cpuPerFrame = (bench::processCpuMs() - cpuStart) / double(result.size());
    std::vector<Switch> switches;
    for (size_t i = 0; i < switchEnds.size() && i < picturesAfter.size(); ++i) {
        const size_t end = switchEnds[i];
        Switch s;
        s.screen = result[end].screen;
        for (size_t f = end > kBefore ? end - kBefore : 0; f <= end + kAfter && f < result.size(); ++f)
            s.longestMs = std::max(s.longestMs, result[f].wallMs);
        s.paths = picturesAfter[i];
        switches.push_back(s);
    }
    std::printf("switch_bench: the tour in a window, longest frame of each switch (wall ms)\n");
    std::printf("  %-28s %9s %12s %9s\n", "screen entered", "longest", "raw decode", "pictures");
    std::vector<double> longest;
    for (const Switch& s : switches) {
        const double t0 = bench::wallMs();
        for (const auto& path : s.paths) (void)bc::loadImage(path);
        const double decode = bench::wallMs() - t0;
        std::printf("  %-28s %9.1f %12.1f %9zu\n", s.screen.c_str(), s.longestMs, decode, s.paths.size());
        longest.push_back(s.longestMs);
    }
    std::printf("  longest switch frame of the tour: %.1f ms\n", bench::stats(longest).max);
    std::printf("  process CPU per frame over the tour, all threads, unpaced: %.2f ms\n", cpuPerFrame);
    return 0;
}
