/*
 * Feeds strings holding control bytes through both the plain log and the log of missing assets,
 * and checks that the stored lines and the list of misses show them escaped exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace bc {
namespace {

TEST(Log, ControlBytesFromAnySourceAreEscapedOnce) {
    struct Case {
        std::string raw, logged;
    };
    const std::vector<Case> cases = {
        {"http://a/p.jpg\n[    1.000] store: cannot save", "http://a/p.jpg\\n[    1.000] store: cannot save"},
        {"cr\rtab\tbell\adel\x7f" "esc\x1b[2J", "cr\\rtab\\tbell\\x07del\\x7fesc\\x1b[2J"},
        {"already \\n escaped", "already \\n escaped"},
        {"utf8 \xC3\xA9 stays", "utf8 \xC3\xA9 stays"},
    };
    LogConfig::setStrict(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // Emptied for each case, so the counts of two lines and one miss below belong to this case
        // alone.
        LogConfig::clearLines();
        LogConfig::clearMisses();
        log("dd :: url : %s", c.raw.c_str());
        logMiss(c.raw, "", "picture");
        const auto lines = LogConfig::lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "dd :: url : " + c.logged);
        EXPECT_EQ(lines[1], "missing picture: " + c.logged);
        ASSERT_EQ(LogConfig::misses().size(), 1u);
        EXPECT_EQ(LogConfig::misses()[0], "picture: " + c.logged);
    }
    // These settings are static and outlive the test, so they are reset for whatever runs next.
    LogConfig::setStrict(false);
    LogConfig::clearMisses();
}

}  // namespace
}  // namespace bc
