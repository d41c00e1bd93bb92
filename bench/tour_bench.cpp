// Playthrough benchmark: the input of bench/tour.input (title, selection, the four activities and back
// to the selection each time) replayed headless on the fixed clock, every frame updated and drawn by
// the software rasteriser. Prints, for each screen outside scene switches and for all frames, the
// main-thread CPU per frame (mean, p99, max) with its update and drawing parts, then the switch frames
// and the peak RSS beside the decoded pictures the texture cache held.
//
// The update column is the baseline: what a frame costs before anything is drawn.
#include <algorithm>
#include <cstdio>
#include <map>

#include "BenchTools.h"
#include "engine/TextureCache.h"

namespace {

struct Column {
    std::vector<double> total, update, draw, wall;
    void add(const bench::Frame& f) {
        wall.push_back(f.wallMs);
        total.push_back(f.cpuMs);
        update.push_back(f.updateMs);
        draw.push_back(f.drawMs);
    }
    void print(const std::string& what) const {
        const bench::Stats t = bench::stats(total), u = bench::stats(update), d = bench::stats(draw);
        const bench::Stats w = bench::stats(wall);
        std::printf("  %-28s %5zu  mean %6.3f  p99 %6.3f  max %7.3f | update mean %6.3f  p99 %6.3f | draw mean "
                    "%6.3f  p99 %6.3f | wall mean %6.3f  p99 %6.3f  max %7.3f\n",
                    what.c_str(), t.count, t.mean, t.p99, t.max, u.mean, u.p99, d.mean, d.p99, w.mean, w.p99, w.max);
    }
};

}  // namespace

int main(int argc, char** argv) {
    bench::ReplayOptions options;
    options.script = argc > 1 ? argv[1] : bench::benchFile("tour.input");
    options.seconds = argc > 2 ? std::atof(argv[2]) : 58;
    double pictureMiB = 0;  // the most the texture cache held at once, decoded
    options.afterFrame = [&](bc::Runtime& runtime, size_t) {
        const bc::TextureCache& cache = bc::TextureCache::of(&runtime.director());
        double bytes = 0;
        for (const auto& name : cache.names())
            if (auto texture = cache.cached(name)) bytes += double(texture->width()) * texture->height() * 4;
        pictureMiB = std::max(pictureMiB, bytes / (1024.0 * 1024.0));
    };
    const auto frames = bench::replay(options);
    if (frames.empty()) return 1;

    std::map<std::string, Column> perScreen;
    Column steady, switches, all;
    for (const bench::Frame& f : frames) {
        all.add(f);
        if (f.switching) {
            switches.add(f);
            continue;
        }
        steady.add(f);
        perScreen[f.screen].add(f);
    }
    std::printf("tour_bench: %s, main-thread CPU ms per frame, software rasteriser 960x640\n",
                options.script.c_str());
    std::printf("  %-28s %5s\n", "screen", "frames");
    for (const auto& [screen, column] : perScreen) column.print(screen);
    steady.print("all frames outside switches");
    switches.print("switch frames");
    all.print("every frame");
    // The longest wall-clock frames outside switches, where a spike shows which screen and which part.
    std::vector<size_t> order;
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i].switching) order.push_back(i);
    const size_t shown = std::min<size_t>(order.size(), 8);
    std::partial_sort(order.begin(), order.begin() + ptrdiff_t(shown), order.end(),
                      [&](size_t a, size_t b) { return frames[a].wallMs > frames[b].wallMs; });
    std::printf("  longest wall-clock frames outside switches:\n");
    for (size_t k = 0; k < shown; ++k) {
        const bench::Frame& f = frames[order[k]];
        std::printf("    frame %5zu (%6.2f s) %-28s wall %6.3f  cpu %6.3f (update %6.3f, draw %6.3f)\n", order[k],
                    double(order[k] + 1) / 30.0, f.screen.c_str(), f.wallMs, f.cpuMs, f.updateMs, f.drawMs);
    }
    std::printf("  peak RSS %.1f MiB; the texture cache held at most %.1f MiB of decoded pictures\n",
                bench::peakRssMiB(), pictureMiB);
    return 0;
}
