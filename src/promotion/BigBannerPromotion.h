// BigBannerPromotion: the full-screen banner of one of the maker's other apps, laid over the selection
// screen and each activity on every entry. Tapping the picture opens the app's store link; the close
// button hides the banner, shows an ad and gives the input back to the host.
#pragma once

#include <memory>

#include "common/Music.h"
#include "engine/Layer.h"

namespace bc {
class Sprite;
class Timeline;
struct Touch;
}  // namespace bc

/// Store key: bool, false while a banner is up, true once its close button was tapped; hosts poll it.
inline constexpr const char kBigBannerCrossKey[] = "BigBannerCross";
/// Scene file of the banner.
inline constexpr const char kBigBannerSceneFile[] = "promotion/BigBannerland.csb";
/// Click sound of every touch that reaches the banner.
inline constexpr const char kBannerClickSound[] = "sounds/selection.mp3";
/// How far below its place in the scene file the close button sits.
inline constexpr float kBannerCrossDrop = 90.0f;

class BigBannerPromotion : public bc::Layer, public Music {
  public:
    /// A new banner (a layer, not a scene); the two integers are not used.
    static std::shared_ptr<BigBannerPromotion> scene(int unusedA, int unusedB);
    ~BigBannerPromotion() override;
    const char* typeName() const override { return "BigBannerPromotion"; }

    /// Registers the all-at-once touch listener of the banner.
    void createAllListener();
    /// Requests the feed if needed, builds the banner and shows the downloaded picture when ready.
    void initGame();
    /// True from building until its close button is pressed: the banner covers the screen.
    bool isShown() const { return !closed; }

  private:
    void onTouchesBegan(const bc::Touch& touch);

    bc::Node* bannerRoot = nullptr;
    std::shared_ptr<bc::Timeline> bannerTimeline;
    bc::Node* bannerCross = nullptr;
    bc::Sprite* bannerPicture = nullptr;
    bool bannerReady = false;
    bool closed = false;
};
