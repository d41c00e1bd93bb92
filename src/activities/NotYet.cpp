// Sections: the motion (squash, wiggle, pulse around a rest value), the answers, the way shown.
#include "activities/NotYet.h"

#include <cmath>

#include "activities/StageDrag.h"
#include "common/Music.h"
#include "engine/Director.h"

namespace {

constexpr double kSquashSeconds = 0.3;
constexpr float kSquashDepth = 0.15f;
constexpr double kWiggleSeconds = 0.25;
constexpr float kWiggleDegrees = 10;
constexpr double kPulseSeconds = 0.35;
constexpr float kPulseGrowth = 0.2f;
constexpr float kTwoPi = 6.2831853f;
// Over every stage node, so the motion node is never what a stage finds first.
constexpr int kMotionZ = 19;

bool seen(const bc::Node* node) {
    return node && node->isVisibleInTree() && node->displayedOpacity() > 0 && node->scaleX() != 0 &&
           node->scaleY() != 0;
}

}  // namespace

// --- the motion ---

// Steps each moved node around its rest value, one frame at a time, and puts it back at the end. It
// lives on the host only while something moves.
class NotYet::Motion : public bc::Node {
  public:
    enum class Move { Squash, Wiggle, Pulse };

    Motion() { scheduleUpdate(); }
    const char* typeName() const override { return "NotYetMotion"; }

    void start(bc::Node* node, Move move) {
        if (!node) return;
        for (auto it = tracks_.begin(); it != tracks_.end(); ++it)
            if (it->node.lock().get() == node) {
                finish(*it);
                tracks_.erase(it);
                break;
            }
        const Pair rest = read(*node, move);
        tracks_.push_back({node->weak_from_this(), move, 0.0, rest, rest});
    }

    void settleAll() {
        for (Track& t : tracks_) finish(t);
        tracks_.clear();
        removeFromParent();
    }

    void update(float dt) override {
        for (auto it = tracks_.begin(); it != tracks_.end();) {
            it->elapsed += dt;
            if (it->elapsed >= seconds(it->move)) {
                finish(*it);
                it = tracks_.erase(it);
            } else {
                step(*it);
                ++it;
            }
        }
        if (tracks_.empty()) removeFromParent();
    }

  private:
    struct Pair {
        float a = 0, b = 0;
        bool operator==(const Pair&) const = default;
    };
    struct Track {
        std::weak_ptr<bc::Node> node;
        Move move;
        double elapsed = 0;
        Pair rest;  ///< what the stage gave the node
        Pair set;   ///< what the motion gave it last
    };

    static double seconds(Move move) {
        return move == Move::Squash ? kSquashSeconds : move == Move::Wiggle ? kWiggleSeconds : kPulseSeconds;
    }
    static Pair read(const bc::Node& node, Move move) {
        if (move == Move::Wiggle) return {node.rotation(), 0};
        return {node.scaleX(), node.scaleY()};
    }
    static void write(bc::Node& node, Move move, Pair value) {
        if (move == Move::Wiggle)
            node.setRotation(value.a);
        else
            node.setScale(value.a, value.b);
    }

    static void step(Track& t) {
        auto node = t.node.lock();
        if (!node) return;
        // A value set by someone else since the last frame is the stage's: it becomes the rest value.
        if (const Pair now = read(*node, t.move); !(now == t.set)) t.rest = now;
        const float u = static_cast<float>(t.elapsed / seconds(t.move));
        const float swing = std::sin(kTwoPi * 2 * u) * (1 - u);
        Pair next = t.rest;
        switch (t.move) {
            case Move::Squash:
                next = {t.rest.a * (1 + kSquashDepth * swing), t.rest.b * (1 - kSquashDepth * swing)};
                break;
            case Move::Wiggle:
                next.a = t.rest.a + kWiggleDegrees * swing;
                break;
            case Move::Pulse: {
                const float grow = 1 + kPulseGrowth * std::sin(kTwoPi / 2 * u);
                next = {t.rest.a * grow, t.rest.b * grow};
                break;
            }
        }
        write(*node, t.move, next);
        t.set = next;
    }

    // Back to the rest value, unless a stage has set one of its own since the last frame.
    static void finish(Track& t) {
        auto node = t.node.lock();
        if (node && read(*node, t.move) == t.set) write(*node, t.move, t.rest);
    }

    std::vector<Track> tracks_;
};

// --- the answers ---

NotYet::NotYet(bc::Node& host, Music& sound) : host_(host), sound_(sound), hand_(host) {}

NotYet::~NotYet() = default;

NotYet::Motion& NotYet::motion() {
    auto m = motion_.lock();
    if (!m || !m->parent()) {
        m = std::make_shared<Motion>();
        m->setName("notYet");
        host_.addChild(m, kMotionZ);
        motion_ = m;
    }
    return *m;
}

void NotYet::settle() {
    if (auto m = motion_.lock()) m->settleAll();
    motion_.reset();
}

bool NotYet::mayAnswer() {
    const double now = bc::Director::current()->time();
    if (now - lastAnswer_ < kQuietSeconds) return false;
    lastAnswer_ = now;
    return true;
}

void NotYet::touchBegan(bc::Vec2 point, const Answerables& items) {
    settle();
    offTarget_ = 0;
    wayShown_ = false;
    const Answerable* touched = nullptr;
    for (const Answerable& item : items) {
        if (!seen(item.node) || !boxContains(item.node, point)) continue;
        if (item.live) return;  // the screen takes this touch
        if (!touched) touched = &item;
    }
    if (touched && mayAnswer()) answer(*touched, items, true);
}

void NotYet::touchDuringWait(bc::Vec2 point, const Answerables& items) {
    settle();
    for (const Answerable& item : items)
        if (seen(item.node) && boxContains(item.node, point)) {
            if (mayAnswer()) answer(item, items, false);
            return;
        }
}

void NotYet::answer(const Answerable& touched, const Answerables& items, bool buttonsSquash) {
    const bool squash = buttonsSquash && touched.kind == Answerable::Kind::Button;
    motion().start(touched.node, squash ? Motion::Move::Squash : Motion::Move::Wiggle);

    const Answerable* right = nullptr;
    for (const Answerable& item : items) {
        if (!item.live || item.node == touched.node || !seen(item.node)) continue;
        if (item.group == touched.group) {
            right = &item;
            break;
        }
        if (!right) right = &item;
    }
    if (right) motion().start(right->node, Motion::Move::Pulse);
    sound_.playEffect(kSound);
}

// --- the way shown ---

void NotYet::heldFrame(double dt, const HintWay& held) {
    if (!held || boxesMeet(held.from, held.to)) {
        offTarget_ = 0;
        return;
    }
    offTarget_ += dt;
    if (wayShown_ || offTarget_ < kOffTargetSeconds || !mayAnswer()) return;
    wayShown_ = true;
    hand_.show(held.from, held.to);
}
