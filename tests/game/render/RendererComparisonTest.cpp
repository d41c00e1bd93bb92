// The game's own screens drawn by the OpenGL ES 2 renderer (the browser's) and by SDL's software
// raster agree within the shared tolerance: the title and each activity's opening board.
#include <gtest/gtest.h>

#include "../activities/ActivityHarness.h"
#include "FrameDiff.h"
#include "engine/Renderer.h"

namespace {

using namespace activitytest;

using bc::test::diffFrames;
using bc::test::FrameDiff;
using bc::test::withinTolerance;

class RendererComparisonTest : public ActivityTest {
  protected:
    // Draws the frame the director built last with both renderers and compares them.
    void expectSamePicture(const std::string& name) {
        auto software = bc::createOffscreenRenderer(960, 640);
        auto gles = bc::createOffscreenGlesRenderer(960, 640);
        ASSERT_TRUE(software);
        ASSERT_TRUE(gles) << "no OpenGL ES 2 context without a display";
        for (bc::Renderer* r : {software.get(), gles.get()}) {
            r->setDesignSize(h.director().designResolution());
            r->drawFrame(h.director().drawList());
        }
        const bc::Image expected = software->readFrame(), actual = gles->readFrame();
        const FrameDiff diff = diffFrames(expected, actual);
        EXPECT_TRUE(withinTolerance(diff)) << name << ": " << diff;
        if (const char* folder = std::getenv("BC_KEEP_FRAMES")) {
            bc::savePng(expected, std::string(folder) + "/" + name + "-software.png");
            bc::savePng(actual, std::string(folder) + "/" + name + "-gles.png");
        }
    }
};

TEST_F(RendererComparisonTest, TitleScreen) {
    ASSERT_TRUE(h.launch(BrightChoresApp::make()));
    advanceTo(7.2);  // the buttons have come in
    ASSERT_EQ(h.screen(), "MainMenu");
    expectSamePicture("title");
}

class RendererComparisonOfActivities : public RendererComparisonTest,
                                       public ::testing::WithParamInterface<Activity> {};

TEST_P(RendererComparisonOfActivities, OpeningBoard) {
    const double entered = enter(GetParam());
    advanceTo(entered + 3.0);
    expectSamePicture(GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(Activities, RendererComparisonOfActivities, ::testing::ValuesIn(kAllActivities),
                         activityName);

}  // namespace
