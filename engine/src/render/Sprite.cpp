/*
 * Draws a texture as one quad over the node's content rectangle. Setting a texture resizes the
 * content to match it; draw then passes that size, the world transform, tint and opacity to
 * addTexturedQuad, which builds four vertices for the draw list.
 */
#include "engine/Sprite.h"

#include "engine/TextureCache.h"

namespace bc {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setPicture(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<const Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

// Forgets the picture name, as the new texture need not come from a file. A null texture keeps the
// old content size.
void Sprite::setTexture(std::shared_ptr<const Texture> texture) {
    texture_ = std::move(texture);
    picture_.clear();
    if (texture_) setContentSize(texture_->size());
}

void Sprite::setPicture(const std::string& file) {
    setTexture(TextureCache::of(director()).load(file));
    // Must follow setTexture, which clears the name.
    picture_ = file;
}

void Sprite::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    if (!texture_) return;
    // A content size changed after setTexture stretches the picture, since the whole texture range
    // 0 to 1 is still mapped onto it.
    const Size size = contentSize();
    addTexturedQuad(list, texture_, blend_, world, Rect(0, 0, size.width, size.height), 0, 0, 1, 1, color,
                    opacity);
}

void addTexturedQuad(DrawList& list, const std::shared_ptr<const Texture>& texture, BlendMode blend,
                     const Affine& world, const Rect& local, float u0, float v0, float u1, float v1,
                     Color3B color, uint8_t opacity) {
    if (opacity == 0 || local.size.width == 0 || local.size.height == 0) return;
    Vertex corners[4];
    const Vec2 points[4] = {{local.minX(), local.minY()},
                            {local.maxX(), local.minY()},
                            {local.maxX(), local.maxY()},
                            {local.minX(), local.maxY()}};
    // Content y grows upwards while texture v grows downwards: the bottom edge samples v1.
    const float us[4] = {u0, u1, u1, u0};
    // For the full range 0, 0, 1, 1 the corners, from bottom left, sample (0,1), (1,1), (1,0) and
    // (0,0).
    const float vs[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = world.apply(points[i]);
        corners[i].u = us[i];
        corners[i].v = vs[i];
        corners[i].r = color.r;
        corners[i].g = color.g;
        corners[i].b = color.b;
        corners[i].a = opacity;
    }
    list.addQuad(texture, blend, corners);
}

}  // namespace bc
