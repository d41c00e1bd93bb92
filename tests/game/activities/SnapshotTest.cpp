// The photo: a camera tap hides the buttons, the capture writes "GalleryImageName.png", the frame comes
// in with the picture and save or close take it away; a failed capture gives the buttons back; a
// report that comes after the scene has left does nothing; the room's camera is never there. Most
// cases use a probe garden reduced to what the photo deals with; the last plays the garden itself.
#include <chrono>
#include <filesystem>
#include <thread>

#include "ActivityHarness.h"
#include "activities/ActivitySettings.h"
#include "activities/Snapshot.h"
#include "common/Music.h"
#include "engine/Capture.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageTexture.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "garden/GardenPlay.h"
#include "screens/GamePlaySceneSelection.h"

namespace {

// The photo's timing and sounds, written out: the photo shows 3.5 s after a capture that worked,
// and the buttons come back 0.2 s after one that failed.
constexpr double kShownDelay = 3.5;
constexpr double kFailedDelay = 0.2;
constexpr const char kCameraClick[] = "sounds/camera.mp3";
constexpr const char kSaveSound[] = "sounds/save.mp3";
constexpr const char kShutterCue[] = "sounds/completion.mp3";
constexpr const char kPhotoName[] = "GalleryImageName.png";

constexpr bc::Color3B kDecoColour{255, 0, 255};
constexpr bc::Color3B kGridColour{0, 255, 255};
constexpr bc::Rgba kMarkerWhite{255, 255, 255, 255};

std::shared_ptr<bc::Sprite> solid(const char* name, bc::Rgba colour, int w, int h, bc::Vec2 at) {
    auto sprite = bc::Sprite::createWithTexture(bc::ImageTexture::create(bc::Image::filled(w, h, colour)));
    sprite->setName(name);
    sprite->setPosition(at);
    return sprite;
}

bc::Rgba rgba(bc::Color3B c) {
    return {c.r, c.g, c.b, 255};
}

}  // namespace

// Outside any namespace, so that its class name is the screen name the harness checks.
// The garden at its decoration stage, reduced to what the photo deals with: a decoration panel
// "DecoBg" holding the grid, each of one plain colour, a white marker in the middle of the garden, and
// the camera offered once the banner is closed.
class ProbeGarden : public ActivityScene {
  public:
    ProbeGarden() : ActivityScene(gardenSettings()) {}
    static std::shared_ptr<ProbeGarden> create(bc::PhysicsWorld* world) {
        return makeActivityLayer<ProbeGarden>(world);
    }

  protected:
    void initStages() override {
        if (bc::Node* real = root->getChildByName("DecoBg")) real->removeFromParent();
        auto deco = solid("DecoBg", rgba(kDecoColour), 300, 120, {700, 100});
        deco->addChild(solid("grid", rgba(kGridColour), 120, 60, {60, 60}));
        root->addChild(deco, 5);
        root->addChild(solid("marker", kMarkerWhite, 80, 80, {480, 320}), 5);
    }
    void startStages() override { cameraButton->setScale(1); }
};

namespace activitytest {
namespace {

const Activity kProbeGarden{"ProbeGarden", &makeActivityScene<ProbeGarden>, "apppromotionbtn", "tinyExp",
                            "sounds/gardencleaningstart.mp3"};

// Pixel of a 960 x 640 picture at a design point (design y goes up, rows go down).
bc::Rgba pixelAt(const bc::Image& image, bc::Vec2 p) {
    return image.at(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
}

bool near(bc::Rgba a, bc::Rgba b) {
    auto close = [](int x, int y) { return x - y < 12 && y - x < 12; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class SnapshotTest : public ActivityTest {
  protected:
    /// The probe garden with its camera offered, the lock open and the interstitial overlay gone.
    void enterDecoration(const Activity& activity = kProbeGarden) {
        const double entered = enter(activity);
        closeBanner();
        advanceTo(entered + 2.5);
        ASSERT_TRUE(lockOpen());
    }

    Snapshot& snapshot() { return *layer()->snapshot(); }
    std::string photoPath() { return h.services().files->writablePath() + kPhotoName; }
    bc::ScreenCapture& capture() { return *bc::ScreenCapture::of(&h.director()); }
    bc::Vec2 framePosition() { return node("frame")->position(); }
    bool panelIsAway() { return framePosition().y > 640 + 200; }

    /// Puts a finger on the camera; the capture takes this frame. Returns when its report has come.
    double tapCamera() {
        const bc::Vec2 at = centre("camera");
        h.touchDown(0, at);
        h.step();  // the frame is built and captured
        h.touchUp(0, at);
        h.step();  // the report is handed over at the start of the next frame
        return h.now();
    }
    /// Takes a photo and waits until its panel has come in and the lock has opened.
    void takePhotoAndWait() {
        const double reported = tapCamera();
        advanceTo(reported + kShownDelay + 2 * kFrame);
        ASSERT_TRUE(lockOpen());
        ASSERT_FALSE(panelIsAway());
    }

    bool visible(const std::string& name) { return node(name)->isVisible(); }
    /// The home, camera and sound buttons and the decoration panel are all shown (true) or all hidden.
    void expectButtons(bool shown) {
        EXPECT_EQ(visible("home"), shown);
        EXPECT_EQ(visible("camera"), shown);
        EXPECT_EQ(visible(kSoundMenuName), shown);
        EXPECT_EQ(visible("DecoBg"), shown);
    }
};

TEST_F(SnapshotTest, ThePhotoShowsTheGardenWithoutButtonsOrDecorationPanelAndTheLockWaitsForThePanel) {
    enterDecoration();
    const std::string before = h.dataDir() + "before.png";
    ASSERT_TRUE(h.screenshot(before));
    const bc::Image shown = *bc::loadImage(before);
    const bc::Vec2 home = centre("home"), camera = centre("camera"), sound = centre(kSoundButtonName);
    const bc::Vec2 deco = centre("DecoBg"), grid = centre("grid");

    h.touchDown(0, camera);
    EXPECT_FALSE(lockOpen());
    EXPECT_EQ(effectCount(kCameraClick), 1);
    EXPECT_EQ(effectCount(kShutterCue), 1);
    expectButtons(false);
    EXPECT_FALSE(visible("grid"));
    h.step();
    h.touchUp(0, camera);
    h.step();
    const double reported = h.now();
    EXPECT_EQ(snapshot().panel()->getChildByName("frame"), node("frame"));

    auto photo = bc::loadImage(photoPath());
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->width, 960);
    for (bc::Vec2 button : {home, camera, sound})
        EXPECT_FALSE(near(pixelAt(*photo, button), pixelAt(shown, button)))
            << "a button at " << button.x << ", " << button.y;
    EXPECT_FALSE(near(pixelAt(*photo, deco), rgba(kDecoColour)));
    EXPECT_FALSE(near(pixelAt(*photo, grid), rgba(kGridColour)));
    EXPECT_TRUE(near(pixelAt(*photo, {480, 320}), kMarkerWhite)) << "the garden itself is in the picture";

    // The frame shows that file, fitted into its slot.
    const bc::Sprite* pic = snapshot().photo();
    auto* texture = dynamic_cast<const bc::ImageTexture*>(pic->texture().get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->image().pixels, photo->pixels);
    EXPECT_NEAR(pic->contentSize().width * pic->scaleX(), 576, 0.5);
    EXPECT_NEAR(pic->contentSize().height * pic->scaleY(), 384, 0.5);

    // The panel comes in; touches are ignored until 3.5 s after the report.
    advanceTo(reported + 1.0);
    EXPECT_EQ(snapshot().panel()->getChildByName("frame")->position().y < 640, true);
    advanceTo(reported + kShownDelay - 2 * kFrame);
    EXPECT_FALSE(lockOpen());
    EXPECT_FALSE(touchReachesStages(kProbeGarden));
    advanceTo(reported + kShownDelay + kFrame);
    EXPECT_TRUE(lockOpen());
    EXPECT_EQ(framePosition(), (bc::Vec2{480, 320}));

    // The camera stays at scale 1 behind the panel, hidden: it must not photograph the panel.
    ASSERT_EQ(node("camera")->scale(), 1);
    h.tap(camera);
    h.step(2);
    EXPECT_EQ(effectCount(kCameraClick), 1);
    EXPECT_TRUE(lockOpen());

    // Save: the panel goes with its sound, the buttons and the panel come back, the grid stays shut;
    // the touch goes no further (the trail does not restart).
    auto* trail = dynamic_cast<bc::ParticleSystem*>(node("tinyExp"));
    trail->stopSystem();
    h.touchDown(0, centre("save"));
    EXPECT_FALSE(trail->isActive());
    EXPECT_EQ(effectCount(kSaveSound), 1);
    expectButtons(true);
    EXPECT_FALSE(visible("grid"));
    h.step();
    h.touchUp(0, centre("save"));
    h.advance(1.5);
    EXPECT_TRUE(panelIsAway());
    EXPECT_TRUE(touchReachesStages(kProbeGarden));
}

TEST_F(SnapshotTest, CloseBouncesAndTintsSilentlyAndASecondPhotoShowsTheNewPicture) {
    enterDecoration();
    takePhotoAndWait();
    const size_t effects = h.calls("effect").size();
    bc::Node* cross = node("cross");
    const bc::Vec2 at = centre("cross");
    h.touchDown(0, at);
    expectButtons(true);
    h.advance(0.2);
    EXPECT_NEAR(cross->scale(), 1.0, 0.02);
    EXPECT_EQ(cross->color(), (bc::Color3B{190, 190, 190}));
    h.touchUp(0, at);
    h.advance(0.2);
    EXPECT_NEAR(cross->scale(), 1.2, 0.02);
    EXPECT_EQ(cross->color(), (bc::Color3B{255, 255, 255}));
    // Close plays nothing itself; the big banner's layer clicks on every touch, closed or not.
    for (size_t i = effects; i < h.calls("effect").size(); ++i)
        EXPECT_EQ(h.calls("effect")[i].argument, kActivityClickSound);
    h.advance(1.0);
    EXPECT_TRUE(panelIsAway());

    // The garden changes; the next photo has the change, in the file and in the frame.
    static_cast<bc::Sprite*>(node("marker"))->setColor({0, 0, 255});
    takePhotoAndWait();
    const bc::Rgba blue{0, 0, 255, 255};
    EXPECT_TRUE(near(pixelAt(*bc::loadImage(photoPath()), {480, 320}), blue));
    auto* texture = dynamic_cast<const bc::ImageTexture*>(snapshot().photo()->texture().get());
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(near(pixelAt(texture->image(), {480, 320}), blue));
}

TEST_F(SnapshotTest, TheFrameReadsTheFileBackAndFitsAPictureOfAnySize) {
    enterDecoration();
    // A window of another size gives a capture of another size: stand in for it between the
    // capture and its report.
    const bc::Vec2 at = centre("camera");
    h.touchDown(0, at);
    h.step();
    h.touchUp(0, at);
    // The capture's file is written on a worker; once it is in place, replace it.
    for (int i = 0; i < 10000 && !std::filesystem::exists(photoPath()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(bc::savePng(bc::Image::filled(1280, 720, {10, 200, 10, 255}), photoPath()));
    h.step();
    const bc::Sprite* pic = snapshot().photo();
    ASSERT_NE(pic->texture(), nullptr);
    EXPECT_EQ(pic->texture()->width(), 1280);
    EXPECT_NEAR(pic->contentSize().width * pic->scaleX(), 576, 0.5);
    EXPECT_NEAR(pic->contentSize().height * pic->scaleY(), 384, 0.5);
}

TEST_F(SnapshotTest, AFailedCaptureGivesTheButtonsBackAfterTheWaitAndTheCameraWorksAgain) {
    enterDecoration();
    const std::string writable = capture().outputDirectory();
    capture().setOutputDirectory(h.dataDir() + "no/such/folder");
    const double reported = tapCamera();
    EXPECT_FALSE(std::filesystem::exists(photoPath()));
    advanceTo(reported + kFailedDelay - 2 * kFrame);
    EXPECT_FALSE(lockOpen());
    expectButtons(false);
    advanceTo(reported + kFailedDelay + kFrame);
    EXPECT_TRUE(lockOpen());
    expectButtons(true);
    EXPECT_FALSE(visible("grid")) << "a category button opens the grid again";
    EXPECT_TRUE(panelIsAway());

    capture().setOutputDirectory(writable);
    takePhotoAndWait();
    EXPECT_TRUE(std::filesystem::exists(photoPath()));
}

// The report of a capture asked for just before the scene left: the failure's wait would open the
// lock under the selection screen's banner; a layer already destroyed must not be touched at all.
struct LateReport {
    const char* name;
    bool fails;
    double fade;
};

/// How the test runner names a case.
void PrintTo(const LateReport& c, std::ostream* os) {
    *os << c.name;
}

class LateReportTest : public SnapshotTest, public ::testing::WithParamInterface<LateReport> {};

TEST_P(LateReportTest, AReportAfterTheSceneLeftDoesNothing) {
    const LateReport& c = GetParam();
    enterDecoration();
    if (c.fails) capture().setOutputDirectory(h.dataDir() + "no/such/folder");
    const bc::Vec2 at = centre("camera");
    h.touchDown(0, at);
    h.director().replaceScene(GamePlaySceneSelection::createScene(), c.fade);  // as home does
    h.step();
    h.touchUp(0, at);
    h.advance(1.0);
    EXPECT_EQ(h.screen(), "GamePlaySceneSelection");
    EXPECT_FALSE(lockOpen()) << "the selection screen keeps the lock closed until its banner is closed";
}

INSTANTIATE_TEST_SUITE_P(Leaving, LateReportTest,
                         ::testing::Values(LateReport{"FailedDuringTheFade", true, 0.5},
                                           LateReport{"SucceededAfterTheLayerWasDestroyed", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnapshotTest, TheRoomsCameraIsNeverSeenAndNeverAnswers) {
    enterDecoration(kRoom);
    bc::Node* camera = node("camera");
    EXPECT_EQ(camera->scale(), 0);
    h.tap(camera->position());
    h.step(2);
    EXPECT_EQ(effectCount(kCameraClick), 0);
    EXPECT_TRUE(lockOpen());
    EXPECT_FALSE(std::filesystem::exists(photoPath()));
    EXPECT_TRUE(panelIsAway());
}

// In the garden itself, taken while the picture grid is open: the picture holds neither the grid,
// the decoration panel nor the buttons, and once the frame has gone the grid stays shut until a
// category button opens it again.
TEST_F(GardenTest, APhotoWithTheGridOpenLeavesItOutAndTheGridShutUntilACategoryOpensIt) {
    playToDecoration();
    ASSERT_TRUE(seen("camera"));
    tap("DecoBg/btn0");
    ASSERT_TRUE(seen("grid"));
    const std::vector<bc::Vec2> covered{centre("home"),        centre("camera"),    centre(kSoundButtonName),
                                        centre("DecoBg/btn0"), centre(thumb(0, 1)), centre("girdbtn1")};
    const std::string before = h.dataDir() + "before.png";
    ASSERT_TRUE(h.screenshot(before));
    const bc::Image shown = *bc::loadImage(before);

    tap("camera");
    h.step();
    const auto photo = bc::loadImage(h.services().files->writablePath() + kPhotoName);
    ASSERT_TRUE(photo);
    for (bc::Vec2 p : covered)
        EXPECT_NE(pixelAt(*photo, p), pixelAt(shown, p)) << "still in the photo at " << p.x << ", " << p.y;

    advanceTo(h.now() + kShownDelay + kFrame);
    tap("save");
    h.advance(1.5);
    EXPECT_TRUE(seen("DecoBg"));
    EXPECT_TRUE(seen("camera"));
    EXPECT_FALSE(seen("grid"));
    const bc::Vec2 thumbAt = covered[4];
    h.tap(thumbAt);  // where a thumbnail was: nothing to pick
    h.step();
    EXPECT_FALSE(seen("itemMove"));
    tap("DecoBg/btn0");
    EXPECT_TRUE(seen("grid"));
    EXPECT_TRUE(seen(thumb(0, 1)));
}

}  // namespace
}  // namespace activitytest
