// Picture decoding on the desktop: SDL_image reads PNG and JPEG, converted to RGBA rows.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>

#include "PlainPngDecoder.h"
#include "engine/Image.h"

namespace bc {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void initDecoders() {
    // IMG_Init only preloads the codecs; it is idempotent and cheap after the first call.
    static const bool once = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)once;
}

std::optional<Image> fromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SurfacePtr owned(loaded);
    // Pictures with an alpha channel come out of the decoder in our byte order already; converting them
    // would only copy them once more. A colour key still needs the conversion, which turns it into alpha.
    const bool asIs = loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded);
    SurfacePtr rgba(asIs ? std::move(owned) : SurfacePtr(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const size_t stride = size_t(image.width) * 4;
    image.pixels.reserve(stride * image.height);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < image.height; ++row) {
        const uint8_t* line = src + size_t(row) * rgba->pitch;
        image.pixels.insert(image.pixels.end(), line, line + stride);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace

std::optional<Image> loadImage(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decodeImage(bytes.data(), bytes.size());
}

std::optional<Image> decodeImage(const void* data, size_t size) {
    return decodeImageWithin(data, size, kMaxPictureSide);
}

std::optional<Image> decodeImageWithin(const void* data, size_t size, uint32_t maxSide) {
    const auto header = readPictureHeader(data, size);
    if (!header || header->width == 0 || header->height == 0 || header->width > maxSide ||
        header->height > maxSide || size > size_t(INT32_MAX))
        return std::nullopt;
    try {
        if (header->format == PictureHeader::Format::Png)
            if (auto plain = decodePlainPng(data, size)) return plain;
        initDecoders();
        SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
        if (!rw) return std::nullopt;
        // The decoder the header was read for, never one guessed from other bytes.
        const char* type = header->format == PictureHeader::Format::Png ? "PNG" : "JPG";
        return fromSurface(IMG_LoadTyped_RW(rw, 1, type));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace bc
