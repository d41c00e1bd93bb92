// loadAd: the interstitial overlay shown on every entry into the selection screen and the activities,
// while the host loads and then shows an advertisement of kind 2.
#pragma once

#include "common/Music.h"
#include "engine/Types.h"

namespace bc {
class Layer;
class Menu;
class Sprite;
class ProgressTimer;
}  // namespace bc

/// Store key: int, read with default 2; the overlay's timed part runs only for 1 and 2.
inline constexpr const char kUseCaseKey[] = "useCase";
/// Store key: int, written 1 at every overlay start.
inline constexpr const char kLoadKey[] = "load";
/// Store key: int, read with default 1; the ad of kind 2 is shown "show" + 1 seconds after the start.
inline constexpr const char kShowKey[] = "show";
/// Store key: bool, true while the overlay's bar is loading.
inline constexpr const char kIsOnLoadingKey[] = "isOnLoading";
/// Store key: bool, false while the overlay is up, true once it is removed.
inline constexpr const char kBigBannerLoadKey[] = "BigBannerload";

/// Local z-order of the overlay on its host: above the promotion layers and the exit popup.
inline constexpr int kOverlayZOrder = 33;

/// The overlay owner: the second base of the loading screen, the selection screen and the activities.
class loadAd : public Music {
  public:
    /// Keeps the host and the optional menu (disabled while the overlay shows), then shows the overlay.
    void loadInterAd(bc::Layer* host, bc::Menu* menu = nullptr);
    /// Builds the overlay on the host layer and runs its timing.
    void showImage();

  protected:
    ~loadAd() = default;

  private:
    bc::Layer* hostLayer_ = nullptr;  // the screen itself
    bc::Menu* menu_ = nullptr;
    bc::Sprite* background_ = nullptr;  // owned by the scene graph once added
    bc::Sprite* strip_ = nullptr;
    bc::Vec2 barPosition_;
    bc::ProgressTimer* progressBar_ = nullptr;
};
