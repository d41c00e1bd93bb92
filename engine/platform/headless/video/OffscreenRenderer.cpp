// The headless backend: SDL's software rasteriser drawing into a plain surface in memory.
#include <SDL.h>

#include "../../../src/render/SdlRenderer.h"
#include "engine/Log.h"

namespace bc {

// Returns null for a non-positive size or a failed SDL call. The renderer draws straight into the
// surface's pixels, which is why both are handed to SdlRenderer together.
std::unique_ptr<SdlRenderer> createSurfaceRenderer(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log("offscreen surface failed: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("software renderer failed: %s", SDL_GetError());
        // No SdlRenderer exists yet to take the surface, so this failure path has to free it
        // itself.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, surface, SdlRenderer::Output::Surface);
}

std::unique_ptr<Renderer> createOffscreenRenderer(int width, int height) {
    return createSurfaceRenderer(width, height);
}

}  // namespace bc
