/*
 * Resets the stored promotion keys, then runs one timed chain that ends in the title menu.
 * Everything starts from create(): init() calls showLoading(), which creates the timeline and then
 * calls makeLoad() to play it, so makeLoad() cannot be used before showLoading(). The touch lock
 * set in showLoading() is lifted by the last step of that chain.
 */
#include "screens/Splash.h"

#include "common/Platform.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Steps.h"
#include "engine/Timeline.h"
#include "promotion/Promotion.h"
#include "promotion/exitMenu.h"
#include "screens/MainMenu.h"

std::shared_ptr<bc::Scene> Splash::createScene() {
    auto scene = bc::Scene::create();
    if (auto layer = Splash::create()) scene->addChild(layer);
    return scene;
}

std::shared_ptr<Splash> Splash::create() {
    auto layer = std::make_shared<Splash>();
    return layer->init() ? layer : nullptr;
}

bool Splash::init() {
    gameDirector().removeAllTextures();

    bc::KeyValueStore& store = gameStore();
    for (const char* key : {kRulesMetaResponseKey, kRulesExitMetaResponseKey, kExitImagePathKey,
                            kAdImagePathKey, kNewImagePathKey}) {
        store.setString(key, "NULL");
    }
    store.setBool(kLoadingImagesKey, true);
    store.setBool(kDownloadAdImageCompleteKey, false);
    store.setBool(kDownloadExitImageCompleteKey, false);
    store.setBool(kDownloadThumbImageCompleteKey, false);
    store.setBool(kStatusKey, false);

    showLoading();
    return true;
}

void Splash::showLoading() {
    disableSceneTouch();
    auto node = bc::SceneReader::createNode(kLoadingSceneFile);
    loadingTimeline_ = bc::SceneReader::createTimeline(kLoadingSceneFile);
    loadingTimeline_->runOn(node.get());
    loadingNode_ = node.get();
    addChild(node, 20);
    makeLoad();
}

void Splash::makeLoad() {
    bc::runOn(this, bc::steps()
                        .then([this] { loadingTimeline_->play("loadingAni", true); })
                        .wait(3.0)
                        .then([this] { loadingTimeline_->play("Empty", false); })
                        .wait(0.5)
                        .then([this] {
                            enableSceneTouch();
                            // Must come before MainMenu::createScene(), which registers the menu's
                            // own listeners while it builds the layer. Swept afterwards, the title
                            // would not react to touches.
                            gameDirector().events().removeAllEventListeners();
                            runScene(MainMenu::createScene());
                        }));
}
