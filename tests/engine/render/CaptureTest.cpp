// Screen capture writes the next drawn frame as a PNG and reports on the main thread afterwards.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Capture.h"
#include "engine/MainThread.h"
#include "engine/Sprite.h"

namespace bc::test {
namespace {

class CaptureTest : public RenderTest {
  protected:
    MainThreadQueue queue;
    int reports = 0;
    bool succeeded = false;
    std::string reported;
    ScreenCapture::Callback record() {
        return [this](bool ok, const std::string& path) {
            ++reports;
            succeeded = ok;
            reported = path;
        };
    }
};

TEST_F(CaptureTest, WritesTheFrameOfTheRequestAndReportsAfterIt) {
    ScreenCapture& capture = ScreenCapture::install(
        director, queue, [this] { return renderer.get(); }, dir.path());
    EXPECT_EQ(ScreenCapture::of(&director), &capture);
    auto sprite = Sprite::create(picture("white.png", 100, 100, kWhite));
    sprite->setPosition(480, 320);
    scene->addChild(sprite);

    // As a touch handler would: ask for the capture, then change the scene before the frame is built.
    capture.capture("GalleryImageName.png", record());
    sprite->setColor({0, 255, 0});
    queue.drain();
    EXPECT_EQ(reports, 0);  // nothing before the frame
    director.tick();        // no drawing by the loop: the capture draws its frame itself
    EXPECT_EQ(reports, 0);  // the report waits for the main loop's drain
    queue.drain();
    ASSERT_EQ(reports, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(reported, dir / "GalleryImageName.png");

    auto photo = loadImage(reported);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 960);
    EXPECT_EQ(photo->height, 640);
    EXPECT_TRUE(near(photo->at(480, 320), kGreen));
    EXPECT_TRUE(near(photo->at(10, 10), kBlack));

    // A second capture overwrites the file; later frames do not report again.
    sprite->setColor({0, 0, 255});
    capture.capture("GalleryImageName.png", record());
    director.tick();
    director.tick();
    queue.drain();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(near(loadImage(reported)->at(480, 320), kBlue));
}

TEST_F(CaptureTest, TwoCapturesOfOneFrameIntoOneFileBothSucceed) {
    // The files are written off the frame: the second write must not run into the first.
    ScreenCapture& capture = ScreenCapture::install(
        director, queue, [this] { return renderer.get(); }, dir.path());
    auto sprite = Sprite::create(picture("white.png", 100, 100, kWhite));
    sprite->setPosition(480, 320);
    scene->addChild(sprite);
    capture.capture("same.png", record());
    capture.capture("same.png", record());
    director.tick();
    queue.drain();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(succeeded);
    auto photo = loadImage(dir / "same.png");
    ASSERT_TRUE(photo);
    EXPECT_TRUE(near(photo->at(480, 320), kWhite));
    EXPECT_FALSE(std::filesystem::exists(dir / "same.png.partial"));
}

TEST_F(CaptureTest, FailsSoftWithoutARendererOrAWritableFolder) {
    ScreenCapture& none = ScreenCapture::install(
        director, queue, [] { return nullptr; }, dir.path());
    none.capture("a.png", record());
    director.tick();
    queue.drain();
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(succeeded);

    ScreenCapture unwritable(
        queue, [this] { return renderer.get(); }, dir / "no/such/folder");
    unwritable.capture("a.png", record());
    director.tick();
    unwritable.captureFrame(director.drawList());
    queue.drain();
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(std::filesystem::exists(dir / "no/such/folder/a.png.partial"));
}

TEST_F(CaptureTest, AWriteThatFailsHalfwayLeavesThePreviousPhotoWhole) {
    ScreenCapture& capture = ScreenCapture::install(
        director, queue, [this] { return renderer.get(); }, dir.path());
    auto sprite = Sprite::create(picture("white.png", 100, 100, kWhite));
    sprite->setPosition(480, 320);
    scene->addChild(sprite);
    capture.capture("GalleryImageName.png", record());
    director.tick();
    queue.drain();
    ASSERT_TRUE(succeeded);
    const auto first = loadImage(dir / "GalleryImageName.png");
    ASSERT_TRUE(first);

    // The file being written cannot be opened: the write stops before the picture is whole.
    std::filesystem::create_directory(dir / "GalleryImageName.png.partial");
    sprite->setColor({0, 0, 255});
    capture.capture("GalleryImageName.png", record());
    director.tick();
    queue.drain();
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(succeeded);
    const auto kept = loadImage(dir / "GalleryImageName.png");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pixels, first->pixels);
}

TEST(ImageFileTest, PngRoundTripKeepsPixelsAndUnreadableFilesGiveNothing) {
    TempDir dir;
    Image image = Image::filled(3, 2, {10, 20, 30, 255});
    image.set(2, 1, {200, 100, 50, 128});
    ASSERT_TRUE(savePng(image, dir / "p.png"));
    auto back = loadImage(dir / "p.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, image.pixels);

    EXPECT_FALSE(loadImage(dir / "missing.png"));
    const std::string junk = "not a picture at all";
    EXPECT_FALSE(decodeImage(junk.data(), junk.size()));
    EXPECT_FALSE(savePng(Image{}, dir / "empty.png"));
}

}  // namespace
}  // namespace bc::test
