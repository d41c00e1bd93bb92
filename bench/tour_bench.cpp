// Playthrough benchmark: the input of bench/tour.input (title, selection, the four activities and back
// to the selection each time) replayed headless on the fixed clock, every frame updated and drawn by
// the software rasteriser. Prints the update+draw CPU per frame for each screen (mean, p99, max)
// outside scene switches, the same over all frames, the switch frames apart, and the peak RSS next to
// the bytes of the pictures uploaded at the end.
//
// The baseline is the same replay with no drawing: the frames' update cost alone.
#include <cstdio>
#include <map>

#include "BenchTools.h"
#include "engine/Renderer.h"

int main(int argc, char** argv) {
    bench::ReplayOptions options;
    options.script = argc > 1 ? argv[1] : bench::benchFile("tour.input");
    options.seconds = 58;
    bench::ReplayOptions undrawn = options;
    undrawn.draw = false;
    const auto updateOnly = bench::replay(undrawn);
    const auto frames = bench::replay(options);
    if (frames.empty()) return 1;

    auto print = [](const char* what, const std::vector<double>& values) {
        const bench::Stats s = bench::stats(values);
        std::printf("  %-28s frames %5zu  mean %6.3f  p99 %6.3f  max %7.3f ms\n", what, s.count, s.mean, s.p99,
                    s.max);
    };
    std::printf("tour_bench: %s, %zu frames, update + draw CPU per frame (software rasteriser, 960x640)\n",
                options.script.c_str(), frames.size());
    std::map<std::string, std::vector<double>> perScreen, perScreenUpdate;
    std::vector<double> steady, all, switches, steadyUpdate;
    for (size_t i = 0; i < frames.size(); ++i) {
        const bench::Frame& f = frames[i];
        all.push_back(f.cpuMs);
        if (f.switching) {
            switches.push_back(f.cpuMs);
            continue;
        }
        steady.push_back(f.cpuMs);
        perScreen[f.screen].push_back(f.cpuMs);
        if (i < updateOnly.size() && !updateOnly[i].switching) {
            perScreenUpdate[f.screen].push_back(updateOnly[i].cpuMs);
            steadyUpdate.push_back(updateOnly[i].cpuMs);
        }
    }
    for (const auto& [screen, values] : perScreen) {
        print(screen.c_str(), values);
        print("  (update only)", perScreenUpdate[screen]);
    }
    print("all frames outside switches", steady);
    print("  (update only)", steadyUpdate);
    print("switch frames", switches);
    print("every frame", all);
    std::printf("  peak RSS %.1f MiB\n", bench::peakRssMiB());
    return 0;
}
