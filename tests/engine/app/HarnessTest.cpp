// The runner and the harness drive a small app end to end: input, frames, store, dumps, screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Harness.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Layer.h"
#include "engine/MainThread.h"
#include "engine/Listeners.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace bc {
namespace {

namespace fs = std::filesystem;

// An asset folder holding one red 40 x 40 picture.
struct AssetFolder {
    // The process id keeps test programs running side by side apart. Within one process each
    // AssetFolder gets the same path, so two must not be alive together: the first to go would
    // delete the other's files.
    fs::path root = fs::temp_directory_path() / ("bc-app-assets-" + std::to_string(::getpid()));
    AssetFolder() {
        fs::create_directories(root / "pics");
        savePng(Image::filled(40, 40, {255, 0, 0, 255}), (root / "pics" / "ball.png").string());
    }
    ~AssetFolder() { fs::remove_all(root); }
};

// The smallest game: one sprite; a touch on it writes "taps" to the store; the back key ends the run.
class TapApp : public Application {
public:
    // The search path is added before the sprite is created, because "ball.png" is found only
    // through "pics". The ball is 40 points wide and centred on (100, 100), so it takes touches
    // from 80 to 120 both ways.
    bool onLaunched() override {
        Director* d = Director::current();
        d->createView("tap");
        d->setAnimationInterval(1.0 / 30.0);
        d->services()->files->addSearchPath("pics");
        auto scene = Scene::create();
        auto layer = Layer::create();
        auto ball = Sprite::create("ball.png");
        ball->setName("ball");
        ball->setPosition(100, 100);
        layer->addChild(ball);
        scene->addChild(layer);
        // A plain pointer is enough for the callback: the layer owns the ball, and the listener is
        // bound to that same layer.
        Node* target = ball.get();
        auto touch = TouchListener::create();
        touch->swallowTouches = true;
        touch->onBegan = [target](const Touch& t) {
            // Returning false leaves the touch unclaimed and the store as it was.
            if (!target->boundingBox().containsPoint(t.location)) return false;
            auto* store = Director::current()->services()->store.get();
            store->setInt("taps", store->getInt("taps", 0) + 1);
            return true;
        };
        d->events().addNodeListener(touch, layer.get());
        auto keys = KeyListener::create();
        keys->onReleased = [](KeyCode key) {
            // Acts on release, not on press, and asks the process service to end the run, so a
            // harness or runner can end it without killing the test program.
            if (key == KeyCode::Back) Director::current()->services()->process->exit(0);
        };
        d->events().addNodeListener(keys, layer.get());
        d->runWithScene(scene);
        return true;
    }
};

// The harness running TapApp on a folder of its own.
class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(h.launch(std::make_unique<TapApp>())); }
    // Must stay declared before the harness: its path goes into the harness options, and members
    // are destroyed in reverse order, so the folder outlasts the running app.
    AssetFolder assets;
    Harness h{optionsFor(assets)};

private:
    // Static because it runs while the fixture's members are still being initialised; it uses only
    // the folder passed in.
    static Harness::Options optionsFor(const AssetFolder& folder) {
        Harness::Options options;
        options.assetRoot = folder.root.string();
        return options;
    }
};

TEST_F(HarnessTest, TapsANodeByNameAndTheWriteIsOnDiskAtTheEndOfTheFrame) {
    // One frame runs first, so the scene is up before a node is looked up or tapped.
    h.step();
    ASSERT_NE(h.find("ball"), nullptr);
    EXPECT_TRUE(h.tapNode("ball"));
    h.tap({500, 500});  // misses the ball: not claimed, nothing written
    h.step();
    EXPECT_EQ(h.store().getInt("taps", 0), 1);
    // A second store opened on the same file sees only what was written to disk, while h.store()
    // would also show a value still in memory. The name is appended directly, so dataDir() has to
    // end with a separator.
    auto onDisk = createFileStore(h.dataDir() + kStoreFileName);
    EXPECT_EQ(onDisk->getInt("taps", 0), 1);
    EXPECT_TRUE(h.misses().empty());
}

TEST_F(HarnessTest, AWriteFromAMainThreadCallbackIsOnDiskAfterTheFrameEvenWhilePaused) {
    h.step();
    h.director().pause();  // the app is in the background; network replies still arrive
    // The callback is posted, not run here; the write happens during the step, which must drain
    // the queue and save the store although the director is paused.
    h.queue().post([this] { h.store().setInt("reply", 7); });
    h.step();
    EXPECT_EQ(createFileStore(h.dataDir() + kStoreFileName)->getInt("reply", 0), 7);
}

TEST_F(HarnessTest, DumpAndScreenshotShowTheRunningScene) {
    h.advance(0.5);
    auto dump = nlohmann::json::parse(h.dumpJson());
    EXPECT_NEAR(dump["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(dump["screen"], "Layer");
    // The path goes from the scene to its layer to the ball. The box reads left, bottom, right,
    // top: 100 - 20 = 80 and 100 + 20 = 120.
    const auto& ball = dump["nodes"]["children"][0]["children"][0];
    EXPECT_EQ(ball["name"], "ball");
    EXPECT_EQ(ball["type"], "Sprite");
    EXPECT_EQ(ball["box"], nlohmann::json({80, 80, 120, 120}));

    std::string shot = h.dataDir() + "shot.png";
    ASSERT_TRUE(h.screenshot(shot));
    auto image = loadImage(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 960);
    EXPECT_EQ(image->height, 640);
    // Design y grows upwards and image rows grow downwards, so the ball's centre at y 100 is in
    // row 540.
    EXPECT_EQ(image->at(100, 640 - 100).r, 255);  // the ball, y flipped to image rows
    EXPECT_EQ(image->at(300, 300).r, 0);
}

TEST_F(HarnessTest, DumpNamesTheFileEachSpriteShowsAndNothingForOtherNodes) {
    h.step();
    auto dump = nlohmann::json::parse(h.dumpJson());
    const auto& layer = dump["nodes"]["children"][0];
    // The key is left out altogether for a node without a picture, not written as empty.
    EXPECT_FALSE(layer.contains("picture"));
    EXPECT_EQ(layer["children"][0]["picture"], "ball.png");
}

TEST(RunMain, HeadlessRunReplaysInputWritesOutputsAndEndsOnExit) {
    AssetFolder assets;
    fs::path out = assets.root / "out";
    fs::create_directories(out);
    // Both touches land in the ball's box, (101, 99) included, so taps reaches 2 by 1.0 s. The
    // dump at 2 s falls between the second tap and the back key at 3 s.
    std::ofstream(out / "input.txt") << "# tap the ball, then back\n"
                                        "0.5 down 0 100 100\n0.6 up 0 100 100\n"
                                        "1.0 down 1 101 99\n1.1 up 1 101 99\n"
                                        "3.0 key back\n";
    // The output folder lies inside the asset folder, so removing the assets clears the results
    // too. The limit of 20 s still ends the run should the back key fail, and the dump at 10 s
    // would then exist and give it away.
    std::vector<std::string> args = {"brightchores", "--headless", "--assets", assets.root.string(), "--data-dir",
                                     (out / "data").string(), "--input", (out / "input.txt").string(),
                                     "--dump", "2:" + (out / "state.json").string(), "--shot",
                                     "2:" + (out / "shot.png").string(), "--dump", "10:" + (out / "late.json").string(),
                                     "--seconds", "20"};
    // These pointers lead into the strings of args, which must not change until runMain returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    int status = runMain(static_cast<int>(argv.size()), argv.data(), [] { return std::make_unique<TapApp>(); });
    // The status is the 0 that the back key's handler passed to exit.
    EXPECT_EQ(status, 0);
    std::ifstream in(out / "state.json");
    auto dump = nlohmann::json::parse(in);
    // The dump carries the store's values as well as the nodes, so the count can be read as it
    // stood at 2 s.
    EXPECT_EQ(dump["store"]["taps"], 2);
    EXPECT_TRUE(fs::exists(out / "shot.png"));
    // The back key at 3 s ended the run long before --seconds 20.
    EXPECT_FALSE(fs::exists(out / "late.json"));
    // Opened after the run has ended, this shows that the count outlived the app.
    auto store = createFileStore((out / "data" / kStoreFileName).string());
    EXPECT_EQ(store->getInt("taps", 0), 2);
}

}  // namespace
}  // namespace bc
