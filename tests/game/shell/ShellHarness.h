// Shared set-up of the shell and menu scenarios: the game launched headless on the fixed clock,
// with no promotion server reachable, plus small helpers to read what the harness recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/BrightChoresApp.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Harness.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "promotion/Promotion.h"

namespace shelltest {

/// One frame of the game's clock.
inline constexpr double kFrame = 1.0 / 30.0;

/// Loading screen (3.5 s) plus the fade (0.5 s): the title's entry transition has finished.
inline constexpr double kTitleReady = 4.0;

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Nothing listens on the discard port: feed requests fail at once instead of waiting.
        Promotion::setServer("http://127.0.0.1:9");
        Promotion::resetInstance();
    }

    void TearDown() override {
        auto misses = h.misses();
        if (misses.size() > checkedMisses_) misses.resize(checkedMisses_);
        EXPECT_TRUE(misses.empty()) << "first miss: " << (misses.empty() ? "" : misses.front());
    }

    /// Misses recorded from now on (files of screens outside this suite) do not fail the test.
    void allowMissesFromHere() { checkedMisses_ = h.misses().size(); }

    /// Launches the game; `app` (when given) receives the application object the runner calls.
    void launch(bc::Application** app = nullptr) {
        auto made = BrightChoresApp::make();
        if (app) *app = made.get();
        ASSERT_TRUE(h.launch(std::move(made)));
    }

    /// Launches and waits until the title menu's entry transition has finished.
    void launchToTitle() {
        launch();
        advanceTo(kTitleReady + kFrame);
        ASSERT_EQ(h.screen(), "MainMenu");
    }

    /// Advances the clock to simulated time `t` (nothing when it has passed).
    void advanceTo(double t) { h.advanceTo(t); }

    /// Steps frame by frame until `screen` is the running screen; returns that time (-1 after `limit` s).
    double stepUntilScreen(const std::string& screen, double limit = 10) {
        return h.stepUntilScreen(screen, limit);
    }

    /// Taps a node by name, failing the test when it does not exist.
    void tapNode(const std::string& name) { ASSERT_TRUE(h.tapNode(name)) << "no node " << name; }

    bool storeBool(const std::string& key, bool fallback = false) { return h.store().getBool(key, fallback); }

    /// Effects played with file `file` since the last clearCalls().
    int effectCount(const std::string& file) {
        auto effects = h.calls("effect");
        return static_cast<int>(
            std::count_if(effects.begin(), effects.end(), [&](const auto& c) { return c.argument == file; }));
    }

    /// Time of the first recorded call `what` with `argument`, or -1.
    double firstCall(const std::string& what, const std::string& argument) {
        for (const auto& c : h.calls(what))
            if (c.argument == argument) return c.time;
        return -1;
    }

    /// The node of the running scene called `name` (fails the test when absent).
    bc::Node* node(const std::string& name) {
        bc::Node* found = h.find(name);
        EXPECT_NE(found, nullptr) << "no node " << name;
        return found;
    }

    /// Strict, on the build's runtime assets.
    static bc::Harness::Options options() {
        bc::Harness::Options o;
        o.assetRoot = BC_ASSET_DIR;
        return o;
    }

    bc::Harness h{options()};

  private:
    size_t checkedMisses_ = static_cast<size_t>(-1);
};

}  // namespace shelltest
