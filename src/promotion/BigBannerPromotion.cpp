/*
 * Lays one promotion banner over a host screen and turns a touch into closing it or opening its
 * link. `scene()` registers the listener, then builds the layer, which reads the picture flag
 * once; later touches are tested against the close button and the picture. The close reaches the
 * rest of the game through the key-value store, not through a call.
 */
#include "promotion/BigBannerPromotion.h"

#include "common/HitTest.h"
#include "common/ParentGate.h"
#include "common/PausedTimeline.h"
#include "common/Platform.h"
#include "common/Root.h"
#include "engine/Log.h"
#include "engine/SceneReader.h"
#include "engine/Sprite.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"
#include "promotion/CentredSceneFile.h"
#include "promotion/DownloadedPicture.h"
#include "promotion/Promotion.h"
#include "promotion/exitMenu.h"

std::shared_ptr<BigBannerPromotion> BigBannerPromotion::scene(int unusedA, int unusedB) {
    (void)unusedA, (void)unusedB;
    auto layer = std::make_shared<BigBannerPromotion>();
    layer->createAllListener();
    layer->initGame();
    return layer;
}

BigBannerPromotion::~BigBannerPromotion() = default;

void BigBannerPromotion::createAllListener() {
    auto listener = bc::MultiTouchListener::create();
    listener->onBegan = [this](const std::vector<bc::Touch>& touches) {
        // Fingers that land together arrive as one batch, and only the first of them counts.
        if (!touches.empty()) onTouchesBegan(touches.front());
    };
    gameDirector().events().addNodeListener(listener, this);
}

void BigBannerPromotion::initGame() {
    Root::getInstance()->hideAds(kPromotionAdKind);
    Promotion::instance()->callForLinks();
    bc::KeyValueStore& store = gameStore();
    // Cleared at every build: the close of an earlier banner left it true, and a polling host
    // would take the new banner for closed already.
    store.setBool(kBigBannerCrossKey, false);

    bannerRoot = addCentredSceneFile(*this, kBigBannerSceneFile, 3.0f);
    bannerTimeline = pausedTimeline(kBigBannerSceneFile, bannerRoot);
    bannerTimeline->play("ShowAdd", false);

    bannerCross = bc::sceneChild(bannerRoot, "cross");
    // Y grows upwards, so subtracting lowers the button: one placed at y 500 ends up at 410.
    if (bannerCross) bannerCross->setPositionY(bannerCross->position().y - kBannerCrossDrop);
    bannerPicture = dynamic_cast<bc::Sprite*>(bc::sceneChild(bannerRoot, "white"));

    bannerReady = store.getBool(kDownloadBigBannerKey, false);
    // The flag is set by the first of the two banner pictures that arrives: without its own
    // landscape picture the banner keeps the scene file's.
    if (bannerReady) showDownloadedPicture(bannerPicture, store.getString(kBannerLandscapePathKey, ""));
    bc::log("13");
}

void BigBannerPromotion::onTouchesBegan(const bc::Touch& touch) {
    if (!bannerRoot) return;
    playEffect(kBannerClickSound, false);
    bc::log("Big 1");

    if (hitsShownBox(bannerCross, touch.location)) {
        closed = true;
        gameStore().setBool(kBigBannerCrossKey, true);
        // Comes true half a second after kBigBannerCrossKey, so a host sees the close before the
        // input is given back.
        bc::runOn(this, bc::steps().wait(0.5).then([] { gameStore().setBool(kTouchStateKey, true); }));
        bannerTimeline->play("Empty", false);
        Root::getInstance()->loadAds(kPromotionAdKind);
        Root::getInstance()->showAds(kPromotionAdKind);
    }
    if (hitsShownBox(bannerPicture, touch.location)) {
        bc::log("Big 2");
        // The exit popup can be up together with the banner, and a tap meant for it must not open
        // the link.
        const bool exitShowing = gameStore().getBool(kExitVisibleKey, false);
        bc::log("Big 3");
        if (!exitShowing) {
            bc::log("Big 4");
            // Still the value read at build: a picture that arrives later does not make this
            // banner tappable.
            if (bannerReady) {
                bc::log("Big 5");
                const std::string link = gameStore().getString(kBannerLinkKey, "");
                if (!link.empty()) {
                    // The link is captured by value because the gate may run the lambda long after
                    // this handler has returned.
                    ParentGate::askBeforeLink(this, link, [link] {
                        bc::log("Big 6");
                        gameLinks().openUrl(link);
                        bc::log("Big 7");
                        bc::log("Big 9");
                    });
                }
            }
            bc::log("Big 10");
        }
        bc::log("Big 11");
    }
}
