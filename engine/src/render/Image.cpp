#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "PngEncoder.h"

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

// Flushes a folder's entries to the disk (best effort).
void syncFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<Image> fromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SurfacePtr owned(loaded);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(size_t(image.width) * image.height * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < image.height; ++row)
        std::memcpy(&image.pixels[size_t(row) * image.width * 4], src + size_t(row) * rgba->pitch,
                    size_t(image.width) * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace

Image Image::filled(int width, int height, Rgba colour) {
    Image image;
    image.width = width > 0 ? width : 0;
    image.height = height > 0 ? height : 0;
    image.pixels.resize(size_t(image.width) * image.height * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = colour.r;
        image.pixels[i + 1] = colour.g;
        image.pixels[i + 2] = colour.b;
        image.pixels[i + 3] = colour.a;
    }
    return image;
}

Rgba Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

std::optional<Image> loadImage(const std::string& path) {
    if (path.empty()) return std::nullopt;
    initDecoders();
    return fromSurface(IMG_Load(path.c_str()));
}

std::optional<Image> decodeImage(const void* data, size_t size) {
    if (!data || size == 0 || size > size_t(INT32_MAX)) return std::nullopt;
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return std::nullopt;
    return fromSurface(IMG_Load_RW(rw, 1));
}

std::optional<Image> decodeImageWithin(const void* data, size_t size, uint32_t maxSide) {
    const auto header = readPictureHeader(data, size);
    if (!header || header->width == 0 || header->height == 0 || header->width > maxSide ||
        header->height > maxSide || size > size_t(INT32_MAX))
        return std::nullopt;
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return std::nullopt;
    // The decoder the header was read for, never one guessed from other bytes.
    const char* type = header->format == PictureHeader::Format::Png ? "PNG" : "JPG";
    try {
        return fromSurface(IMG_LoadTyped_RW(rw, 1, type));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool savePng(const Image& image, const std::string& path) {
    if (path.empty()) return false;
    const std::vector<uint8_t> png = encodePng(image);
    if (png.empty()) return false;
    // Write beside the target, flush it to the disk and rename it over the target: a failed write or a
    // crash at any point leaves the previous picture whole, and a reader never sees half a picture.
    const std::string partial = path + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0 &&
                         ::fsync(::fileno(file)) == 0;
    if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    // The rename itself lasts only once the folder's entry is on the disk too.
    syncFolder(path);
    return true;
}

std::shared_future<bool> savePngLater(Image image, std::string path, std::shared_future<bool> after) {
    return std::async(std::launch::async,
                      [image = std::move(image), path = std::move(path), after = std::move(after)] {
                          if (after.valid()) after.wait();
                          return savePng(image, path);
                      })
        .share();
}

}  // namespace bc
