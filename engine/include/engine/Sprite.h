// A node that shows one picture.
#pragma once

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace bc {

/// Draws its texture over its content rectangle, tinted by its colour and faded by its opacity.
/// Without a texture it draws nothing. Anchored at its centre by default.
class Sprite : public Node {
  public:
    /// A sprite with no picture yet.
    static std::shared_ptr<Sprite> create();
    /// A sprite showing picture `file` (through the director's texture cache); with a missing file it
    /// exists but draws nothing.
    static std::shared_ptr<Sprite> create(const std::string& file);
    /// A sprite showing `texture`.
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<const Texture> texture);

    /// Use create(); public for std::make_shared.
    Sprite();
    const char* typeName() const override { return "Sprite"; }

    /// Shows `texture`; the content size becomes its size (kept when `texture` is null).
    void setTexture(std::shared_ptr<const Texture> texture);
    /// The texture shown, or null.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    /// Shows picture `file` loaded through the texture cache; a missing file leaves no texture.
    void setPicture(const std::string& file);
    /// The file name of the picture last set by name ("" when set as a texture).
    const std::string& picture() const { return picture_; }

    /// Additive blending (glows) instead of normal alpha blending.
    void setAdditive(bool additive) { blend_ = additive ? BlendMode::Additive : BlendMode::Normal; }
    /// True when drawn with additive blending.
    bool isAdditive() const { return blend_ == BlendMode::Additive; }
    /// How the sprite is combined with what is behind it.
    BlendMode blendMode() const { return blend_; }
    /// Sets the blending directly.
    void setBlendMode(BlendMode blend) { blend_ = blend; }

    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    std::shared_ptr<const Texture> texture_;
    std::string picture_;
    BlendMode blend_ = BlendMode::Normal;
};

/// Records a textured quad covering `local` (content space) with the given uv rectangle (u0,v0 top left
/// to u1,v1 bottom right, v down), tinted and faded. Shared by sprites, progress bars and particles.
void addTexturedQuad(DrawList& list, const std::shared_ptr<const Texture>& texture, BlendMode blend,
                     const Affine& world, const Rect& local, float u0, float v0, float u1, float v1,
                     Color3B color, uint8_t opacity);

}  // namespace bc
