// Textured triangles blended into a 32-bit frame with exactly the pixels of SDL's software renderer
// (SDL_RenderGeometry on it), without its two 64-bit divisions, pixel unpacking and format dispatch for
// every pixel. Rotated sprites are drawn this way; SDL still draws whatever this does not reproduce.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bc {

/// The frame drawn into: 32-bit pixels holding A R G B from the high byte down (ARGB8888), and the
/// rectangle drawing is clipped to.
struct RasterFrame {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // bytes from one row to the next
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
};

/// The picture the triangles sample: bytes R G B A, rows packed.
struct RasterPicture {
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0;
};

/// Vertices laid out as SDL_RenderGeometryRaw takes them: positions in frame pixels, texture
/// coordinates, colours as bytes R G B A, each array with its own stride in bytes.
struct RasterVertices {
    const float* xy = nullptr;
    int xyStride = 0;
    const uint8_t* colour = nullptr;
    int colourStride = 0;
    const float* uv = nullptr;
    int uvStride = 0;
    size_t count = 0;  // three per triangle
};

/// Draws the triangles, in order, blended (or added) over the frame as SDL's software renderer would.
/// Returns false, having drawn nothing, for a batch it does not reproduce: SDL would draw some pair of
/// its triangles as one rectangle, a triangle's corners differ in colour, or coordinates are out of the
/// range handled here (SDL refuses texture coordinates outside 0..1).
bool drawTriangles(const RasterVertices& vertices, const RasterPicture& picture, bool additive,
                   const RasterFrame& frame);

}  // namespace bc
