#include "engine/ProgressTimer.h"

#include <algorithm>

namespace bc {

namespace {
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

ProgressTimer::ProgressTimer(std::shared_ptr<Sprite> sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(std::move(sprite));
}

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
    return std::make_shared<ProgressTimer>(std::move(sprite));
}

void ProgressTimer::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    if (sprite_) setContentSize(sprite_->contentSize());
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = {clamp01(rate.x), clamp01(rate.y)};
}

void ProgressTimer::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressTimer::filledRect() const {
    // Per axis, the shown fraction is the percentage where the axis grows and everything where it
    // does not; it spreads from the midpoint in proportion to the room on each side.
    const float alpha = percentage_ / 100.0f;
    const float fx = (1 - rate_.x) + rate_.x * alpha;
    const float fy = (1 - rate_.y) + rate_.y * alpha;
    const float minX = midpoint_.x - fx * midpoint_.x, maxX = midpoint_.x + fx * (1 - midpoint_.x);
    const float minY = midpoint_.y - fy * midpoint_.y, maxY = midpoint_.y + fy * (1 - midpoint_.y);
    const Size size = contentSize();
    return {minX * size.width, minY * size.height, (maxX - minX) * size.width, (maxY - minY) * size.height};
}

void ProgressTimer::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    if (!sprite_ || !sprite_->texture()) return;
    const Size size = contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const Rect shown = filledRect();
    const Color3B own = sprite_->color();
    const Color3B tint{uint8_t(color.r * own.r / 255), uint8_t(color.g * own.g / 255),
                       uint8_t(color.b * own.b / 255)};
    const uint8_t alpha = uint8_t(opacity * sprite_->opacity() / 255);
    // uv follow the clipped rectangle; v runs down while content y runs up.
    const float u0 = shown.minX() / size.width, u1 = shown.maxX() / size.width;
    const float v0 = 1 - shown.maxY() / size.height, v1 = 1 - shown.minY() / size.height;
    addTexturedQuad(list, sprite_->texture(), sprite_->blendMode(), world, shown, u0, v0, u1, v1, tint,
                    alpha);
}

}  // namespace bc
