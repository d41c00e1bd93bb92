// Upright or quarter-turned picture copies drawn with a colour or opacity, or added, on the offscreen
// surface. SDL's software renderer draws them in steps (scale into a new surface, turn and mirror into
// another, blit with its generic blitter, which unpacks and divides every pixel); this takes the same
// steps, SDL's own scaling included, and blends the result in one vector loop.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Image.h"

namespace bc {

/// What one copy is: the `source` rectangle of `image` (the pixels of an SDL texture on the surface's
/// renderer), drawn as SDL_RenderCopyExF(renderer, texture, &source, &target, angle, nullptr, flip) would
/// draw it with the texture's colour and alpha modulation `colour` and blend mode blend or add.
struct ModulatedCopy {
    const Image* image = nullptr;
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0;  // a multiple of 90
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Rgba colour;
    bool additive = false;
};

/// Draws the copy into `surface` (ARGB8888, not needing a lock, the renderer's whole output) with SDL's
/// pixels. Returns false, having drawn nothing, where SDL's blit would round otherwise (a blended copy
/// with neither colour nor opacity, an unscaled upright one) or the copy is out of what is handled here.
/// `scratch` holds working pixels between calls.
bool drawModulatedCopy(const ModulatedCopy& copy, SDL_Surface* surface, std::vector<uint8_t>& scratch);

}  // namespace bc
