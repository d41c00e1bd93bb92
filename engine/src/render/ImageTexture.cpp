/*
 * Wraps a shared, read-only picture as a texture with an id unique within the process, which the
 * renderer uses as its cache key.
 */
#include "engine/ImageTexture.h"

#include <atomic>

namespace bc {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

ImageTexture::ImageTexture(std::shared_ptr<const Image> image) : image_(std::move(image)), id_(nextTextureId++) {}

std::shared_ptr<ImageTexture> ImageTexture::create(Image image) {
    return create(std::make_shared<const Image>(std::move(image)));
}

std::shared_ptr<ImageTexture> ImageTexture::create(std::shared_ptr<const Image> image) {
    // Requires exactly four bytes per pixel, so 2 x 3 needs 24.
    if (!image || image->empty() || image->pixels.size() != size_t(image->width) * image->height * 4) return nullptr;
    return std::make_shared<ImageTexture>(std::move(image));
}

}  // namespace bc
