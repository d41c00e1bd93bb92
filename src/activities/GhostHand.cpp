/*
 * Runs one showing as a chain of actions on a sprite that the host owns. Only a weak pointer is
 * kept here, so a hand that has removed itself at the end needs no clearing.
 */
#include "activities/GhostHand.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"

namespace {

// Over the stages and the room's own pointing hand, under the dark strip and the popups.
constexpr int kGhostHandZ = 19;
constexpr uint8_t kSeeThrough = 150;
constexpr double kFadeIn = 0.2;
constexpr double kGlide = 0.9;
// What the other two leave of the total: 1.4 - 0.2 - 0.9 = 0.3 s.
constexpr double kFadeOut = GhostHand::kSeconds - kFadeIn - kGlide;

bc::Vec2 middleOf(const bc::Node* node) {
    const bc::Rect box = node->worldBoundingBox();
    return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

}  // namespace

void GhostHand::show(const bc::Node* from, const bc::Node* to) {
    if (!from || !to) return;
    hide();
    auto hand = bc::Sprite::create(kPicture);
    hand->setName("ghostHand");
    hand->setOpacity(0);
    // World middles become host coordinates, as the sprite is the host's child. Both are read
    // once, so a target that moves later is not followed.
    const bc::Vec2 start = host_.convertToNodeSpace(middleOf(from));
    const bc::Vec2 end = host_.convertToNodeSpace(middleOf(to));
    hand->setPosition(start);
    host_.addChild(hand, kGhostHandZ);
    sprite_ = hand;
    bc::Node* self = hand.get();
    bc::runOn(self, bc::steps()
                        .run(bc::act::fadeTo(kFadeIn, kSeeThrough))
                        .run(bc::act::easeCubicInOut(bc::act::moveTo(kGlide, end)))
                        .run(bc::act::fadeOut(kFadeOut))
                        .then([self] { self->removeFromParent(); }));
}

void GhostHand::hide() {
    if (auto hand = sprite_.lock()) hand->removeFromParent();
    sprite_.reset();
}
