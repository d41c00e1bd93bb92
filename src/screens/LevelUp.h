// LevelUp: the popup that ends an activity. After its reward animation the child can go home (to
// the activity selection), replay the activity or go on to the next one.
#pragma once

#include <array>
#include <memory>

#include "common/Music.h"
#include "engine/Layer.h"
#include "screens/ActivityScenes.h"

namespace bc {
class Menu;
class ParticleSystem;
class Timeline;
}  // namespace bc

class LevelUp : public bc::Layer, public Music {
  public:
    /// A new popup for the activity `sceneNumber` on `host`; `menu`, when given, is disabled and
    /// hidden while the popup shows. Null when initialisation fails.
    static std::shared_ptr<LevelUp> createLevelUp(bc::Menu* menu, bc::Layer* host, unsigned sceneNumber);
    /// Same as createLevelUp.
    static std::shared_ptr<LevelUp> create(bc::Menu* menu, bc::Layer* host, unsigned sceneNumber);
    ~LevelUp() override = default;

    const char* typeName() const override { return "LevelUp"; }

    /// Plays the reward animation; taps work once it is over (1.48 s).
    void showLevel();
    /// The last activity's look: the second text instead of the first, no next button.
    void returncapture();
    /// Switches to a new scene of activity `sceneNumber` (1 to 4); any other number does nothing.
    void runSceneNumber(unsigned sceneNumber);

    void onEntryTransitionFinished() override;
    bool onTouchBegan(const bc::Touch& touch) override;

    /// Initialisation with the optional menu, the host layer and the scene number.
    virtual bool init(bc::Menu* menu, bc::Layer* host, unsigned sceneNumber);

  private:
    std::shared_ptr<bc::TouchListener> touchListener_;
    bc::Layer* host_ = nullptr;
    bc::Node* replay_ = nullptr;
    bc::Node* home_ = nullptr;
    bc::Node* next_ = nullptr;
    bc::Node* popupText_ = nullptr;
    unsigned sceneNumber_ = 0;
    bc::Node* root_ = nullptr;
    std::shared_ptr<bc::Timeline> timeline_;
    std::array<bc::ParticleSystem*, 2> hearts_{};
    bc::ParticleSystem* star_ = nullptr;
    bool touchEnabled_ = false;
};
