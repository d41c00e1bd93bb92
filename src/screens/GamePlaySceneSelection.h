// GamePlaySceneSelection: the screen on which the child picks one of the four activities.
//
// Every entry shows the interstitial overlay and the big banner; the four boards take taps 0.5 s
// after the entry transition, once the banner has been closed. Home leads back to the title.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "activities/NotYet.h"
#include "common/loadAd.h"
#include "engine/Layer.h"

namespace bc {
class ParticleSystem;
class Scene;
class Sprite;
class Timeline;
}  // namespace bc

class GamePlaySceneSelection : public bc::Layer, public loadAd {
  public:
    /// A plain scene holding a new selection screen.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised selection screen; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneSelection> create();

    const char* typeName() const override { return "GamePlaySceneSelection"; }

    /// Blocks taps and polls every 2 s until the big banner has been closed.
    void loadBigBanner();
    /// Polls every 2 s until the more-apps layer has been closed, then takes taps again.
    void moreappCheck();

    void onEnter() override;
    void onEntryTransitionFinished() override;
    bool onTouchBegan(const bc::Touch& touch) override;
    void onTouchMoved(const bc::Touch& touch) override;
    void onTouchEnded(const bc::Touch& touch) override;
    void onTouchCancelled(const bc::Touch& touch) override;

    /// Number of activity boards.
    static constexpr int kBoardCount = 4;

  private:
    bool init();
    // The scene is made only after the listeners are gone: removing them would take its own too.
    void leaveFor(const std::function<std::shared_ptr<bc::Scene>()>& createScene);
    /// The boards, for the answer to a tap on one that does not open yet.
    Answerables boardAnswerables() const;

    std::shared_ptr<bc::TouchListener> touchListener_;
    bc::Node* root_ = nullptr;
    std::shared_ptr<bc::Timeline> firstTimeline_;
    std::shared_ptr<bc::Timeline> secondTimeline_;
    bc::Node* promotionButton_ = nullptr;
    std::array<bc::Node*, 2> butterflies_{};
    std::array<bc::Node*, kBoardCount> boards_{};
    bc::Sprite* homeButton_ = nullptr;
    std::shared_ptr<bc::ParticleSystem> trail_;
    std::array<bool, kBoardCount> boardEnabled_{};
    bool touchBlocked = false;
    std::unique_ptr<NotYet> notYet_;
};
