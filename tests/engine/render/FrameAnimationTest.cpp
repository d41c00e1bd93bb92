// Flip-book animations on sprites: frame timing, one pass per run, repeats, no restore at the end.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Actions.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"

namespace bc::test {
namespace {

class FrameAnimationTest : public RenderTest {
  protected:
    // The base SetUp has to come first, since the scene, director and picture folder used here
    // belong to it. A tick then stands for 0.1 s, which makes the expected lists below countable
    // by hand.
    void SetUp() override {
        RenderTest::SetUp();
        director.setAnimationInterval(0.1);
        for (int i = 1; i <= 3; ++i) picture("f" + std::to_string(i) + ".png", 8, 8, kRed);
        // start.png appears in no animation, so a sprite that went back to its first picture at
        // the end would show in the lists.
        picture("start.png", 8, 8, kBlue);
        sprite = Sprite::create("start.png");
        scene->addChild(sprite);
    }
    /// The picture shown after each of `frames` ticks.
    std::vector<std::string> shown(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            director.tick();
            out.push_back(sprite->picture());
        }
        return out;
    }
    std::shared_ptr<Sprite> sprite;
};

TEST_F(FrameAnimationTest, ShowsEachPictureForItsDelayOnceAndKeepsTheLast) {
    auto animation = FrameAnimation::create({"f1.png", "f2.png", "f3.png"}, 0.2);
    EXPECT_DOUBLE_EQ(animation->duration(), 0.6);
    sprite->run(animation);
    using V = std::vector<std::string>;
    // A delay of 0.2 s is two ticks per picture, so the pass takes six; the last two ticks fall
    // after its end.
    EXPECT_EQ(shown(8), (V{"f1.png", "f1.png", "f2.png", "f2.png", "f3.png", "f3.png", "f3.png", "f3.png"}));
    EXPECT_EQ(sprite->actionCount(), 0u);
}

TEST_F(FrameAnimationTest, RepeatPlaysTheListAgain) {
    auto animation = FrameAnimation::create({"f1.png", "f2.png"}, 0.1);
    sprite->run(act::repeat(animation, 2));
    using V = std::vector<std::string>;
    // Two passes of 0.2 s end with the fourth tick; the fifth checks that f2.png stays.
    EXPECT_EQ(shown(5), (V{"f1.png", "f2.png", "f1.png", "f2.png", "f2.png"}));
}

TEST_F(FrameAnimationTest, MissingFrameKeepsThePreviousPicture) {
    auto animation = FrameAnimation::create({"f1.png", "gone.png", "f3.png"}, 0.1);
    sprite->run(animation);
    using V = std::vector<std::string>;
    // The frame that fails to load still takes up its 0.1 s: f3.png comes on the third tick, not
    // the second.
    EXPECT_EQ(shown(3), (V{"f1.png", "f1.png", "f3.png"}));
    EXPECT_EQ(LogConfig::misses().size(), 1u);
}

}  // namespace
}  // namespace bc::test
