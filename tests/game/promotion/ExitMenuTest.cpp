// The exit popup on a host screen: back key, the "no" and "yes" buttons, and the input lock.
#include <gtest/gtest.h>
#include <unistd.h>

#include "../../../engine/platform/sdl2/video/EventTranslator.h"
#include "PromotionTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Process.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "promotion/exitMenu.h"

namespace {

class ExitPopup : public promotest::PromotionTest {
  protected:
    /// A host screen with its popup at global z 10 and local z 30, as the title and activities add it.
    exitMenu* build() {
        auto scene = bc::Scene::create();
        host = bc::Layer::create();
        scene->addChild(host);
        h.runScene(scene);
        auto created = exitMenu::createExitMenu(nullptr, host.get());
        popup = created.get();
        created->setGlobalZOrder(10.0f);
        host->addChild(created, 30);
        h.step(1);
        return popup;
    }
    bool dimmed() { return h.find("black") && h.find("black")->isVisibleInTree(); }
    bool touchState() { return kv().getBool("touchState", true); }
    bool exitVisible() { return kv().getBool("exitVisible", false); }
    float panelY() {
        bc::Node* text = h.find("text");
        return text ? text->position().y : -1;
    }

    std::shared_ptr<bc::Layer> host;
    exitMenu* popup = nullptr;
};

TEST_F(ExitPopup, BuildingItOpensTheInputLockAndKeepsThePanelOutOfReach) {
    kv().setBool("touchState", false);
    build();
    EXPECT_TRUE(touchState());
    EXPECT_FALSE(popup->isShown());
    EXPECT_FALSE(dimmed());
    EXPECT_GT(panelY(), 640);
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
}

TEST_F(ExitPopup, BackKeyTwiceOpensAndCloses) {
    build();
    host->setScaleY(0.8f);
    h.pressBack();
    EXPECT_TRUE(popup->isShown());
    EXPECT_FALSE(touchState());
    EXPECT_TRUE(exitVisible());
    EXPECT_TRUE(dimmed());
    EXPECT_EQ(host->scaleY(), 1.0f);
    h.advance(1.0);
    EXPECT_FLOAT_EQ(panelY(), 320);  // "exitIn" brought the panel in

    h.pressBack();
    EXPECT_FALSE(popup->isShown());
    EXPECT_FALSE(exitVisible());
    EXPECT_FALSE(dimmed());
    h.advance(1.0);
    EXPECT_GT(panelY(), 640);  // "exitOut" took it away
    EXPECT_FALSE(touchState());
    h.advance(0.4);  // 1.4 s after closing
    EXPECT_FALSE(touchState());
    h.advance(0.2);
    EXPECT_TRUE(touchState());
}

TEST_F(ExitPopup, EscapeBackspaceAndTheDeviceBackKeyAllToggleIt) {
    build();
    bc::EventTranslator translator;
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        const auto translated = translator.translate(event, {960, 640});
        const bool isBack = translated && translated->kind == bc::WindowEvent::Kind::Back;
        EXPECT_EQ(isBack, key != SDLK_a) << SDL_GetKeyName(key);
        const bool wasShown = popup->isShown();
        if (isBack) h.pressBack();
        EXPECT_EQ(popup->isShown(), isBack ? !wasShown : wasShown) << SDL_GetKeyName(key);
    }
}

TEST_F(ExitPopup, NoClosesLikeTheBackKeyButClearsExitVisibleOnlyAfterATenth) {
    build();
    h.pressBack();
    h.advance(1.0);
    const bc::Vec2 noAt = h.centreOf(h.find("no"));
    ASSERT_TRUE(h.tapNode("no"));
    EXPECT_FALSE(popup->isShown());
    EXPECT_FALSE(dimmed());
    EXPECT_TRUE(exitVisible());
    h.advance(0.1);
    EXPECT_FALSE(exitVisible());
    h.advance(1.3);
    EXPECT_FALSE(touchState());
    h.advance(0.2);
    EXPECT_TRUE(touchState());
    // Closed, the panel is out of reach: a tap where "no" was does nothing more.
    h.advance(1.0);
    kv().setBool("touchState", false);
    h.tap(noAt);
    h.advance(2.0);
    EXPECT_FALSE(touchState());
}

// The real process ending with status 0 is ExitProcessTest.cpp's: it runs the executable. (A forked copy
// of this test process would inherit the network workers' locks and can hang.)
TEST_F(ExitPopup, YesAsksTheProcessToEndWithStatusZero) {
    build();
    h.pressBack();
    h.advance(1.0);
    h.tapNode("yes");
    EXPECT_FALSE(exitVisible());
    EXPECT_TRUE(h.director().isEndRequested());
    EXPECT_TRUE(h.services().process->exitRequested());
    EXPECT_EQ(h.services().process->exitStatus(), 0);
}

TEST_F(ExitPopup, ThePopupOfAReplacedScreenNoLongerAnswersTheBackKey) {
    build();
    host.reset();
    popup = nullptr;
    h.director().replaceScene(bc::Scene::create(), 0);
    h.step(3);
    kv().setBool("exitVisible", false);
    h.pressBack();
    EXPECT_FALSE(exitVisible());
}

}  // namespace
