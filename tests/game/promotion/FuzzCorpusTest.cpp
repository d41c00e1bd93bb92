// Replays the tag search's fuzz corpus (seeds, plus any crash inputs committed next to them) with the
// fuzz target's own checks, so a regression shows in the ordinary test run without libFuzzer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../fuzz/getData_fuzz.cpp"

TEST(GetDataFuzzCorpus, EverySeedPassesTheTargetsChecks) {
    int replayed = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(BC_SOURCE_DIR "/tests/fuzz/corpus/getData")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
