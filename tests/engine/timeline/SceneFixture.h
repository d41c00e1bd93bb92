// Scene files written into a fresh folder, a reader resolving names there, and a running director.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"

namespace bc::test {

class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("bc-timeline-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        LogConfig::setStrict(true);
        LogConfig::clearMisses();
        director_.setAnimationInterval(1.0 / 30.0);
        scene_ = Scene::create();
        director_.runWithScene(scene_);
        // The static entry points (createNode, the viewer) read through the director's reader.
        SceneReader::of(&director_).setResolver(resolver());
    }

    void TearDown() override {
        EXPECT_TRUE(LogConfig::misses().empty()) << "unexpected miss: " << LogConfig::misses().front();
        LogConfig::clearMisses();
        std::filesystem::remove_all(dir_);
    }

    PathResolver resolver() const {
        return [dir = dir_](const std::string& name) {
            auto path = dir / name;
            return std::filesystem::exists(path) ? path.string() : std::string();
        };
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string pathOf(const std::string& name) const { return (dir_ / name).string(); }

    /// The misses recorded so far, which the test thereby expects; clears them.
    std::vector<std::string> takeMisses() {
        auto misses = LogConfig::misses();
        LogConfig::clearMisses();
        return misses;
    }

    /// Adds `node` to the running scene so its actions step.
    Node* show(std::shared_ptr<Node> node) {
        Node* raw = node.get();
        scene_->addChild(std::move(node));
        return raw;
    }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) director_.tick();
    }

    std::filesystem::path dir_;
    Director director_;
    std::shared_ptr<Scene> scene_;
    SceneReader reader_{[this](const std::string& name) { return resolver()(name); }};
};

}  // namespace bc::test
