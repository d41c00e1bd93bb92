#include "engine/Capture.h"

#include <memory>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Renderer.h"

namespace bc {

ScreenCapture::ScreenCapture(MainThreadQueue& queue, RendererSource renderer, std::string outputDirectory)
    : queue_(queue), renderer_(std::move(renderer)) {
    setOutputDirectory(std::move(outputDirectory));
}

ScreenCapture& ScreenCapture::install(Director& director, MainThreadQueue& queue, RendererSource renderer,
                                      std::string outputDirectory) {
    auto capture = std::make_shared<ScreenCapture>(queue, std::move(renderer), std::move(outputDirectory));
    capture->director_ = &director;
    std::weak_ptr<ScreenCapture> weak = capture;
    director.addFrameEndHook([weak, &director] {
        auto self = weak.lock();
        if (self && self->isPending()) self->captureFrame(director.drawList());
    });
    director.attach(capture);
    return *capture;
}

ScreenCapture* ScreenCapture::of(Director* director) {
    return director ? director->attached<ScreenCapture>() : nullptr;
}

void ScreenCapture::setOutputDirectory(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory += '/';
    directory_ = std::move(directory);
}

std::string ScreenCapture::outputPath(const std::string& file) const {
    if (file.empty() || file.front() == '/') return file;
    return directory_ + file;
}

void ScreenCapture::capture(const std::string& file, Callback callback) {
    pending_.push_back({outputPath(file), std::move(callback)});
}

void ScreenCapture::report(const Request& request, std::shared_future<bool> written) {
    queue_.post([callback = request.callback, path = request.path, written = std::move(written)] {
        const bool ok = written.get();
        if (!ok) log("screen capture failed: %s", path.c_str());
        if (callback) callback(ok, path);
    });
}

void ScreenCapture::captureFrame(const DrawList& frame) {
    std::vector<Request> due;
    due.swap(pending_);
    if (due.empty()) return;
    Renderer* renderer = renderer_ ? renderer_() : nullptr;
    Image pixels;
    PixelOrder order = PixelOrder::Rgba;
    if (renderer) {
        if (director_) renderer->setDesignSize(director_->designResolution());
        renderer->drawFrame(frame);
        pixels = renderer->readFrameAsKept(order);
    }
    // The frame pays for drawing and reading back; encoding and writing happen on a worker. Each
    // report still runs at the queue's next drain, which waits for its file, so the callback lands on
    // the same frame on every run and replays stay exact.
    // (The writer writes files one after the other, so two captures of one file do not collide; an
    // empty picture or path fails there too.)
    for (size_t i = 0; i < due.size(); ++i)
        report(due[i], savePngLater(i + 1 < due.size() ? pixels : std::move(pixels), due[i].path,
                                    Durability::Synced, order));
}

}  // namespace bc
