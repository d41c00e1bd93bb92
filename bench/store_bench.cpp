// Store write latency per frame: a typical frame makes a few writes and then ends (one durable
// save). Prints the median, 99th percentile and maximum over many frames, for a store holding about
// as many keys as the game uses, saving in the frame and, as the game's does, in the background.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"

namespace {

struct Figures {
    double median, p99, max;
};

Figures summarise(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[micros.size() * 99 / 100], micros.back()};
}

template <typename Frame>
Figures measure(bc::KeyValueStore& store, int frames, Frame frame) {
    std::vector<double> micros;
    micros.reserve(frames);
    for (int n = 0; n < frames; ++n) {
        auto start = std::chrono::steady_clock::now();
        frame(store, n);
        store.endFrame();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return summarise(std::move(micros));
}

void print(const char* what, const Figures& f) {
    std::printf("%-44s median %8.1f us   p99 %8.1f us   max %8.1f us\n", what, f.median, f.p99, f.max);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
    std::string pattern = (std::filesystem::temp_directory_path() / "bc-store-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const std::string path = pattern + "/store.txt";
    {
        auto store = bc::createFileStore(path);
        // About the game's key set: flags, paths of downloaded pictures and the two feed texts.
        for (int i = 0; i < 60; ++i) store->setBool("flag" + std::to_string(i), i % 2 == 0);
        for (int i = 0; i < 13; ++i)
            store->setString("ImagePathmoregameName" + std::to_string(i) + ".jpg",
                             "/home/kid/.local/share/brightchores/moregameName" + std::to_string(i) + ".jpg");
        store->setString("rulesloadMoreAppResponce", std::string(4000, 'x'));
        store->setString("rulesloadBiggerBannerResponce", std::string(1000, 'y'));
        store->endFrame();

        std::printf("store bench: %d frames, %zu keys, file %s\n", frames, store->keys().size(),
                    path.c_str());
        print("frame of 4 writes (bool, bool, int, string)",
              measure(*store, frames, [](bc::KeyValueStore& s, int n) {
                  s.setBool("touchState", n % 2 == 0);
                  s.setBool("MoreAppClick", n % 3 == 0);
                  s.setInt("load", n);
                  s.setString("HandPointerPosition", std::to_string(n));
              }));
        print("frame of 1 write", measure(*store, frames, [](bc::KeyValueStore& s, int n) {
                  s.setBool("touchState", n % 2 == 0);
              }));
        print("frame of unchanged writes (no save)",
              measure(*store, frames, [](bc::KeyValueStore& s, int) { s.setBool("touchState", true); }));
    }
    {
        // The game's store hands each save to a writer thread; the frame pays for the formatting only.
        auto store = bc::createFileStore(path, /*saveInBackground=*/true);
        print("frame of 1 write, saved in the background", measure(*store, frames, [](bc::KeyValueStore& s, int n) {
                  s.setBool("touchState", n % 2 == 0);
              }));
    }
    std::filesystem::remove_all(pattern);
    return 0;
}
