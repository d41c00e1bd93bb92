// Blending a see-through picture over the frame as SDL's software copy rounds it, several pixels at a
// time: SDL's blitter takes one pixel after the other, which made the pictures with soft edges (buttons,
// characters, objects) the dearest part of a busy frame.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bc {

/// Blends `count` picture pixels (RGBA bytes) over `count` frame pixels (ARGB8888 words as a little-endian
/// machine stores them, that is B G R A bytes), as SDL's blended copy of an RGBA32 picture onto such a frame
/// rounds its colours: a picture alpha of 0 leaves the pixel, 255 replaces it, and any other alpha a gives
/// each colour channel (s * a + d * (256 - a)) >> 8. The frame's alpha becomes a + d * (255 - a) / 255,
/// truncated, where SDL's blitter loses a step of rounding and turns an opaque frame see-through.
void blendPictureRow(const uint8_t* rgba, uint8_t* argb, size_t count);

/// The same blend as SDL rounds it for a picture in the frame's own layout (its MMX blitter on x86), the
/// picture's bytes here R G B A: alpha 0 leaves the pixel, 255 replaces it, any other alpha a gives each
/// colour (s * a >> 8) + (d * (255 - a) >> 8). The alpha is a + d * (255 - a) / 255, truncated, where SDL's
/// (a * 255 >> 8) + (d * (255 - a) >> 8) turns an opaque frame see-through.
void blendSameLayoutRow(const uint8_t* rgba, uint8_t* argb, size_t count);

}  // namespace bc
