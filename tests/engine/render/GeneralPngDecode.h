// What SDL_image, the general decoder, makes of a PNG held in memory: RGBA rows, empty when it refuses.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

namespace bc::test {

inline std::vector<uint8_t> generalPngDecode(const std::vector<uint8_t>& file) {
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, "PNG");
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        pixels.insert(pixels.end(), row, row + size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace bc::test
