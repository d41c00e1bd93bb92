// Blending a see-through colour over the frame, byte by byte, as SDL's software fill rounds it, but many
// bytes at a time: SDL unpacks, divides and repacks one pixel after the other, which made a full-screen
// dim layer or fade several times dearer than the opaque picture beneath it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bc {

/// dst = src * alpha / 255 + dst * (255 - alpha) / 255 for each of `count` bytes, both quotients truncated.
/// With `src` a row of the colour, its alpha byte 255, in the destination's 32-bit format, this gives
/// exactly the pixels of SDL's blended fill of that colour at opacity `alpha`.
void blendBytes(const uint8_t* src, uint8_t* dst, size_t count, uint8_t alpha);

}  // namespace bc
