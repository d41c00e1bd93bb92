// ParentGate: a grown-ups' check in front of everything that leaves the game (store pages, the
// feeds' links, the privacy page).
//
// The gate is a layer over the whole running scene that swallows every touch: it asks for the
// product of two factors from 4 to 9 on a keypad of ten digit keys, which a grown-up answers and a
// pre-reader does not. A right answer closes it and lets the link go out; three wrong answers, the
// close button, the back key or 30 s without a touch close it and nothing goes out. The questions
// come from a random stream of the gate's own, so every other random pick of a run is unchanged.
//
// The gate is on unless the player switched it off (`--parental-gate off`, or `parental-gate=off`
// in the web page's address); off, the caller's action runs at once, as if there were no gate.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/Music.h"
#include "engine/Layer.h"

namespace bc {
class EventDispatcher;
class KeyListener;
class Sprite;
class TouchListener;
}  // namespace bc

/// Node names of the gate, for driving it from outside.
inline constexpr const char kParentGateName[] = "parentGate";
inline constexpr const char kGateKeyPrefix[] = "gateKey";  // "gateKey0" ... "gateKey9"
inline constexpr const char kGateCloseName[] = "gateClose";

/// Wrong answers after which the gate closes.
inline constexpr int kGateWrongAnswersAllowed = 3;
/// Seconds without a touch after which the gate closes.
inline constexpr double kGateIdleSeconds = 30.0;
/// Smallest and largest factor of a question.
inline constexpr int kGateSmallestFactor = 4;
inline constexpr int kGateLargestFactor = 9;
/// Seed of the questions unless seedQuestions() gave another: runs that must repeat exactly use it.
inline constexpr uint64_t kGateRepeatableSeed = 0x9A7E5EEDull;

class ParentGate : public bc::Layer, public Music {
  public:
    /// True unless the gate was switched off for this process (on by default).
    static bool isEnabled();
    /// Switches the gate on or off for every screen of this process.
    static void setEnabled(bool on);
    /// Seeds the questions of every run that starts after the call. The default seed makes headless
    /// runs and tests repeat exactly; a run a child plays takes a fresh one, so the first question of
    /// a launch is not always the same (a child who once saw the answer would know it).
    static void seedQuestions(uint64_t seed);

    /// Puts a gate over the running scene: `onPassed` runs once a grown-up has answered, `onRefused`
    /// (may be empty) when the gate closed otherwise. With the gate off, `onPassed` runs now. Neither
    /// runs once `owner` has left the scene. Nothing happens while another gate is open.
    static void ask(bc::Node* owner, std::function<void()> onPassed, std::function<void()> onRefused = {});
    /// ask() for handing `address` out: an address the link opener refuses anyway (empty, or not a web
    /// or store address) needs no grown-up, and `open` runs at once, to be refused as before.
    static void askBeforeLink(bc::Node* owner, const std::string& address, std::function<void()> open);

    /// The gate open over `scene`, or null.
    static ParentGate* openOn(const bc::Node* scene);

    /// Use ask(); public for std::make_shared.
    ParentGate();
    ~ParentGate() override;
    const char* typeName() const override { return "ParentGate"; }

    /// Closes the gate without letting anything out (the back key does this).
    void dismiss();

    /// The factors of the question shown now.
    int firstFactor() const { return factors_[0]; }
    int secondFactor() const { return factors_[1]; }

    void onExit() override;

  private:
    void build();
    void newQuestion();
    void showQuestion();
    bool onGateTouch(const bc::Touch& touch);
    void pressKey(int digit);
    void wrongAnswer();
    void restartIdleTimer();
    void close(bool passed);
    void stopListening();

    std::weak_ptr<bc::Node> owner_;
    std::function<void()> onPassed_;
    std::function<void()> onRefused_;
    bool closed_ = false;

    std::array<int, 2> factors_{};
    std::string typed_;
    int wrongAnswers_ = 0;

    bc::Node* content_ = nullptr;  // the panel and everything on it; shaken on a wrong answer
    std::array<bc::Sprite*, 2> factorDigits_{};
    std::array<bc::Sprite*, 2> answerDigits_{};
    std::array<bc::Node*, 10> keys_{};
    bc::Node* closeButton_ = nullptr;
    // One listener per finger: a one-at-a-time listener holds one touch, and a second finger must
    // not slip under the gate either.
    std::array<std::shared_ptr<bc::TouchListener>, 10> fingers_{};
    // The back key closes the gate on every screen, not only on the title, whose exit popup has one.
    std::shared_ptr<bc::KeyListener> backKey_;
    bc::EventDispatcher* events_ = nullptr;
};
