// The window's event pump (under SDL's dummy video driver): SDL events in, design-space input out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/ImageTexture.h"
#include "engine/Sprite.h"
#include "engine/Window.h"

namespace bc::test {
namespace {

using Kind = WindowEvent::Kind;

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The dummy driver unless the environment names another (e.g. x11 under xvfb).
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        Window::Options options;
        options.hidden = true;
        window = Window::open(options);
        ASSERT_TRUE(window) << SDL_GetError();
        window->pollEvents();  // drop the window's own start-up events
    }

    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        push(e);
    }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        push(e);
    }
    static void key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        push(e);
    }
    static void plain(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        push(e);
    }

    // The one SDL window the fixture opened (ids count up from 1 in each video initialisation).
    static SDL_Window* sdlWindow() {
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
        return nullptr;
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, MouseDrivesTouchZeroInDesignSpace) {
    mouse(SDL_MOUSEMOTION, 10, 10);  // not pressed: nothing
    mouse(SDL_MOUSEBUTTONDOWN, 480, 320);
    mouse(SDL_MOUSEMOTION, 0, 0);
    mouse(SDL_MOUSEBUTTONUP, 960, 640);
    mouse(SDL_MOUSEBUTTONUP, 960, 640);                   // a second release without a press: nothing
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);  // a touch screen's copy: the finger counts
    const auto events = window->pollEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::TouchDown);
    EXPECT_EQ(events[0].point, Vec2(480, 320));
    EXPECT_EQ(events[1].kind, Kind::TouchMove);
    EXPECT_EQ(events[1].point, Vec2(0, 640));
    EXPECT_EQ(events[2].kind, Kind::TouchUp);
    EXPECT_EQ(events[2].point, Vec2(960, 0));
    for (const auto& e : events) EXPECT_EQ(e.touchId, 0);
}

TEST_F(WindowTest, FingersGetSmallFreeIdsAndNormalisedPoints) {
    finger(SDL_FINGERDOWN, 1001, 0.25f, 0.75f);
    finger(SDL_FINGERDOWN, 2002, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 2002, 1.0f, 0.0f);
    finger(SDL_FINGERUP, 1001, 0.25f, 0.75f);
    finger(SDL_FINGERDOWN, 3003, 0, 1);    // reuses the freed id
    finger(SDL_FINGERMOTION, 4004, 0, 0);  // never went down: nothing
    const auto events = window->pollEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].touchId, 0);
    EXPECT_EQ(events[0].point, Vec2(240, 160));
    EXPECT_EQ(events[1].touchId, 1);
    EXPECT_EQ(events[2].kind, Kind::TouchMove);
    EXPECT_EQ(events[2].touchId, 1);
    EXPECT_EQ(events[2].point, Vec2(960, 640));
    EXPECT_EQ(events[3].kind, Kind::TouchUp);
    EXPECT_EQ(events[3].touchId, 0);
    EXPECT_EQ(events[4].touchId, 0);
    EXPECT_EQ(events[4].point, Vec2(0, 0));
}

TEST_F(WindowTest, KeysCloseAndLifecycleEvents) {
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_ESCAPE, true);  // auto-repeat: one press only
    key(SDLK_a);
    plain(SDL_QUIT);
    plain(SDL_APP_WILLENTERBACKGROUND);
    plain(SDL_APP_DIDENTERFOREGROUND);
    std::vector<Kind> kinds;
    for (const auto& e : window->pollEvents()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds,
              (std::vector<Kind>{Kind::Back, Kind::Back, Kind::Quit, Kind::Background, Kind::Foreground}));
}

TEST_F(WindowTest, ResizeReportsTheNewSizeAndTheMappingFollows) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 1920;
    e.window.data2 = 1080;
    push(e);
    auto events = window->pollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Resized);
    EXPECT_EQ(events[0].windowSize, Size(1920, 1080));

    // The runner installs the director's mapping for the new size; points then go through it.
    Director director;
    director.setWindowSize(1920, 1080);
    window->setPointMapping([&director](Vec2 p) { return director.windowToDesign(p); });
    mouse(SDL_MOUSEBUTTONDOWN, 960, 270);
    events = window->pollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].point, Vec2(480, 480));
}

TEST_F(WindowTest, DrawsIntoTheWindowAndReadsTheFrameBack) {
    Director director;
    auto scene = Scene::create();
    director.runWithScene(scene);
    Image white = Image::filled(100, 100, kWhite);
    auto sprite = Sprite::createWithTexture(ImageTexture::create(white));
    sprite->setPosition(480, 320);
    scene->addChild(sprite);
    director.tick();
    window->renderer().drawFrame(director.drawList());
    const Image image = window->renderer().readFrame();
    ASSERT_EQ(image.width, 960);
    ASSERT_EQ(image.height, 640);
    EXPECT_TRUE(near(image.at(480, 320), kWhite));
    EXPECT_TRUE(near(image.at(5, 5), kBlack));

    // A resized window gets frames of its new size, the design space stretched over it.
    SDL_SetWindowSize(sdlWindow(), 480, 800);
    window->pollEvents();
    if (window->renderer().outputSize() != Size(480, 800)) GTEST_SKIP() << "this video driver keeps the size";
    window->renderer().drawFrame(director.drawList());
    const Image resized = window->renderer().readFrame();
    ASSERT_EQ(resized.width, 480);
    ASSERT_EQ(resized.height, 800);
    EXPECT_TRUE(near(resized.at(240, 400), kWhite));
    EXPECT_TRUE(near(resized.at(240, 400 - 62), kWhite));  // 50 design units up, stretched 1.25 times
    EXPECT_TRUE(near(resized.at(240, 400 - 70), kBlack));
}

}  // namespace
}  // namespace bc::test
