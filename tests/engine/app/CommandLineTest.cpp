/*
 * Checks how a launch turns command-line arguments into RunOptions and how a text of timed touches
 * and keys becomes a list of InputEvents. The command-line tests go through the parse helper,
 * which builds an argv and hands over the game's own options with their callbacks. The script
 * tests call the text parser directly, or go through the file reader, which must first accept the
 * path as a readable regular file of bounded size. In both halves a failure is an empty result
 * plus a message in the caller's string, so the tests check the two together.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../../engine/src/app/CommandLine.h"
#include "../../../engine/src/app/InputScript.h"
#include "TempDir.h"

namespace bc {
namespace {

// Takes the arguments by value because argv needs writable char pointers; the copies stay alive
// until the parser has returned.
std::optional<RunOptions> parse(std::vector<std::string> args, std::string& error,
                                const ExtraOptions& extra = {}) {
    // Element 0 is the program name, as in a real argv, so the arguments under test start at index
    // 1.
    std::vector<char*> argv{const_cast<char*>("brightchores")};
    for (auto& a : args) argv.push_back(a.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), extra, error);
}

TEST(CommandLine, ParsesTheFullContract) {
    std::string error, server;
    // A game option brings a callback instead of a field in RunOptions; its value reaches the game
    // only through that call.
    ExtraOptions extra{{"--promo-server", [&](const std::string& v) { server = v; }}};
    auto options = parse({"--headless", "--data-dir", "/tmp/d", "--seconds", "12.5", "--shot", "1:a.png",
                          "--shot", "2.5:/x:y.png", "--dump", "3:s.json", "--input", "in.txt", "--log",
                          "--promo-server", "http://127.0.0.1:8080", "--renderer", "gles"},
                         error, extra);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_DOUBLE_EQ(*options->seconds, 12.5);
    ASSERT_EQ(options->shots.size(), 2u);
    EXPECT_DOUBLE_EQ(options->shots[1].time, 2.5);
    EXPECT_EQ(options->shots[1].file, "/x:y.png");  // only the first ':' splits
    // at() throws on an empty list, so a lost dump fails the test instead of reading past the end.
    EXPECT_EQ(options->dumps.at(0).file, "s.json");
    EXPECT_EQ(options->inputFile, "in.txt");
    EXPECT_TRUE(options->log);
    EXPECT_EQ(server, "http://127.0.0.1:8080");
    EXPECT_EQ(options->renderer, RendererBackend::Gles);
}

TEST(CommandLine, UsageListsTheGamesOwnOptions) {
    // The first option is a bare callback and takes free text; the second adds a list of choices,
    // which the usage text shows in place of VALUE.
    ExtraOptions extra{{"--promo-server", [](const std::string&) {}},
                       {"--parental-gate", {[](const std::string&) {}, {"on", "off"}}}};
    EXPECT_NE(usageText(extra).find("--promo-server VALUE"), std::string::npos);
    EXPECT_NE(usageText(extra).find("--parental-gate on|off"), std::string::npos);
    EXPECT_NE(usageText(extra).find("--data-dir"), std::string::npos);
}

TEST(CommandLine, AGameOptionWithChoicesTakesOnlyThem) {
    std::string gate = "unset";
    ExtraOptions extra{{"--parental-gate", {[&](const std::string& v) { gate = v; }, {"on", "off"}}}};
    std::string error;
    ASSERT_TRUE(parse({"--parental-gate", "off"}, error, extra)) << error;
    EXPECT_EQ(gate, "off");
    // Put back to a value that neither choice can produce, so a callback run by the refused line
    // would show.
    gate = "unset";
    EXPECT_FALSE(parse({"--parental-gate", "maybe"}, error, extra));
    EXPECT_EQ(error, "--parental-gate takes on or off, not 'maybe'");
    EXPECT_EQ(gate, "unset") << "a refused command line applies none of the game's options";
}

TEST(CommandLine, RejectsMalformedArguments) {
    // Among these are a missing value, a word or a negative number for seconds, a shot without ':'
    // or with a time that is no number, a dump with no file name, a fractional seed and empty
    // paths.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"}, {"--seconds", "soon"}, {"--seconds", "-1"}, {"--shot", "1"}, {"--shot", "x:a.png"},
        {"--dump", "2:"}, {"--bogus"}, {"--play", "ani"}, {"--seed", "1.5"}, {"--data-dir", ""},
        {"--input", ""}, {"--renderer", "webgl"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(InputScript, AScriptThatCannotBeReadIsAnError) {
    test::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(dir / "tap.input") << "1 down 0 10 10\n";
    std::string error;
    // value_or turns a failed read into an empty list, so the check reports size 0 instead of
    // touching an empty optional.
    EXPECT_EQ(readInputScript(dir / "tap.input", error).value_or(std::vector<InputEvent>{}).size(), 1u) << error;
    // A FIFO with no writer must not hold the start; a device or a huge file must not fill the memory;
    // a file whose reads fail must not play as an empty script.
    ASSERT_EQ(::mkfifo((dir / "fifo.input").c_str(), 0600), 0);
    // resize_file needs an existing file, hence the empty one made first; one byte over the limit
    // is the smallest size to refuse.
    std::ofstream(dir / "huge.input").close();
    std::filesystem::resize_file(dir / "huge.input", kMaxInputScriptBytes + 1);  // sparse: no disk used
    // On Linux /proc/self/mem opens as a regular file, but reading at address 0 fails, which gives
    // a read error after a good open.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dir.path(), "it is a folder"},
        {dir / "missing.input", "No such file"},
        {dir / "fifo.input", "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {dir / "huge.input", "larger than 64 MiB"},
        {"/proc/self/mem", "Input/output error"},
    };
    for (const auto& [path, why] : cases) {
        error.clear();
        EXPECT_FALSE(readInputScript(path, error)) << path;
        EXPECT_NE(error.find("cannot read input script: " + why), std::string::npos) << path << ": " << error;
    }
}

TEST(InputScript, ParsesEventsCommentsAndSortsByTime) {
    std::string error;
    // Seven lines give five events: the comment line and the blank one give none, and the text
    // after '#' on the drag line is dropped. The key at 2 s stands before the release at 1.7 s, so
    // the order must come from sorting.
    auto events = parseInputScript("# a tap and a drag\n"
                                   "1.5 down 0 100 200\n"
                                   "  \n"
                                   "1.6 move 0 110.5 210  # drag\n"
                                   "2 key back\n"
                                   "1.7 up 0 110.5 210\n"
                                   "1.5 down 1 5 6\n",
                                   error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 5u);
    EXPECT_EQ((*events)[0], (InputEvent{1.5, InputEvent::Kind::Down, 0, {100, 200}}));
    EXPECT_EQ((*events)[1].id, 1);  // equal times keep their order
    EXPECT_EQ((*events)[3].kind, InputEvent::Kind::Up);
    EXPECT_EQ((*events)[4].kind, InputEvent::Kind::KeyBack);
}

TEST(InputScript, ReportsTheBadLine) {
    // The first case has a good line before the bad one, which shows that lines count from 1 and
    // that the bad one is named.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"1 down 0 1 2\nx down 0 1 2\n", "line 2"}, {"1 tap 0 1 2\n", "line 1"},
        {"1 down 0 1\n", "line 1"},                 {"1 key home\n", "line 1"},
        {"1 down 0 1 2 3\n", "line 1"},             {"-1 down 0 1 2\n", "line 1"}};
    for (const auto& [text, where] : bad) {
        std::string error;
        EXPECT_FALSE(parseInputScript(text, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
}

TEST(InputScript, FormattedEventsParseBackToTheSameEvents) {
    // Listed in time order, since the parser sorts and would hand back any other order changed.
    // The key event keeps id 0 and an empty position because its line, such as "2 key back",
    // carries neither.
    std::vector<InputEvent> events = {{0.0333, InputEvent::Kind::Down, 0, {480, 320}},
                                      {0.5, InputEvent::Kind::Move, 2, {10.25, 630.5}},
                                      {1.25, InputEvent::Kind::Up, 2, {10.25, 630.5}},
                                      {2, InputEvent::Kind::KeyBack, 0, {}}};
    std::string text;
    for (auto& e : events) text += formatInputEvent(e) + "\n";
    std::string error;
    auto parsed = parseInputScript(text, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(*parsed, events);
}

}  // namespace
}  // namespace bc
