// Shared set-up for the render tests: a director running a scene, an offscreen renderer, and tiny
// pictures written into a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempDir.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

namespace bc::test {

/// Pixel bounds of the pixels matching a colour: columns [minX, maxX], rows [minY, maxY] (top down).
struct PixelBox {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool empty() const { return maxX < minX; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

inline bool near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline PixelBox boxOf(const Image& image, Rgba colour, int tolerance = 3) {
    PixelBox box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (near(image.at(x, y), colour, tolerance)) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
    if (box.maxX < 0) return PixelBox{};
    return box;
}

/// Pixels that are not `colour`.
inline int countOther(const Image& image, Rgba colour) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += near(image.at(x, y), colour, 0) ? 0 : 1;
    return n;
}

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LogConfig::setStrict(true);
        LogConfig::clearMisses();
        director.makeCurrent();
        // Picture names resolve inside the test's own folder, like the search paths do for the game.
        TextureCache::of(&director).setResolver([this](const std::string& name) {
            std::string path = name.front() == '/' ? name : dir / name;
            return std::filesystem::exists(path) ? path : std::string();
        });
        scene = Scene::create();
        director.runWithScene(scene);
        renderer = createOffscreenRenderer(960, 640);
        ASSERT_TRUE(renderer);
    }
    void TearDown() override { LogConfig::setStrict(false); }

    /// Writes a solid picture `name` of the given size and colour.
    std::string picture(const std::string& name, int w, int h, Rgba colour) {
        EXPECT_TRUE(savePng(Image::filled(w, h, colour), dir / name));
        return name;
    }

    /// One tick, then draws the frame and reads it back.
    Image frame() {
        director.tick();
        renderer->drawFrame(director.drawList());
        return renderer->readFrame();
    }

    /// Row of design y in a 640-row output.
    static int row(float designY) { return int(640 - designY); }

    TempDir dir;
    Director director;
    std::shared_ptr<Scene> scene;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace bc::test
