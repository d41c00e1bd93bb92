// A node that shows part of a sprite's picture as a filling bar.
#pragma once

#include <memory>

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace bc {

/// A bar-type progress display: the sprite's picture, clipped to the filled part.
///
/// The midpoint is where the bar grows from (0..1 of the content), the change rate says which axes grow
/// with the percentage (1) and which are always whole (0): midpoint (0, 0.5) with rate (1, 0) fills
/// from the left edge to the right.
class ProgressTimer : public Node, public PercentageTarget {
  public:
    /// A bar showing `sprite`'s picture, tint and opacity; 0 % filled. Null sprite: draws nothing.
    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);

    /// Use create(); public for std::make_shared.
    explicit ProgressTimer(std::shared_ptr<Sprite> sprite);
    const char* typeName() const override { return "ProgressTimer"; }

    /// Where the bar grows from, 0..1 of the content on each axis.
    Vec2 midpoint() const { return midpoint_; }
    /// Clamped to 0..1 on each axis.
    void setMidpoint(Vec2 midpoint);
    /// Which axes grow with the percentage (1) and which stay whole (0).
    Vec2 barChangeRate() const { return rate_; }
    /// Clamped to 0..1 on each axis.
    void setBarChangeRate(Vec2 rate);
    float percentage() const override { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percent) override;
    /// The sprite whose picture, tint and opacity the bar shows.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    /// Replaces the sprite; the bar takes its content size.
    void setSprite(std::shared_ptr<Sprite> sprite);

    /// The shown part of the content rectangle, in content space.
    Rect filledRect() const;

    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    std::shared_ptr<Sprite> sprite_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace bc
