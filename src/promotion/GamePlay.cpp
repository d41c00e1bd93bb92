/*
 * Runs a panel of app pictures whose touches close it, turn its pages or send a picture's stored
 * link through the grown-ups' gate. `scene()` registers the listener and builds the panel; the
 * build finds the buttons and slots by their names in the scene file, and the touch handler works
 * on those pointers. Paging plays named animations on one timeline, while closing is told to the
 * hosts through the key-value store.
 */
#include "promotion/GamePlay.h"

#include "common/HitTest.h"
#include "common/Music.h"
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

namespace {

// Slots 0 to 7 hand over whatever is stored, an empty link included (the link opener refuses it);
// the last three only a non-empty one.
constexpr int kSlotsThatHandOverEmptyLinks = 8;

}  // namespace

std::shared_ptr<GamePlay> GamePlay::scene(int unusedA, int unusedB) {
    (void)unusedA, (void)unusedB;
    auto layer = std::make_shared<GamePlay>();
    layer->createAllListener();
    layer->initGame();
    return layer;
}

GamePlay::~GamePlay() = default;

void GamePlay::createAllListener() {
    auto listener = bc::MultiTouchListener::create();
    listener->onBegan = [this](const std::vector<bc::Touch>& touches) {
        if (!touches.empty()) onTouchesBegan(touches.front());
    };
    gameDirector().events().addNodeListener(listener, this);
}

void GamePlay::initGame() {
    Promotion::instance()->callforMoreApps();
    bc::KeyValueStore& store = gameStore();
    store.setBool(kHideTestBannerKey, true);
    Root::getInstance()->hideAds(kPromotionAdKind);
    bc::log("1");
    bc::log("2");

    moreRoot = addCentredSceneFile(*this, kMoreAppsSceneFile, 3.0f);
    bc::log("3");

    moreTimeline = pausedTimeline(kMoreAppsSceneFile, moreRoot);
    moreTimeline->play("showScreen", false);
    bc::log("8");

    crossButton = bc::sceneChild(moreRoot, "crossbtn");
    nextButton = bc::sceneChild(moreRoot, "nextbtn");
    backButton = bc::sceneChild(moreRoot, "backbtn");
    // `appSlots` has room for 11 sprites, so the count must not exceed 11. A child that is not a
    // sprite gives a null slot, which showDownloadedPicture skips.
    for (int i = 0; i < kMoreAppPictureCount; ++i)
        appSlots[i] = dynamic_cast<bc::Sprite*>(bc::sceneChild(moreRoot, "exitAd_" + std::to_string(i)));

    // Read once and kept for the layer's life: if the first picture arrives after this, the slots
    // keep their placeholders and ignore taps until a new panel is built.
    picturesReady = store.getBool(kDownloadMoreAppsKey, false);
    bc::log("check 99 : %d", picturesReady ? 1 : 0);
    // The slot number passed as `order` spreads the decoding out: slot 0 has no added wait, slot 3
    // waits three animation intervals.
    if (picturesReady) {
        bc::log("10");
        bc::log("check 12");
        // The flag is set by the first picture that arrives: each slot whose own picture is not there
        // (or does not decode) keeps the scene file's picture.
        for (int i = 0; i < kMoreAppPictureCount; ++i)
            showDownloadedPicture(appSlots[i], store.getString(morePathKey(i), ""), i);
    }
    bc::log("13");
}

void GamePlay::onTouchesBegan(const bc::Touch& touch) {
    if (!moreRoot) return;
    bc::log("check internet : %d", picturesReady ? 1 : 0);

    if (hitsShownBox(crossButton, touch.location)) {
        bc::log("cT 1");
        closed = true;
        gameStore().setBool(kMoreAppClickKey, true);
        bc::log("cT 2");
        Root::getInstance()->loadAds(kPromotionAdKind);
        Root::getInstance()->showAds(kPromotionAdKind);
        gameStore().setBool(kHideTestBannerKey, false);
        bc::log("cT 3");
        // The wait runs on this layer, so a host that destroyed the layer within the half second
        // would never see the key set here.
        bc::runOn(this, bc::steps().wait(0.5).then([] { gameStore().setBool(kTouchStateKey, true); }));
        bc::log("cT 4");
        moreTimeline->play("Empty", false);
        bc::log("cT 5");
    }
    if (hitsShownBox(nextButton, touch.location)) {
        bc::log("NB 1");
        bc::log("NB 2");
        // No page number is kept: the page is whatever the timeline played last, and "showScreen"
        // serves both as the opening and as the way back.
        moreTimeline->play("nextScreen", false);
        bc::log("NB 3");
        bc::log("NB 4");
    }
    if (hitsShownBox(backButton, touch.location)) {
        bc::log("BB 1");
        bc::log("BB 2");
        moreTimeline->play("showScreen", false);
        bc::log("BB 3");
        bc::log("BB 4");
    }
    for (int i = 0; i < kMoreAppPictureCount; ++i) {
        if (!picturesReady || !hitsShownBox(appSlots[i], touch.location)) continue;
        const std::string link = gameStore().getString(moreLinkKey(i), "");
        // With an empty link, slot 7 still reaches askBeforeLink, which skips the question and
        // leaves the refusal to the link opener; slot 8 stops here.
        if (i < kSlotsThatHandOverEmptyLinks || !link.empty())
            ParentGate::askBeforeLink(this, link, [link] { gameLinks().openUrl(link); });
    }
}
