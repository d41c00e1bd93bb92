// NotYet: the game's answer to a touch it cannot take yet, so a child never meets a screen that
// stays still.
//
//   a button that is not live yet      squashes for 0.3 s, a soft "not yet" sound, the live one pulses
//   an object out of turn, or touched  wiggles in place for 0.25 s, the sound, the right one pulses
//   during a stage's timed wait
//   a held object or tool kept off     the see-through hand glides once from it to its target
//   its target for 1.5 s
//
// At most one answer starts every 0.5 s. An answer only moves what the child sees: the node's scale
// or rotation is stepped around the value the stage gave it (a value a stage or a timeline sets
// meanwhile becomes the new rest value) and put back exactly at the end; a new touch puts every
// node back at once, before a stage tests it. The motion runs on a node of its own that exists only
// while an answer runs, so the tree and the store are the same afterwards as after a touch on an
// empty spot. Nothing here is random.
#pragma once

#include <memory>
#include <vector>

#include "activities/GhostHand.h"
#include "engine/Node.h"

class Music;

/// A button or object of a screen that a touch-begin can meet, and whether the screen takes it now.
struct Answerable {
    enum class Kind { Button, Object };
    bc::Node* node = nullptr;
    bool live = false;
    Kind kind = Kind::Object;
    /// Items of one group answer for each other: the first live one of the touched item's group
    /// pulses (or else the first live item of any group).
    int group = 0;
};
using Answerables = std::vector<Answerable>;

/// An object or tool and the target it belongs on (both null: none).
struct HintWay {
    const bc::Node* from = nullptr;
    const bc::Node* to = nullptr;
    explicit operator bool() const { return from && to; }
};

class NotYet {
  public:
    /// The sound of the answers.
    static constexpr const char* kSound = "sounds/not-yet.mp3";
    /// The shortest time between two answers.
    static constexpr double kQuietSeconds = 0.5;
    /// How long a held object stays off its target before the hand shows the way.
    static constexpr double kOffTargetSeconds = 1.5;

    /// Answers on `host` (the screen's layer), with `sound` playing the sound.
    NotYet(bc::Node& host, Music& sound);
    ~NotYet();
    NotYet(const NotYet&) = delete;
    NotYet& operator=(const NotYet&) = delete;

    /// A touch-begin at `point` (design space) that the screen handles next: when no live item of
    /// `items` lies under it and one that is not live does, that one answers.
    void touchBegan(bc::Vec2 point, const Answerables& items);
    /// A touch-begin at `point` that a stage's timed wait refuses: the item under it wiggles.
    void touchDuringWait(bc::Vec2 point, const Answerables& items);
    /// One frame with a finger down: `held` is the held object and its target (empty when nothing
    /// is held); kept off the target long enough, the hand shows the way once a stroke.
    void heldFrame(double dt, const HintWay& held);
    /// Every node an answer moves is back at its rest values at once.
    void settle();

  private:
    class Motion;
    bool mayAnswer();
    void answer(const Answerable& touched, const Answerables& items, bool buttonsSquash);
    Motion& motion();

    bc::Node& host_;
    Music& sound_;
    GhostHand hand_;
    std::weak_ptr<Motion> motion_;
    double lastAnswer_ = -1e9;
    double offTarget_ = 0;
    bool wayShown_ = false;
};
