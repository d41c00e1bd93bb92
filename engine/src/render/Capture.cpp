#include "engine/Capture.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Renderer.h"

namespace bc {

ScreenCapture::ScreenCapture(MainThreadQueue& queue, Renderer* renderer, std::string outputDirectory)
    : queue_(queue), renderer_(renderer) {
    setOutputDirectory(std::move(outputDirectory));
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
    const std::string path = outputPath(file);
    MainThreadQueue* queue = &queue_;
    if (!renderer_ || path.empty()) {
        log("screen capture unavailable: %s", path.c_str());
        queue->post([callback, path] {
            if (callback) callback(false, path);
        });
        return;
    }
    // Encoding happens right after the frame, on the main thread, so the report lands at the same
    // frame on every run (a worker thread would make replays drift).
    renderer_->afterNextFrame([queue, callback, path](const Image& frame) {
        const bool ok = !frame.empty() && savePng(frame, path);
        if (!ok) log("screen capture failed: %s", path.c_str());
        queue->post([callback, path, ok] {
            if (callback) callback(ok, path);
        });
    });
}

}  // namespace bc
