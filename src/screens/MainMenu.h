// MainMenu: the title screen. Plays the title music and the intro, and offers play (to the activity
// selection), more fun (the more-apps layer), the rate-us panel, the hidden privacy button, the sound
// button and, through the exit popup, the back key. A dragged finger leaves a particle trail.
#pragma once

#include <array>
#include <memory>

#include "common/Music.h"
#include "engine/Layer.h"

namespace bc {
class ParticleSystem;
class Scene;
class Timeline;
}  // namespace bc
class exitMenu;

/// Store key: bool, the title menu has asked for the more-apps feed in this run (reset at start-up).
inline constexpr const char kDDoneKey[] = "dDone";
/// Store key: bool, written false when play is tapped.
inline constexpr const char kFirstLoadKey[] = "firstLoad";
/// Store key: bool, the privacy popup has been closed (the popup writes it, the title polls it).
inline constexpr const char kPrivacyLoadKey[] = "privacyload";

/// The store page the rate panel's "yes" opens.
inline constexpr const char kStorePageAddress[] = "market://details?id=com.plumvale.brightchores";

/// Particle file of the finger trail on the menus.
inline constexpr const char kTrailParticleFile[] = "particles/moveParticle.plist";

class MainMenu : public bc::Layer, public Music {
  public:
    /// A plain scene holding a new title menu.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised title menu; null when initialisation fails.
    static std::shared_ptr<MainMenu> create();

    const char* typeName() const override { return "MainMenu"; }

    /// Waits (polling every 2 s) until the privacy popup reports it closed, then takes taps again.
    void privacyload();
    /// Waits (polling every 2 s) until the more-apps layer reports it closed, then takes taps again.
    void morefunload();

    void onEnter() override;
    void onEntryTransitionFinished() override;
    bool onTouchBegan(const bc::Touch& touch) override;
    void onTouchMoved(const bc::Touch& touch) override;
    void onTouchEnded(const bc::Touch& touch) override;
    void onTouchCancelled(const bc::Touch& touch) override;

  private:
    bool init();
    void waitForClose(const char* key, void (MainMenu::*again)());
    void blockFor(double seconds);

    std::shared_ptr<bc::TouchListener> touchListener_;
    exitMenu* exitPopup_ = nullptr;
    std::array<bc::Node*, 2> butterflies_{};
    bc::Node* root_ = nullptr;
    bc::Node* playButton_ = nullptr;
    bc::Node* moreFunButton_ = nullptr;
    bc::Node* title_ = nullptr;
    std::array<bc::Node*, 2> characters_{};
    std::shared_ptr<bc::Timeline> rootTimeline_;
    std::shared_ptr<bc::Timeline> moreFunTimeline_;
    std::shared_ptr<bc::Timeline> playTimeline_;
    std::shared_ptr<bc::Timeline> titleTimeline_;
    std::array<std::shared_ptr<bc::Timeline>, 2> breathingTimelines_;
    std::array<std::shared_ptr<bc::Timeline>, 2> actingTimelines_;
    bc::Node* ratePanel_ = nullptr;
    std::shared_ptr<bc::Timeline> rateTimeline_;
    bc::Node* rateButton_ = nullptr;
    bc::Node* rateYes_ = nullptr;
    bc::Node* rateNo_ = nullptr;
    bc::Node* privacyButton_ = nullptr;
    std::shared_ptr<bc::ParticleSystem> trail_;

    bool inputBlocked = false;
    bool titleTappable = false;
    bool privacyActive = false;
    bool moreFunActive = false;
    bool playActive = false;
    bool rateYesActive = false;
    bool rateNoActive = false;
};
