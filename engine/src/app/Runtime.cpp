/*
 * Joins one Director to the platform services, the main-thread queue and the renderer its
 * configuration calls for. Construction wires them together through callbacks, launch() starts the
 * application, and the caller then repeats deliverWindowEvents() and frame(). The window is opened
 * when a view is created, the offscreen renderer when a renderer is first needed without a window.
 * Several callbacks keep raw pointers to this object or its director, so the order of teardown
 * matters.
 */
#include "Runtime.h"

#include "engine/Application.h"
#include "engine/Capture.h"
#include "engine/EventDispatcher.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "engine/Window.h"

#ifndef BC_ASSET_DIR
#define BC_ASSET_DIR "assets"
#endif

namespace bc {

std::string Runtime::defaultAssetRoot() {
    // An installed or moved build can point elsewhere with --assets or BRIGHTCHORES_ASSETS.
    if (const char* env = std::getenv("BRIGHTCHORES_ASSETS"); env && *env) return env;
    return BC_ASSET_DIR;
}

Runtime::Runtime(Config config) : config_(std::move(config)), director_(std::make_unique<Director>()) {
    director_->makeCurrent();
    director_->setAnimationInterval(config_.frameInterval);
    director_->random().reseed(config_.seed);
    // With the default Config all three terms are false: a tick then records draw ranks alone, and
    // drawList() completes the list when a capture needs it.
    director_->setDrawListEveryTick(!config_.headless || config_.drawEveryFrame || config_.drawListEveryTick);

    ServiceOptions options;
    options.assetRoot = config_.assetRoot.empty() ? defaultAssetRoot() : config_.assetRoot;
    options.dataDir = config_.dataDir;
    options.queue = &queue_;
    Director* director = director_.get();
    // Holds a raw pointer, so nothing may read this clock once ~Runtime has reset director_.
    options.clock = [director] { return director->time(); };
    options.headless = config_.headless;
    services_ = createPlatformServices(options);
    director_->setServices(&services_);
    services_.process->setExitHandler([this](int status) {
        exitStatus_ = status;
        director_->end();
    });
    director_->setViewCreator([this](const std::string& name) { return openView(name); });
    ScreenCapture::install(*director_, queue_, [this] { return &renderer(); }, services_.files->writablePath());
}

Runtime::~Runtime() {
    // Scenes go first (their nodes may still post work), then the services, then the window.
    director_->makeCurrent();
    services_.store->endFrame();
    // Reset by hand because reverse declaration order would destroy the window and services_
    // before the director, whose destructor still runs onExit() and cleanup() on its scenes.
    director_.reset();
}

bool Runtime::openView(const std::string& name) {
    if (config_.headless) return true;  // the offscreen renderer stands in for the window
    if (window_) {
        window_->setTitle(name);
        return true;
    }
    Window::Options options;
    options.title = name;
    options.backend = config_.renderer;
    window_ = Window::open(options);
    if (!window_) return false;
    Size size = window_->size();
    director_->setWindowSize(static_cast<int>(size.width), static_cast<int>(size.height));
    Director* director = director_.get();
    // The mapping reads the director's sizes at each call, so a resize needs no new one. With an
    // 800x600 window and a 1600x1200 design, pixel (200, 150) becomes (400, 900), as y is flipped.
    window_->setPointMapping([director](Vec2 p) { return director->windowToDesign(p); });
    return true;
}

Renderer& Runtime::renderer() {
    if (window_) return window_->renderer();
    if (!offscreen_) {
        const int width = static_cast<int>(kDesignSize.width), height = static_cast<int>(kDesignSize.height);
        if (config_.renderer == RendererBackend::Gles) offscreen_ = createOffscreenGlesRenderer(width, height);
        // Also the fallback when the GLES renderer could not be made and offscreen_ is still null.
        if (!offscreen_) offscreen_ = createOffscreenRenderer(width, height);
    }
    return *offscreen_;
}

bool Runtime::launch(Application& app) {
    app_ = &app;
    director_->makeCurrent();
    (void)app.surfaceAttributes();  // the SDL backends pick their own formats; asked for all the same
    return app.onLaunched();
}

bool Runtime::deliverWindowEvents(const std::function<void(const InputEvent&)>& onInput) {
    if (!window_) return true;
    EventDispatcher& events = director_->events();
    for (const WindowEvent& e : window_->pollEvents()) {
        // Stamped with the director's time, which runMain also compares script times with, so a
        // recording can be replayed. Down is preset, so TouchDown leaves the kind alone.
        InputEvent input{director_->time(), InputEvent::Kind::Down, e.touchId, e.point};
        switch (e.kind) {
            case WindowEvent::Kind::TouchDown: events.touchBegan(e.touchId, e.point); break;
            case WindowEvent::Kind::TouchMove:
                events.touchMoved(e.touchId, e.point);
                input.kind = InputEvent::Kind::Move;
                break;
            case WindowEvent::Kind::TouchUp:
                events.touchEnded(e.touchId, e.point);
                input.kind = InputEvent::Kind::Up;
                break;
            case WindowEvent::Kind::Back:
                events.keyPressed(KeyCode::Back);
                events.keyReleased(KeyCode::Back);
                input.kind = InputEvent::Kind::KeyBack;
                break;
            case WindowEvent::Kind::Quit: return false;
            case WindowEvent::Kind::Resized:
                director_->setWindowSize(static_cast<int>(e.windowSize.width), static_cast<int>(e.windowSize.height));
                continue;
            case WindowEvent::Kind::Background: enterBackground(); continue;
            case WindowEvent::Kind::Foreground: enterForeground(); continue;
        }
        if (onInput) onInput(input);
    }
    return true;
}

void Runtime::frame(bool draw) {
    director_->makeCurrent();
    // Drained before the tick so that what the callbacks change is seen by this frame's actions,
    // and outside tick() because that returns at once while paused.
    queue_.drain();
    director_->tick();
    // Every write of a frame reaches the disk by the end of that frame, also while the director is
    // paused: callbacks drained above may write then.
    services_.store->endFrame();
    if (draw && (config_.drawEveryFrame || window_)) drawNow();
}

void Runtime::drawNow() {
    Renderer& r = renderer();
    // Set before each draw, since the design resolution may have changed after the renderer was
    // made.
    r.setDesignSize(director_->designResolution());
    r.drawFrame(director_->drawList());
}

bool Runtime::screenshot(const std::string& path) {
    drawNow();
    PixelOrder order;
    const Image frame = renderer().readFrameAsKept(order);
    return savePng(frame, path, Durability::Cached, order);
}

// Drawing and reading back happen before this returns, so later frames cannot alter the picture.
// The worker gets the image by move, together with the pixel order it was read in.
std::shared_future<bool> Runtime::screenshotLater(const std::string& path) {
    drawNow();
    PixelOrder order;
    Image frame = renderer().readFrameAsKept(order);
    return savePngLater(std::move(frame), path, Durability::Cached, order);
}

// The application decides what going to the background means (the game pauses the frame loop).
void Runtime::enterBackground() {
    // app_ is null until launch(), and stays so in a viewer run, which has no application.
    if (app_) app_->onEnterBackground();
}

void Runtime::enterForeground() {
    if (app_) app_->onEnterForeground();
}

}  // namespace bc
