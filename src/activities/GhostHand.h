// GhostHand: the see-through pointing hand that glides from an object to where it belongs, then fades.
//
// It is a sprite of its own, added to the host layer only while it shows and removed after, so a
// screen's tree is the same before and after it. It has no listener and no stage reads it: a touch
// always goes through it to what lies below.
#pragma once

#include <memory>

#include "engine/Node.h"

class GhostHand {
  public:
    /// The picture of the stages' pointing hand, shown see-through.
    static constexpr const char* kPicture = "hand-XS.png";
    /// Seconds of one showing: fade in, glide, fade out.
    static constexpr double kSeconds = 1.4;

    /// A hand that shows on `host` (the screen's layer).
    explicit GhostHand(bc::Node& host) : host_(host) {}
    GhostHand(const GhostHand&) = delete;
    GhostHand& operator=(const GhostHand&) = delete;

    /// Glides once from the middle of `from` to the middle of `to` (their boxes in design space) and
    /// fades; a hand still showing starts again from `from`.
    void show(const bc::Node* from, const bc::Node* to);
    /// Removes the hand at once.
    void hide();

  private:
    bc::Node& host_;
    std::weak_ptr<bc::Node> sprite_;
};
