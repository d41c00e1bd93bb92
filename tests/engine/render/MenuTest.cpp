// Image menu items inside a menu: taps, disabled items and menus, the pressed picture, swallowing.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Listeners.h"
#include "engine/Menu.h"

namespace bc::test {
namespace {

class MenuTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        picture("up.png", 40, 40, kRed);
        picture("down.png", 40, 40, kBlue);
        item = MenuItemImage::create("up.png", "down.png", [this](Node* sender) {
            ++taps;
            lastSender = sender;
        });
        item->setPosition(200, 200);
        menu = Menu::create({item});
        scene->addChild(menu, 1);
        // Something below the menu that takes every touch the menu leaves.
        below = TouchListener::create();
        below->onBegan = [this](const Touch&) {
            ++belowTouches;
            return true;
        };
        director.events().addFixedListener(below, 1);
        director.tick();  // one visit, so the dispatcher knows the draw order
    }

    void tapAt(Vec2 p) {
        director.events().touchBegan(0, p);
        director.events().touchEnded(0, p);
    }

    std::shared_ptr<MenuItemImage> item;
    std::shared_ptr<Menu> menu;
    std::shared_ptr<TouchListener> below;
    int taps = 0;
    int belowTouches = 0;
    Node* lastSender = nullptr;
};

TEST_F(MenuTest, TapOnItemCallsItsCallbackOnceAndSwallowsTheTouch) {
    tapAt({205, 195});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(lastSender, item.get());
    EXPECT_EQ(belowTouches, 0);
    // A touch beside the item is left to the listeners below.
    tapAt({400, 400});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(MenuTest, ReleasingOutsideTheItemDoesNotActivateIt) {
    director.events().touchBegan(0, {200, 200});
    director.events().touchMoved(0, {300, 300});
    EXPECT_FALSE(item->isSelected());
    director.events().touchEnded(0, {300, 300});
    EXPECT_EQ(taps, 0);
}

TEST_F(MenuTest, DisabledItemHiddenItemAndDisabledMenuIgnoreTaps) {
    item->setEnabled(false);
    tapAt({200, 200});
    item->setEnabled(true);
    item->setVisible(false);
    director.tick();
    tapAt({200, 200});
    item->setVisible(true);
    menu->setEnabled(false);
    director.tick();
    tapAt({200, 200});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(belowTouches, 3);

    menu->setEnabled(true);
    tapAt({200, 200});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, PressedPictureShowsWhileHeld) {
    EXPECT_TRUE(near(frame().at(200, row(200)), kRed));
    director.events().touchBegan(0, {200, 200});
    EXPECT_TRUE(near(frame().at(200, row(200)), kBlue));
    director.events().touchEnded(0, {200, 200});
    EXPECT_TRUE(near(frame().at(200, row(200)), kRed));
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // Only the scene holds the menu now, so removing it during its own callback is the last reference.
    Menu* raw = menu.get();
    menu.reset();
    item->setCallback([this, raw](Node*) {
        ++taps;
        raw->removeFromParent();
    });
    item.reset();
    tapAt({200, 200});
    director.tick();
    tapAt({200, 200});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(MenuTest, SwappedPicturesTakeEffect) {
    picture("green.png", 40, 40, kGreen);
    item->setNormalImage(Sprite::create("green.png"));
    item->setSelectedImage(Sprite::create("green.png"));
    EXPECT_TRUE(near(frame().at(200, row(200)), kGreen));
    director.events().touchBegan(0, {200, 200});
    EXPECT_TRUE(near(frame().at(200, row(200)), kGreen));
}

}  // namespace
}  // namespace bc::test
