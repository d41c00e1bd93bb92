#include "AlignedCopy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "BlendPicture.h"
#include "ModulatedBlend.h"

namespace bc {

namespace {

// SDL's linear stretch of `source` in the picture to width x height pixels, bytes R G B A, into `out`.
// The stretch treats the four bytes of a pixel alike, so the picture's byte order can stay as it is.
bool stretch(const Image& image, const SDL_Rect& source, int width, int height, uint8_t* out) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool stretched = from && to && SDL_SoftStretchLinear(from, &source, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return stretched;
}

// Where the software renderer puts a box of width x height turned by `angle` about `centre`: it turns
// the centres of the corner pixels and takes the whole pixels around them. For quarter turns only the
// size is then set straight, so the place keeps the rounding of the sines and cosines.
SDL_Rect turnedBox(int width, int height, double angle, SDL_FPoint centre) {
    // The same few angles come every frame: their sines are worked out once.
    thread_local double lastAngle = 0, sine = 0, cosine = 1;
    if (angle != lastAngle) {
        const double radians = angle * (3.14159265358979323846264338327950288 / 180.0);
        lastAngle = angle, sine = std::sin(radians), cosine = std::cos(radians);
    }
    double xs[4], ys[4];
    const double corners[4][2] = {{0.5, 0.5}, {width - 0.5, 0.5}, {0.5, height - 0.5}, {width - 0.5, height - 0.5}};
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i][0] - centre.x, y = corners[i][1] - centre.y;
        xs[i] = cosine * x - sine * y + centre.x;
        ys[i] = sine * x + cosine * y + centre.y;
    }
    auto least = [](const double* v) { return std::min(std::min(v[0], v[1]), std::min(v[2], v[3])); };
    const int minX = int(std::floor(least(xs))), minY = int(std::floor(least(ys)));
    const bool quarter = (int(angle / 90) % 4 + 4) % 2 == 1;
    return {minX, minY, quarter ? height : width, quarter ? width : height};
}

// The software renderer's turn by a multiple of 90 degrees (`turns` clockwise), mirrored as asked: it
// walks the source with a step per pixel and one per row, as here, a row of the result at a time.
void turn(const uint8_t* from, int width, int height, size_t stride, int turns, bool flipX, bool flipY, uint8_t* to,
          int toWidth, int toHeight) {
    // Steps in pixels; rows of the source are `stride` bytes apart.
    const ptrdiff_t rowPixels = ptrdiff_t(stride / 4);
    const ptrdiff_t pitch = flipY ? -rowPixels : rowPixels;
    const ptrdiff_t bpp = flipX ? -1 : 1;
    ptrdiff_t stepX = 0, stepY = 0;
    int signX = 1, signY = 1;
    switch (turns) {
        case 0: stepX = bpp; stepY = pitch - width * stepX; break;
        case 1: stepX = -pitch; stepY = bpp - stepX * height; signY = -1; break;
        case 2: stepX = -bpp; stepY = -width * stepX - pitch; signX = signY = -1; break;
        default: stepX = pitch; stepY = -stepX * height - bpp; signX = -1; break;
    }
    if (flipX) signX = -signX;
    if (flipY) signY = -signY;
    ptrdiff_t at = 0;
    if (signX < 0) at += ptrdiff_t(width - 1);
    if (signY < 0) at += ptrdiff_t(height - 1) * rowPixels;
    const auto* source = reinterpret_cast<const uint32_t*>(from);
    auto* out = reinterpret_cast<uint32_t*>(to);
    for (int y = 0; y < toHeight; ++y, at += stepY + stepX * toWidth, out += toWidth) {
        const uint32_t* p = source + at;
        for (int x = 0; x < toWidth; ++x, p += stepX) out[x] = *p;
    }
}

// How SDL's blitter rounds the last step, by what is blitted.
enum class Rounding {
    Modulated,    // with a colour or opacity, or added: the generic blitter
    Rgba,         // blended, from an RGBA picture: its RGBA-onto-ARGB blitter
    FrameFormat,  // blended, from a picture in the frame's layout: its blitter for one layout
};

constexpr int kRowsAhead = 4;

// SDL_BlitSurface of a width x height picture (bytes R G B A) to (x, y): clipped to the surface's clip
// rectangle, then blended row by row.
void blit(const uint8_t* pixels, int width, int height, size_t stride, int x, int y, const AlignedCopy& copy,
          Rounding rounding, SDL_Surface* surface) {
    const SDL_Rect& clip = surface->clip_rect;
    int fromX = 0, fromY = 0, w = width, h = height;
    if (clip.x - x > 0) w -= clip.x - x, fromX += clip.x - x, x = clip.x;
    if (x + w - clip.x - clip.w > 0) w -= x + w - clip.x - clip.w;
    if (clip.y - y > 0) h -= clip.y - y, fromY += clip.y - y, y = clip.y;
    if (y + h - clip.y - clip.h > 0) h -= y + h - clip.y - clip.h;
    if (w <= 0 || h <= 0) return;
    const uint8_t colour[4] = {copy.colour.r, copy.colour.g, copy.colour.b, copy.colour.a};
    auto* row = static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch) + size_t(x) * 4;
    const uint8_t* from = pixels + size_t(fromY) * stride + size_t(fromX) * 4;
    // The frame's rows are far apart and short here, too short for the processor to fetch ahead, and a
    // row's blend is shorter than the wait for memory: each row asks for the one kRowsAhead further down.
    auto prefetchRow = [&](int i) {
        for (size_t at = 0; at < size_t(w) * 4; at += 64)
            __builtin_prefetch(row + size_t(i) * size_t(surface->pitch) + at, 1);
    };
    for (int i = 1; i < kRowsAhead && i < h; ++i) prefetchRow(i);
    for (int i = 0; i < h; ++i, row += surface->pitch, from += stride) {
        if (i + kRowsAhead < h) prefetchRow(kRowsAhead);
        if (rounding == Rounding::Modulated) blendModulated(from, row, size_t(w), colour, copy.additive);
        else if (rounding == Rounding::Rgba) blendPictureRow(from, row, size_t(w));
        else blendSameLayoutRow(from, row, size_t(w));
    }
}

}  // namespace

bool drawAlignedCopy(const AlignedCopy& copy, SDL_Surface* surface, KeptCopies& kept) {
    const Image& image = *copy.image;
    const Rgba& c = copy.colour;
    const bool plain = !copy.additive && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    // Which blitter SDL picks for a plain blend depends on the layout of what it blits last. Its blitter
    // for one layout is the MMX one on x86, which blendSameLayout follows; elsewhere SDL has a C loop that
    // rounds otherwise and leaves an opaque frame see-through, so there the frame takes blendSameLayout
    // too, and the same pixels as on x86-64.
    auto rounding = [&](bool inFrameFormat) {
        return !plain ? Rounding::Modulated : inFrameFormat ? Rounding::FrameFormat : Rounding::Rgba;
    };
#if defined(__x86_64__) || defined(__i386__)
    const bool sameLayoutKnown = SDL_HasMMX();
#else
    const bool sameLayoutKnown = true;
#endif
    const SDL_Rect& src = copy.source;
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > image.width ||
        src.y + src.h > image.height)
        return false;
    const SDL_Rect& clip = surface->clip_rect;
    if (clip.x != 0 || clip.y != 0 || clip.w != surface->w || clip.h != surface->h) return false;
    const SDL_FRect& dst = copy.target;
    if (!(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f && dst.w < 1e4f && dst.h < 1e4f)) return false;
    // The renderer queues the target rectangle truncated to whole pixels.
    const SDL_Rect whole{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (whole.w <= 0 || whole.h <= 0) return false;
    const bool unscaled = whole.w == src.w && whole.h == src.h;
    const size_t stride = size_t(image.width) * 4;
    const uint8_t* part = image.pixels.data() + size_t(src.y) * stride + size_t(src.x) * 4;
    KeptCopies::Key key{copy.picture, src.x, src.y, src.w, src.h, whole.w, whole.h, 0, 0};

    const bool turnedOrFlipped = copy.flip != SDL_FLIP_NONE || int(copy.angle / 360) != copy.angle / 360;
    if (!turnedOrFlipped) {
        // A plain copy: nothing is drawn unless it meets the output.
        const SDL_FRect output{0, 0, float(surface->w), float(surface->h)};
        if (!SDL_HasIntersectionF(&dst, &output)) return true;
        // Unscaled, SDL blits the texture itself; a plain blend of it is left to the caller.
        if (unscaled) {
            if (plain) return false;
            blit(part, src.w, src.h, stride, whole.x, whole.y, copy, Rounding::Modulated, surface);
            return true;
        }
        // Else it scales into a surface of the texture's format and blits that.
        const Rounding last = rounding(copy.inFrameFormat);
        if (last == Rounding::FrameFormat && !sameLayoutKnown) return false;
        const KeptCopies::Copy* scaled = kept.find(key);
        if (!scaled) {
            KeptCopies::Copy& made = kept.make(key, whole.w, whole.h);
            if (!stretch(image, src, whole.w, whole.h, made.pixels.data())) {
                kept.forget(copy.picture);
                return false;
            }
            scaled = &made;
        }
        blit(scaled->pixels.data(), whole.w, whole.h, size_t(whole.w) * 4, whole.x, whole.y, copy, last, surface);
        return true;
    }

    // Turned or mirrored: the part is scaled (or cut out) to the target's size, turned and mirrored about
    // the target's centre, then blitted.
    const int angle90 = int(copy.angle / 90);
    if (angle90 != copy.angle / 90) return false;
    // SDL turns the texture itself when it is wanted whole at its size; anything else it first scales or
    // cuts into a surface in the frame's layout.
    const bool asItIs = src.x == 0 && src.y == 0 && src.w == image.width && src.h == image.height && unscaled;
    const Rounding last = rounding(asItIs ? copy.inFrameFormat : true);
    if (last == Rounding::FrameFormat && !sameLayoutKnown) return false;
    const SDL_Rect box = turnedBox(whole.w, whole.h, copy.angle, {dst.w / 2.0f, dst.h / 2.0f});
    key.turns = (angle90 % 4 + 4) % 4;
    key.flip = copy.flip;
    const KeptCopies::Copy* turned = kept.find(key);
    if (!turned) {
        const size_t size = size_t(whole.w) * size_t(whole.h) * 4;
        const uint8_t* scaled = part;
        size_t scaledStride = stride;
        if (!unscaled) {
            std::vector<uint8_t>& scratch = kept.scratch(size);
            if (!stretch(image, src, whole.w, whole.h, scratch.data())) return false;
            scaled = scratch.data();
            scaledStride = size_t(whole.w) * 4;
        }
        KeptCopies::Copy& made = kept.make(key, box.w, box.h);
        turn(scaled, whole.w, whole.h, scaledStride, key.turns, copy.flip & SDL_FLIP_HORIZONTAL,
             copy.flip & SDL_FLIP_VERTICAL, made.pixels.data(), box.w, box.h);
        turned = &made;
    }
    blit(turned->pixels.data(), box.w, box.h, size_t(box.w) * 4, whole.x + box.x, whole.y + box.y, copy, last,
         surface);
    return true;
}

}  // namespace bc
