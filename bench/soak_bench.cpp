// Soak: the whole-game playthrough played round after round in one process, to show that nothing
// grows. A round is the composed playthrough (title, the four activities through "next", home to the
// selection and home to the title) without its final exit; the next round starts when the title is
// back, with the script's times moved by that much. Reports the resident memory after the first round
// and after the last, and fails when a round does not visit the screens the first one did.
//
//   bench_soak_bench [ROUNDS] [--draw]    (default 100 rounds, no drawing: a round then takes well under a second)
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "BenchTools.h"
#include "engine/Audio.h"
#include "engine/HostBridge.h"
#include "engine/LinkOpener.h"

namespace {

// Resident memory once the allocator has handed its free pages back, so that the figure is what the
// game holds rather than what the allocator happens to keep.
double residentMiB() {
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The round's events: the script up to (not including) its back key, which leaves the game.
std::vector<bc::InputEvent> roundEvents(std::vector<bc::InputEvent> events) {
    auto exit = std::find_if(events.begin(), events.end(),
                             [](const bc::InputEvent& e) { return e.kind == bc::InputEvent::Kind::KeyBack; });
    events.erase(exit, events.end());
    return events;
}

void forgetRecordedCalls(bc::Services& services) {
    if (auto* audio = dynamic_cast<bc::RecordingAudio*>(services.audio.get())) audio->clearCalls();
    if (auto* host = dynamic_cast<bc::RecordingHostBridge*>(services.host.get())) host->clearCalls();
    if (auto* links = dynamic_cast<bc::RecordingLinkOpener*>(services.links.get())) links->clearCalls();
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 100;
    bool draw = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--draw") == 0)
            draw = true;
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    const auto events = roundEvents(bench::readInputScript(bench::benchFile("../tests/e2e/playthrough/WholeGame.input")));
    if (events.empty()) return 1;

    const std::string dataDir = std::filesystem::temp_directory_path().string() + "/bc-soak-" + std::to_string(::getpid());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    bc::Runtime::Config config;
    config.dataDir = dataDir;
    config.headless = true;
    int status = 0;
    {
        bc::Runtime runtime(config);
        auto app = BrightChoresApp::make();
        if (!runtime.launch(*app)) return 1;
        bc::Director& director = runtime.director();
        auto frame = [&] {
            director.makeCurrent();
            runtime.queue().drain();
            director.tick();
            runtime.services().store->endFrame();
            if (draw) runtime.drawNow();
        };
        auto screen = [&] { return bc::runningScreenName(director); };
        // The first round starts at launch; the title is entered once the loading screen is done.
        while (screen() != "MainMenu") frame();
        const double titleAt = director.time();
        double shift = 0;
        std::vector<std::string> firstVisits;
        std::vector<double> residents;  // after each round
        const double start = bench::wallMs();
        for (int round = 1; round <= rounds; ++round) {
            std::vector<std::string> visits{screen()};
            for (const auto& e : events) {
                while (director.time() < e.time + shift - 1e-6) {
                    frame();
                    if (screen() != visits.back()) visits.push_back(screen());
                }
                bench::deliver(director, e);
            }
            // The last tap sends the selection home: the round ends when the title is back.
            const double limit = director.time() + 10;
            while (screen() != "MainMenu" && director.time() < limit) frame();
            if (screen() != visits.back()) visits.push_back(screen());
            // Headless, sounds, host calls and links are recorded rather than played: a real device
            // keeps no such log, so it is emptied before the game's own memory is read.
            forgetRecordedCalls(runtime.services());
            residents.push_back(residentMiB());
            if (round == 1) {
                firstVisits = visits;
                std::printf("round 1: %zu screens, %.1f simulated s, resident %.1f MiB\n", visits.size(),
                            director.time(), residents.back());
            } else if (round % 10 == 0) {
                std::printf("round %d: resident %.1f MiB\n", round, residents.back());
            }
            if (round > 1 && visits != firstVisits) {
                std::fprintf(stderr, "round %d visited other screens than the first (%zu against %zu)\n", round,
                             visits.size(), firstVisits.size());
                status = 1;
                break;
            }
            shift = director.time() - titleAt;
        }
        // Pictures still decoding on the workers when a round ends make single readings scatter by a few
        // MiB: the medians of the first and the last ten rounds show the trend.
        const size_t ten = std::min<size_t>(10, residents.size());
        const double early = bench::median({residents.begin(), residents.begin() + long(ten)});
        const double late = bench::median({residents.end() - long(ten), residents.end()});
        std::printf("after %zu rounds: resident %.1f MiB (%+.1f MiB since the first round; median of the first ten "
                    "rounds %.1f MiB, of the last ten %.1f MiB, %+.1f MiB), range %.1f-%.1f MiB, peak %.1f MiB, "
                    "%.1f s wall\n",
                    residents.size(), residents.back(), residents.back() - residents.front(), early, late,
                    late - early, *std::min_element(residents.begin(), residents.end()),
                    *std::max_element(residents.begin(), residents.end()), bench::peakRssMiB(),
                    (bench::wallMs() - start) / 1000.0);
    }
    std::filesystem::remove_all(dataDir);
    return status;
}
