// Rejected scene-file text: each case names the field that is wrong.
#include <gtest/gtest.h>

#include "engine/SceneFile.h"

namespace bc {
namespace {

// One rejected text with a fragment of the message it must produce. The fragment is matched as a
// substring, so it can be a path such as root/anchor, a reason such as "parse error", or both
// together.
struct BadFile {
    const char* text;
    const char* mentions;  // part of the error message
};

/// How the test runner names a case.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << "mentions \"" << c.mentions << "\"";
}

class RejectedSceneFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(RejectedSceneFile, FailsWithAReasonNamingTheField) {
    std::string error;
    // The reason comes back through the pointer. Matching a fragment of it leaves the rest of the
    // wording free to change without breaking the cases.
    EXPECT_FALSE(parseSceneFile(GetParam().text, &error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedSceneFile,
    ::testing::Values(
        BadFile{R"({"root": {"name": "a",})", "parse error"}, BadFile{"", "parse error"},
        BadFile{R"([1, 2])", "expected an object"}, BadFile{R"({"timeline": {}})", "\"root\" is required"},
        BadFile{R"({"root": {"x": "ten"}})", "root/x: expected a number"},
        BadFile{R"({"root": {"children": [{"type": "button"}]}})", "root/children[0]/type"},
        BadFile{R"({"root": {"type": "file"}})", "a \"file\" is required"},
        BadFile{R"({"root": {"anchor": [0.5]}})", "root/anchor"},
        BadFile{R"({"root": {"z": 1e300}})", "root/z: number out of range"},
        BadFile{R"({"root": {}, "timeline": {"fps": 0}})", "timeline/fps"},
        BadFile{R"({"root": {}, "timeline": {"fps": 1e8}})", "timeline/fps: must be at most 1000"},
        BadFile{R"({"root": {}, "timeline": {"animations": {"in": [9, 3]}}})", "timeline/animations/in"},
        BadFile{R"({"root": {}, "timeline": {"animations": {"in": [-1, 3]}}})", "must not be negative"},
        BadFile{R"({"root": {}, "timeline": {"tracks": [{"node": "a", "property": "size",
                   "keys": [{"frame": 0, "value": 1}]}]}})",
                "unknown property \"size\""},
        BadFile{R"({"root": {}, "timeline": {"tracks": [{"property": "scale", "keys": []}]}})",
                "timeline/tracks[0]/keys"},
        BadFile{R"({"root": {}, "timeline": {"tracks": [{"property": "opacity",
                   "keys": [{"frame": 0, "value": 1, "ease": "wobble"}]}]}})",
                "unknown ease \"wobble\""},
        BadFile{R"({"root": {}, "timeline": {"tracks": [{"property": "visible",
                   "keys": [{"frame": 0, "value": 1}]}]}})",
                "timeline/tracks[0]/keys[0]/value: expected true or false"}));

// The text is well formed, with 200 openings matched by 200 closings, so its depth is the one
// thing left to refuse. A round adds an object and an array, about 400 levels in all, and the
// parser has to give up with a message instead of exhausting the stack.
TEST(SceneFile, DeepNestingIsRejectedNotOverflowed) {
    std::string text = R"({"root": )";
    for (int i = 0; i < 200; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < 200; ++i) text += "]}";
    text += "}";
    std::string error;
    EXPECT_FALSE(parseSceneFile(text, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// Opacity and colour are pulled into 0 to 255, in node fields and in track keys alike, whereas a z
// of 1e300 is refused as out of range.
TEST(SceneFile, OutOfRangeOpacityAndColourAreClamped) {
    auto file = parseSceneFile(R"({"root": {"opacity": 1e10, "color": [-1e300, 1e300, 254.6]},
        "timeline": {"tracks": [{"property": "opacity", "keys": [{"frame": 0, "value": -1e10}]},
                                {"property": "color", "keys": [{"frame": 0, "value": [1e10, -3, 7]}]}]}})");
    ASSERT_TRUE(file && file->timeline);
    EXPECT_EQ(file->root.opacity, 255);
    // -1e300 becomes 0, 1e300 becomes 255, and 254.6 is rounded to 255 instead of being cut to
    // 254.
    EXPECT_EQ(file->root.color, (Color3B{0, 255, 255}));
    EXPECT_FLOAT_EQ(file->timeline->tracks[0].sample(0)->numbers[0], 0);
    EXPECT_FLOAT_EQ(file->timeline->tracks[1].sample(0)->numbers[0], 255);
    EXPECT_FLOAT_EQ(file->timeline->tracks[1].sample(0)->numbers[1], 0);
}

TEST(SceneFile, KeysOutOfOrderAreSortedAndDurationCoversThem) {
    auto file = parseSceneFile(R"({"root": {}, "timeline": {"duration": 5, "tracks": [{"property": "rotation",
        "keys": [{"frame": 20, "value": 90}, {"frame": 10, "value": 0}]}]}})");
    ASSERT_TRUE(file && file->timeline);
    const TrackDesc& track = file->timeline->tracks[0];
    // The file lists frame 20 first, so a first frame of 10 shows that the keys were put in frame
    // order.
    EXPECT_EQ(track.firstFrame(), 10);
    // Frame 15 lies halfway between 0 at frame 10 and 90 at frame 20, hence 45.
    EXPECT_FLOAT_EQ(track.sample(15)->numbers[0], 45);
    // The declared duration of 5 is raised to the frame of the last key.
    EXPECT_EQ(file->timeline->duration, 20);
}

}  // namespace
}  // namespace bc
