// Scaled, quarter-turned or mirrored picture copies on the offscreen surface. SDL's software renderer draws
// them in steps (scale into a new surface, turn and mirror into another, blit), each with surfaces made and
// freed, and blits with a modulated colour or opacity, or added, through its generic blitter, which
// unpacks and divides every pixel. This takes the same steps, SDL's own scaling included, keeps what they
// make for the next frame, and blends the result with the rounding of the blitter SDL would pick, in vector
// loops.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "KeptCopies.h"
#include "engine/Image.h"

namespace bc {

/// What one copy is: the `source` rectangle of `image` (the pixels of an SDL texture on the surface's
/// renderer), drawn as SDL_RenderCopyExF(renderer, texture, &source, &target, angle, nullptr, flip) would
/// draw it with the texture's colour and alpha modulation `colour` and blend mode blend or add.
struct AlignedCopy {
    const Image* image = nullptr;
    uint64_t picture = 0;        // an id of `image` unique for the life of `kept` (ImageTexture::id)
    bool inFrameFormat = false;  // the texture holds the pixels in the frame's format, not as RGBA
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0;  // a multiple of 90
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Rgba colour;
    bool additive = false;
};

/// Draws the copy into `surface` (ARGB8888, not needing a lock, the renderer's whole output) with SDL's
/// pixels. Returns false, having drawn nothing, for an upright unscaled unmodulated blend (a plain blit) and
/// for copies out of what is handled here. Scaled and turned pixels are kept in `kept` for the next copy
/// of the same kind.
bool drawAlignedCopy(const AlignedCopy& copy, SDL_Surface* surface, KeptCopies& kept);

}  // namespace bc
