// Pictures in the browser build: stb_image decodes PNG and JPEG, stb_image_write encodes PNG (the
// desktop uses SDL_image and zlib, neither of which the page has).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <utility>

#include "../../../src/render/PngEncoder.h"
#include "engine/Image.h"

namespace bc {

namespace {

// Shared by the public decoders once the size limits are settled. stb_image takes the length as an
// int, so a longer buffer is refused before the cast could wrap.
std::optional<Image> decodeAnySize(const void* data, size_t size) {
    if (!data || size == 0 || size > size_t(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 forces four bytes per pixel whatever the file holds; `channels` receives the
    // file's own count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(static_cast<const stbi_uc*>(data), int(size), &width, &height,
                                            &channels, 4);
    if (!pixels) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(pixels, pixels + size_t(width) * height * 4);
    stbi_image_free(pixels);
    if (image.empty()) return std::nullopt;
    return image;
}

}  // namespace

std::optional<Image> decodeImage(const void* data, size_t size) {
    return decodeImageWithin(data, size, kMaxPictureSide);
}

// Reads the dimensions from the header first, so a small file that declares a huge picture is
// refused before its pixels are allocated. A side equal to `maxSide` still passes.
std::optional<Image> decodeImageWithin(const void* data, size_t size, uint32_t maxSide) {
    const auto header = readPictureHeader(data, size);
    if (!header || header->width == 0 || header->height == 0 || header->width > maxSide || header->height > maxSide)
        return std::nullopt;
    try {
        return decodeAnySize(data, size);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<Image> loadImage(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decodeImage(bytes.data(), bytes.size());
}

std::vector<uint8_t> encodePng(const Image& image, PixelOrder order) {
    // The encoder reads height rows of width * 4 bytes, so a shorter buffer would be read past its
    // end.
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) return {};
    if (order == PixelOrder::Bgra) {
        // Swaps the first and third byte of each pixel in a copy, as the caller's image is const:
        // 10, 20, 30, 255 becomes 30, 20, 10, 255. The second call then takes the Rgba path.
        Image inOrder = image;
        for (size_t i = 0; i < inOrder.pixels.size(); i += 4) std::swap(inOrder.pixels[i], inOrder.pixels[i + 2]);
        return encodePng(inOrder, PixelOrder::Rgba);
    }
    std::vector<uint8_t> png;
    // The callback appends, so output may come in several pieces; if encoding fails, `png` stays
    // empty, like the result for a refused image.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            const auto* bytes = static_cast<const uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, image.width, image.height, 4, image.pixels.data(), image.width * 4);
    return png;
}

}  // namespace bc
