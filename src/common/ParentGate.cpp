// Sections: the switch and the question stream, asking, building, touches, answers, closing.
#include "common/ParentGate.h"

#include <string>

#include "common/HitTest.h"
#include "common/Platform.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LinkOpener.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"

namespace {

// Above every node of the game, the web view included.
constexpr float kGateGlobalZ = 2000.0f;
// Before every other touch listener, fixed or bound to a node.
constexpr int kGateTouchPriority = -1000000;
// After every other key listener: the title's exit popup closes the gate itself and opens nothing
// (keys are not swallowed), and on screens without one this listener is the only answer.
constexpr int kGateKeyPriority = 1000000;
constexpr int kIdleTimerTag = 0x6A7E;
constexpr const char kKeySound[] = "sounds/selection.mp3";

// Layout in design units: the panel in the middle, the picture on its left, the question and the
// keypad on its right (two rows of five finger-sized keys).
constexpr bc::Vec2 kPanelCentre{480, 320};
constexpr bc::Vec2 kPicturePlace{200, 300};
constexpr bc::Vec2 kClosePlace{872, 572};
constexpr float kQuestionY = 485;
constexpr float kFirstFactorX = 440, kTimesX = 520, kSecondFactorX = 600, kEqualsX = 672;
constexpr float kFirstAnswerX = 746, kSecondAnswerX = 836;
constexpr float kKeyRowsY[2] = {300, 180};
constexpr float kFirstKeyX = 432, kKeyStep = 104;
constexpr float kKeyDigitScale = 0.6f;

bool gIsEnabled = true;
uint64_t gQuestionSeed = kGateRepeatableSeed;

// The questions' own random stream, one per director (so one per run or test): the director's
// source, which picks the praise voices, never sees a draw of the gate's.
struct GateQuestions {
    bc::Random random{gQuestionSeed};
};

bc::Random& questionStream() {
    bc::Director& director = gameDirector();
    if (!director.attached<GateQuestions>()) director.attach(std::make_shared<GateQuestions>());
    return director.attached<GateQuestions>()->random;
}

std::string digitPicture(int digit) {
    return "gate/digit" + std::to_string(digit) + ".png";
}

std::shared_ptr<bc::Sprite> placed(const std::string& picture, bc::Vec2 at, const char* name = nullptr) {
    auto sprite = bc::Sprite::create(picture);
    sprite->setPosition(at);
    if (name) sprite->setName(name);
    return sprite;
}

}  // namespace

// --- the switch ---

bool ParentGate::isEnabled() {
    return gIsEnabled;
}

void ParentGate::setEnabled(bool on) {
    gIsEnabled = on;
}

void ParentGate::seedQuestions(uint64_t seed) {
    gQuestionSeed = seed;
}

// --- asking ---

void ParentGate::ask(bc::Node* owner, std::function<void()> onPassed, std::function<void()> onRefused) {
    if (!isEnabled()) {
        if (onPassed) onPassed();
        return;
    }
    bc::Scene* scene = gameDirector().runningScene();
    // A second link in the same touch (or one asked for while a gate shows) waits for no grown-up:
    // it is simply not opened.
    if (!scene || openOn(scene)) return;
    auto gate = std::make_shared<ParentGate>();
    if (owner) gate->owner_ = owner->weak_from_this();
    gate->onPassed_ = std::move(onPassed);
    gate->onRefused_ = std::move(onRefused);
    gate->build();
    scene->addChild(gate);
    bc::log("parent gate: asked");
}

void ParentGate::askBeforeLink(bc::Node* owner, const std::string& address, std::function<void()> open) {
    if (!bc::isOpenableAddress(address)) {
        if (open) open();
        return;
    }
    ask(owner, std::move(open));
}

ParentGate* ParentGate::openOn(const bc::Node* scene) {
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* gate = dynamic_cast<ParentGate*>(child.get()); gate && !gate->closed_) return gate;
    return nullptr;
}

// --- building ---

ParentGate::ParentGate() = default;

ParentGate::~ParentGate() {
    stopListening();
}

void ParentGate::build() {
    setName(kParentGateName);
    setGlobalZOrder(kGateGlobalZ);

    addChild(placed("gate/dim.png", kPanelCentre));
    auto content = bc::Node::create();
    content_ = content.get();
    addChild(content);
    content_->addChild(placed("gate/panel.png", kPanelCentre));
    content_->addChild(placed("gate/grownup.png", kPicturePlace));

    auto first = placed(digitPicture(kGateSmallestFactor), {kFirstFactorX, kQuestionY}, "gateFactor0");
    auto second = placed(digitPicture(kGateSmallestFactor), {kSecondFactorX, kQuestionY}, "gateFactor1");
    factorDigits_ = {first.get(), second.get()};
    content_->addChild(first);
    content_->addChild(placed("gate/times.png", {kTimesX, kQuestionY}));
    content_->addChild(second);
    content_->addChild(placed("gate/equals.png", {kEqualsX, kQuestionY}));
    const float answerX[2] = {kFirstAnswerX, kSecondAnswerX};
    for (int i = 0; i < 2; ++i) {
        auto slot = placed("gate/slot.png", {answerX[i], kQuestionY});
        auto digit = bc::Sprite::create();
        digit->setName("gateAnswer" + std::to_string(i));
        digit->setPosition(answerX[i], kQuestionY);
        digit->setVisible(false);
        answerDigits_[i] = digit.get();
        content_->addChild(slot);
        content_->addChild(digit);
    }

    // 1 2 3 4 5 over 6 7 8 9 0, as on a phone's number row.
    for (int place = 0; place < 10; ++place) {
        const int digit = (place + 1) % 10;
        const bc::Vec2 at{kFirstKeyX + kKeyStep * static_cast<float>(place % 5), kKeyRowsY[place / 5]};
        auto key = placed("gate/key.png", at, (kGateKeyPrefix + std::to_string(digit)).c_str());
        auto label = bc::Sprite::create(digitPicture(digit));
        label->setPosition(key->contentSize().width / 2, key->contentSize().height / 2 + 2);
        label->setScale(kKeyDigitScale);
        key->addChild(label);
        keys_[digit] = key.get();
        content_->addChild(key);
    }
    auto closeButton = placed("gate/close.png", kClosePlace, kGateCloseName);
    closeButton_ = closeButton.get();
    content_->addChild(closeButton);

    events_ = &gameDirector().events();
    for (auto& finger : fingers_) {
        finger = bc::TouchListener::create();
        finger->swallowTouches = true;
        finger->onBegan = [this](const bc::Touch& touch) { return onGateTouch(touch); };
        events_->addFixedListener(finger, kGateTouchPriority);
    }
    backKey_ = bc::KeyListener::create();
    backKey_->onReleased = [this](bc::KeyCode key) {
        if (key == bc::KeyCode::Back) dismiss();
    };
    events_->addFixedListener(backKey_, kGateKeyPriority);

    newQuestion();
    restartIdleTimer();
}

void ParentGate::newQuestion() {
    bc::Random& random = questionStream();
    const std::array<int, 2> previous = factors_;
    // A wrong answer brings a question different from the one it answered.
    do {
        factors_ = {random.range(kGateSmallestFactor, kGateLargestFactor),
                    random.range(kGateSmallestFactor, kGateLargestFactor)};
    } while (factors_ == previous);
    typed_.clear();
    showQuestion();
}

void ParentGate::showQuestion() {
    for (int i = 0; i < 2; ++i) {
        factorDigits_[i]->setPicture(digitPicture(factors_[i]));
        const bool typed = static_cast<size_t>(i) < typed_.size();
        if (typed) answerDigits_[i]->setPicture(digitPicture(typed_[i] - '0'));
        answerDigits_[i]->setVisible(typed);
    }
}

// --- touches ---

bool ParentGate::onGateTouch(const bc::Touch& touch) {
    if (closed_) return true;
    restartIdleTimer();
    if (hitsBox(closeButton_, touch.location)) {
        playEffect(kKeySound);
        close(false);
        return true;
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (!hitsBox(keys_[digit], touch.location)) continue;
        pressKey(digit);
        break;
    }
    // Claimed wherever it lands: nothing under the gate hears it.
    return true;
}

void ParentGate::pressKey(int digit) {
    bc::Node* key = keys_[digit];
    key->stopAllActions();
    key->setScale(1.0f);
    key->run(bc::act::sequence({bc::act::scaleTo(0.06, 0.88f), bc::act::scaleTo(0.08, 1.0f)}));
    playEffect(kKeySound);

    typed_ += static_cast<char>('0' + digit);
    showQuestion();
    if (typed_.size() < 2) return;
    // Two keys give the answer, checked at once.
    if (std::stoi(typed_) == factors_[0] * factors_[1]) {
        close(true);
    } else {
        wrongAnswer();
    }
}

// --- answers ---

void ParentGate::wrongAnswer() {
    if (++wrongAnswers_ >= kGateWrongAnswersAllowed) {
        close(false);
        return;
    }
    // A short shake, and the next question is already there to answer.
    content_->stopAllActions();
    content_->setPosition(0, 0);
    const float d = 14;
    content_->run(bc::act::sequence({bc::act::moveBy(0.05, {-d, 0}), bc::act::moveBy(0.1, {2 * d, 0}),
                                     bc::act::moveBy(0.1, {-2 * d, 0}), bc::act::moveBy(0.1, {2 * d, 0}),
                                     bc::act::moveBy(0.05, {-d, 0})}));
    newQuestion();
}

void ParentGate::restartIdleTimer() {
    stopActionsByTag(kIdleTimerTag);
    bc::Action* timer = bc::runOn(this, bc::steps().wait(kGateIdleSeconds).then([this] { close(false); }));
    if (timer) timer->setTag(kIdleTimerTag);
}

// --- closing ---

void ParentGate::dismiss() {
    close(false);
}

void ParentGate::close(bool passed) {
    if (closed_) return;
    closed_ = true;
    bc::log(passed ? "parent gate: passed" : "parent gate: closed");
    stopListening();
    // Taken out first: what the caller does next (another screen, another gate) finds it gone.
    auto keepAlive = shared_from_this();
    removeFromParent(true);
    auto owner = owner_.lock();
    if (!owner || !owner->isRunning()) return;
    auto& action = passed ? onPassed_ : onRefused_;
    if (action) action();
}

void ParentGate::onExit() {
    stopListening();
    bc::Layer::onExit();
}

void ParentGate::stopListening() {
    for (auto& finger : fingers_) {
        if (!finger) continue;
        // Fixed listeners are not dropped with their node: without this a gate that is gone would
        // still take every touch. (A dispatcher that went first has unregistered them itself.)
        if (finger->isRegistered() && events_) events_->removeListener(finger.get());
        finger.reset();
    }
    if (backKey_ && backKey_->isRegistered() && events_) events_->removeListener(backKey_.get());
    backKey_.reset();
}
