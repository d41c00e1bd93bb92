// The exit popup's "yes" in the real executable: the run ends at once with exit status 0.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "TempDir.h"
#include "engine/Types.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The executable sits next to the test program's folder: build/<dir>/tests/.. /src/brightchores.
fs::path gameExecutable() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "brightchores";
}

// Runs the game headless with `options`; its exit status, or -1 when it did not exit normally.
int runGame(const std::vector<std::string>& options) {
    // Start-up asks for the feeds: from a port on this machine where nothing listens.
    std::vector<std::string> args = {gameExecutable().string(),
                                     "--headless",
                                     "--assets",
                                     BC_ASSET_DIR,
                                     "--promo-server",
                                     bc::test::LocalHttpServer::refusedUrl("")};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Centre of the exit popup's "yes": the "yes" child of the node "text".
std::optional<bc::Vec2> exitYesCentre(const nlohmann::json& node) {
    if (node.value("name", "") == "text") {
        for (const auto& child : node["children"])
            if (child.value("name", "") == "yes") {
                const auto& box = child["box"];
                return bc::Vec2{(box[0].get<float>() + box[2].get<float>()) / 2,
                                (box[1].get<float>() + box[3].get<float>()) / 2};
            }
    }
    for (const auto& child : node["children"])
        if (auto found = exitYesCentre(child)) return found;
    return std::nullopt;
}

TEST(ExitProcess, YesOnTheTitleEndsTheRunWithStatusZero) {
    if (!fs::exists(gameExecutable())) GTEST_SKIP() << "build the brightchores target first";
    bc::test::TempDir dir;
    const std::string base = dir.path();

    // First run: open the popup on the title and find where "yes" came to rest.
    std::ofstream(base + "/open.input") << "5.0 key back\n";
    ASSERT_EQ(runGame({"--data-dir", base + "/a", "--seconds", "6.5", "--input", base + "/open.input",
                       "--dump", "6.0:" + base + "/open.json"}),
              0);
    std::ifstream dumped(base + "/open.json");
    const auto state = nlohmann::json::parse(dumped);
    EXPECT_EQ(state["store"]["exitVisible"], true);
    const auto yes = exitYesCentre(state["nodes"]);
    ASSERT_TRUE(yes);

    // Second run: tap it. The run ends there, long before its 20 s and the dump at 19 s.
    std::ofstream(base + "/yes.input") << "5.0 key back\n6.0 down 0 " << yes->x << ' ' << yes->y
                                       << "\n6.1 up 0 " << yes->x << ' ' << yes->y << '\n';
    EXPECT_EQ(runGame({"--data-dir", base + "/b", "--seconds", "20", "--input", base + "/yes.input", "--dump",
                       "19:" + base + "/late.json"}),
              0);
    EXPECT_FALSE(fs::exists(base + "/late.json"));
}

}  // namespace
