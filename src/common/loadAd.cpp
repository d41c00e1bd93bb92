/*
 * Covers a host layer with a loading picture while an interstitial ad is requested and later
 * shown. loadInterAd keeps the host and menu, then showImage builds the nodes and starts two
 * independent chains: one on the bar, which ends by removing the overlay, and one on the host,
 * which shows the ad. Store flags set on the way in are flipped as the first chain finishes.
 */
#include "common/loadAd.h"

#include "common/Platform.h"
#include "common/Root.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"

namespace {
constexpr const char kBackgroundPicture[] = "promotion/Adloading/bg.png";
constexpr const char kStripPicture[] = "promotion/Adloading/strip.png";
constexpr const char kBarPicture[] = "promotion/Adloading/bar.png";
}  // namespace

void loadAd::loadInterAd(bc::Layer* host, bc::Menu* menu) {
    hostLayer_ = host;
    menu_ = menu;
    showImage();
}

void loadAd::showImage() {
    if (!hostLayer_) return;
    bc::KeyValueStore& store = gameStore();

    auto background = bc::Sprite::create(kBackgroundPicture);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    hostLayer_->addChild(background, kOverlayZOrder);
    background_ = background.get();

    store.setBool(kBigBannerLoadKey, false);
    // The menu stays disabled until the last step of the bar's chain enables it again.
    if (menu_) menu_->setEnabled(false);
    Root::getInstance()->loadAds(kInterstitialAdKind);

    const bc::Size visible = gameDirector().visibleSize();
    // The bar's centre lies at 16% of the visible height: for a height of 640 that is 320 - 217.6
    // = 102.4.
    barPosition_ = {visible.width * 0.5f, visible.height * 0.5f - visible.height * 34.0f / 100.0f};

    store.setBool(kIsOnLoadingKey, true);
    hostLayer_->setScaleY(1.0f);

    auto strip = bc::Sprite::create(kStripPicture);
    strip->setPosition(barPosition_);
    background_->addChild(strip, 3);
    strip_ = strip.get();

    auto bar = bc::ProgressTimer::create(bc::Sprite::create(kBarPicture));
    bar->setPosition(barPosition_);
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({0, 0.5f});
    bar->setPercentage(0);
    background_->addChild(bar, 5);
    progressBar_ = bar.get();

    const int useCase = store.getInt(kUseCaseKey, 2);
    store.setInt(kLoadKey, 1);
    const int show = store.getInt(kShowKey, 1);
    // A missing key reads as 2, so both chains run by default.
    if (useCase != 1 && useCase != 2) return;  // the overlay stays, its bar empty

    // Both chains run on nodes of the host's tree (the host is the screen that owns this object), so
    // they die with its scene and never outlive `this`.
    bc::runOn(progressBar_, bc::steps()
                                .wait(1.0)
                                .run(bc::act::progressFromTo(1.0, 0, 100))
                                .then([] {
                                    gameStore().setBool(kIsOnLoadingKey, false);
                                    bc::log("i am back form hell");
                                })
                                .wait(0.2)
                                .then([this] {
                                    // The strip and the bar are children of the background and
                                    // leave with it, so all three pointers are cleared together.
                                    hostLayer_->removeChild(background_, true);
                                    background_ = nullptr, strip_ = nullptr, progressBar_ = nullptr;
                                    if (menu_) menu_->setEnabled(true);
                                    gameStore().setBool(kBigBannerLoadKey, true);
                                }));
    // With the default of 1 the ad comes at 2.0 seconds, just before the overlay goes at about
    // 2.2. A value of 3 gives 4.0 seconds, when the bar no longer exists, so this chain has to run
    // on the host.
    bc::runOn(hostLayer_,
              bc::steps().wait(show + 1.0).then([] { Root::getInstance()->showAds(kInterstitialAdKind); }));
}
