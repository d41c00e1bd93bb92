/*
 * Connects the game to the engine's application life cycle. The runner gets the object from make()
 * as a plain bc::Application and drives it through the overridden callbacks. onLaunched() prepares
 * the shared director, file search and store in a fixed order before the first scene runs, and the
 * two background callbacks then pause and resume that same director.
 */
#include "app/BrightChoresApp.h"

#include "common/Platform.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "promotion/Promotion.h"
#include "promotion/exitMenu.h"
#include "screens/MainMenu.h"
#include "screens/Splash.h"

const bc::Size BrightChoresApp::designSize{960.0f, 640.0f};

std::unique_ptr<bc::Application> BrightChoresApp::make() {
    bc::log("main: starting the native side");
    // The engine base is private, so the conversion happens here, inside the class.
    return std::unique_ptr<bc::Application>(new BrightChoresApp());
}

bc::SurfaceAttributes BrightChoresApp::surfaceAttributes() const {
    bc::SurfaceAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.multisampling = 0;
    return attributes;
}

std::string BrightChoresApp::requiredResource() const {
    return kLoadingSceneFile;
}

bool BrightChoresApp::onLaunched() {
    bc::Director& director = gameDirector();
    // A view that already exists is kept; a second one is not created.
    if (!director.hasView()) director.createView(kViewName);
    director.setDisplayStats(false);
    // The interval is in seconds per frame, so 1/30 gives 30 frames a second.
    director.setAnimationInterval(1.0 / 30.0);
    director.setDesignResolution(designSize.width, designSize.height);
    // Added before the loading screen is built, so its files can be found in these folders.
    for (const char* folder : kSearchFolders) gameFiles().addSearchPath(folder);

    // Built now, so what the loading screen writes to the store comes before the resets below.
    auto scene = Splash::createScene();

    bc::KeyValueStore& store = gameStore();
    // All four flags are cleared before the promotion calls below, so anything those calls set is
    // not wiped.
    store.setBool(kDownloadBigBannerKey, false);
    store.setBool(kDownloadMoreAppsKey, false);
    store.setBool(kDDoneKey, false);
    store.setBool(kExitVisibleKey, false);

    Promotion::instance()->callforMoreApps();
    Promotion::instance()->callForLinks();

    director.runWithScene(scene);
    return true;
}

void BrightChoresApp::onEnterBackground() {
    gameDirector().pause();
}

void BrightChoresApp::onEnterForeground() {
    gameDirector().resume();
}
