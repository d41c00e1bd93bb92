// A texture backed by a decoded picture in memory; every renderer backend can upload it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Image.h"
#include "engine/Texture.h"

namespace bc {

/// A picture held in memory as RGBA; immutable once made, so backends may cache their uploaded copy.
class ImageTexture final : public Texture {
  public:
    /// Wraps `image`; null when the image is empty.
    static std::shared_ptr<ImageTexture> create(Image image);
    /// A new texture (with its own id) showing pixels shared with other holders; null when empty.
    static std::shared_ptr<ImageTexture> create(std::shared_ptr<const Image> image);

    int width() const override { return image_->width; }
    int height() const override { return image_->height; }
    /// The pixels.
    const Image& image() const { return *image_; }
    /// The pixels as shared with their other holders.
    const std::shared_ptr<const Image>& sharedImage() const { return image_; }
    /// An id unique to this texture for the life of the process (never reused, unlike addresses).
    uint64_t id() const { return id_; }

    /// Use create(); public for std::make_shared.
    explicit ImageTexture(std::shared_ptr<const Image> image);

  private:
    std::shared_ptr<const Image> image_;
    uint64_t id_;
};

}  // namespace bc
