// The sound state, the sound button and its lock, and the node animation helpers.
#include "ShellHarness.h"
#include "common/Music.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace shelltest {
namespace {

using MusicTest = ShellTest;

bc::MenuItemImage* soundButton(bc::Harness& h) {
    // The cast yields null both when no node has the name and when that node is of another type,
    // so callers check one pointer for both cases.
    return dynamic_cast<bc::MenuItemImage*>(h.find(kSoundButtonName));
}

std::string soundPicture(bc::Harness& h) {
    bc::MenuItemImage* item = soundButton(h);
    // An empty string matches no picture name, so a missing button fails the caller's comparison
    // instead of crashing here.
    if (!item || !item->normalImage() || !item->selectedImage()) return "";
    EXPECT_EQ(item->normalImage()->picture(), item->selectedImage()->picture());
    return item->normalImage()->picture();
}

TEST_F(MusicTest, FreshInstallPlaysTheTitleTrackAudibly) {
    launchToTitle();
    auto music = h.calls("music");
    // ASSERT rather than EXPECT, because music[0] is read next and must exist.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].argument, "bg.mp3");
    EXPECT_EQ(music[0].value, 1.0);  // looped
    EXPECT_FLOAT_EQ(h.services().audio->backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(soundPicture(h), "soundOn.png");
}

TEST_F(MusicTest, SoundButtonTogglesStatePictureAndVolumeAndRestartsTheTrack) {
    launchToTitle();
    // Drops the title's own track start, so the music counts below cover only the two taps.
    h.clearCalls();

    tapNode(kSoundButtonName);
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // too.
    EXPECT_FALSE(storeBool("soundState", true));
    EXPECT_EQ(soundPicture(h), "soundOff.png");
    EXPECT_FLOAT_EQ(h.services().audio->backgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(h.calls("music").empty()) << "turning the sound off only mutes the track";

    h.advance(0.5);
    tapNode(kSoundButtonName);
    EXPECT_TRUE(storeBool("soundState", false));
    EXPECT_EQ(soundPicture(h), "soundOn.png");
    EXPECT_FLOAT_EQ(h.services().audio->backgroundMusicVolume(), 1.0f);
    auto music = h.calls("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].argument, "bg.mp3");
}

TEST_F(MusicTest, LockedButtonOnlyBounces) {
    launchToTitle();
    // Set after the title is up: start-up opens this lock itself, so an earlier false would be
    // overwritten.
    h.store().setBool("touchState", false);
    bc::MenuItemImage* item = soundButton(h);
    ASSERT_NE(item, nullptr);

    tapNode(kSoundButtonName);
    h.advance(0.2);
    // The bounce is caught near its smallest size at 0.2 s, hence the wide tolerance; by 0.45 s
    // the scale must be back at 1.
    EXPECT_NEAR(item->scale(), 0.8f, 0.05f);
    h.advance(0.25);
    EXPECT_NEAR(item->scale(), 1.0f, 1e-3f);
    // Asks for the key, not its value: on a fresh store nothing has written it, so even writing
    // the same state again would show.
    EXPECT_FALSE(h.store().contains("soundState"));
    EXPECT_EQ(soundPicture(h), "soundOn.png");
    EXPECT_FLOAT_EQ(h.services().audio->backgroundMusicVolume(), 1.0f);
}

TEST_F(MusicTest, ScreenBuiltWithSoundOffIsSilentButEffectsStillPlay) {
    // Must precede the launch, since the title picks its picture and volume while it is built.
    h.store().setBool("soundState", false);
    launchToTitle();
    EXPECT_EQ(soundPicture(h), "soundOff.png");
    EXPECT_TRUE(h.calls("music").empty());
    auto volumes = h.calls("volume");
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.back().value, 0.0);

    advanceTo(kTitleReady + 0.6);
    EXPECT_EQ(effectCount("sounds/welcome.mp3"), 1);
}

// A bare screen to run the helpers on.
class HelperLayer : public bc::Layer, public Music {};

TEST_F(MusicTest, ShakeReturnsToItsStartAndPulseEndsOnTheSecondScale) {
    launch();
    auto scene = bc::Scene::create();
    auto layer = std::make_shared<HelperLayer>();
    auto shaken = bc::Node::create();
    shaken->setPosition(100, 100);
    auto pulsed = bc::Node::create();
    layer->addChild(shaken);
    layer->addChild(pulsed);
    scene->addChild(layer);
    h.runScene(scene);
    h.step();
    // Started on a running node, the actions take their first step on the next tick.
    layer->shakeNodeEase(shaken.get(), 10, -4, 0.5f);
    // Both helpers start on the same tick, so the checks below share one clock. The scale is still
    // 1.2 at 0.5 s, so the 0.25 passed here cannot be the length of each of two back-to-back legs:
    // that would already give 0.9.
    layer->scaleUpDown(pulsed.get(), 0.25f, 1.2f, 0.9f);

    h.advance(0.5);
    // The offset is relative: 100 + 10 = 110 and 100 - 4 = 96 at the far end, reached after the
    // 0.5 s passed in.
    EXPECT_NEAR(shaken->position().x, 110, 0.01);
    EXPECT_NEAR(shaken->position().y, 96, 0.01);
    EXPECT_NEAR(pulsed->scale(), 1.2f, 0.01f);
    h.advance(0.5);
    EXPECT_NEAR(shaken->position().x, 100, 0.01);
    EXPECT_NEAR(shaken->position().y, 100, 0.01);
    EXPECT_NEAR(pulsed->scale(), 0.9f, 0.01f);
    h.advance(1.0);
    EXPECT_NEAR(shaken->position().x, 100, 0.01);
    EXPECT_NEAR(pulsed->scale(), 0.9f, 0.01f);
}

TEST_F(MusicTest, ButterflyPicturesRunOneToAHundredEveryTenSeconds) {
    launchToTitle();
    auto* butterfly = dynamic_cast<bc::Sprite*>(node("Butterfly0"));
    ASSERT_NE(butterfly, nullptr);
    // Over a little more than one cycle every change goes to the next number, 100 wrapping to 1.
    std::vector<std::string> seen{butterfly->picture()};
    // 330 frames at 30 per second are 11 s. At 100 pictures in 10 s a picture lasts about 3
    // frames, giving about 110 changes; the bound of 105 below leaves some slack.
    for (int i = 0; i < 330; ++i) {
        h.step();
        if (seen.back() != butterfly->picture()) seen.push_back(butterfly->picture());
    }
    EXPECT_GE(seen.size(), 105u);
    int wraps = 0;
    for (size_t i = 1; i < seen.size(); ++i) {
        // "butterfly1/" has 11 characters, so the rest starts with the number and stoi stops at
        // ".png".
        int previous = std::stoi(seen[i - 1].substr(11));
        // The remainder handles the wrap: 37 gives 38, while 100 gives 0 + 1 = 1.
        EXPECT_EQ(seen[i], "butterfly1/" + std::to_string(previous % 100 + 1) + ".png")
            << "after " << seen[i - 1];
        wraps += previous == 100;
    }
    // Holds as long as the first picture seen is not among the last ten or so before 100; from
    // there, 110 changes would pass the wrap twice.
    EXPECT_EQ(wraps, 1);
}

}  // namespace
}  // namespace shelltest
