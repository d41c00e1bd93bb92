#include "WindowSurfaceRenderer.h"

#include "engine/Log.h"

namespace bc {

Size WindowSurfaceRenderer::outputSize() const {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    return target ? Size{float(target->w), float(target->h)} : Size{};
}

Image WindowSurfaceRenderer::readFrame() {
    return frames_ ? frames_->readFrame() : Image{};
}

Image WindowSurfaceRenderer::readFrameAsKept(PixelOrder& order) {
    order = PixelOrder::Rgba;
    return frames_ ? frames_->readFrameAsKept(order) : Image{};
}

size_t WindowSurfaceRenderer::residentTextureCount() const {
    return frames_ ? frames_->residentTextureCount() : 0;
}

void WindowSurfaceRenderer::render(const DrawList& list) {
    // Asked for on every frame: a resize replaces the window's surface.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    SDL_Surface* drawn = frames_ ? frames_->surface() : nullptr;
    if (!drawn || drawn->w != target->w || drawn->h != target->h) {
        // Pictures are uploaded again to the new surface's renderer as they are drawn.
        frames_.reset();
        frames_ = createSurfaceRenderer(target->w, target->h);
        if (!frames_) return;
        SDL_SetSurfaceBlendMode(frames_->surface(), SDL_BLENDMODE_NONE);  // the frame replaces what was shown
    }
    frames_->setDesignSize(designSize());
    frames_->drawFrame(list);
    const bool shown =
        SDL_BlitSurface(frames_->surface(), nullptr, target, nullptr) == 0 && SDL_UpdateWindowSurface(window_) == 0;
    if (!shown && !failureLogged_) log("window surface update failed: %s", SDL_GetError());
    failureLogged_ = failureLogged_ || !shown;
}

}  // namespace bc
