// The frame's two touch blocks and its buttons: a stage step that ends an animation never opens the
// scene while a promotion layer is still up, and the home and next buttons answer only while seen.
#include "ActivityHarness.h"
#include "activities/ActivitySettings.h"
#include "engine/Steps.h"

// Outside any namespace, so that its class name is the screen name the harness checks.
// A kitchen whose one stage is like its dust drops: a touch starts a 2 s step that ends by
// clearing the stages' busy flag, which that step never set.
class ProbeKitchen : public ActivityScene {
  public:
    ProbeKitchen() : ActivityScene(kitchenSettings()) {}
    static std::shared_ptr<ProbeKitchen> create(bc::PhysicsWorld* world) {
        return makeActivityLayer<ProbeKitchen>(world);
    }

  protected:
    bool stageTouchBegan(const bc::Touch&, bc::Vec2) override {
        bc::runOn(this, bc::steps().wait(2.0).then([this] { stageBusy = false; }));
        return true;
    }
};

namespace activitytest {
namespace {

TEST_F(ActivityTest, AStageStepEndingInsideTheMoreAppsWindowLeavesTheLayerInCharge) {
    const double entered = enter({"ProbeKitchen", &makeActivityScene<ProbeKitchen>, "apppromotionbtn", "tinyExp", ""});
    closeBanner();
    advanceTo(entered + 2.0 + 2 * kFrame);
    ASSERT_TRUE(touchReachesStages(kKitchen));  // starts the probe's 2 s step

    const double opened = h.now();
    tapNode("apppromotionbtn");
    ASSERT_NE(nodeOfType("GamePlay"), nullptr);
    advanceTo(opened + 2.5);  // the stage step has ended while the layer is open
    EXPECT_TRUE(layer()->isTouchBlocked()) << "the layer is still open";
    EXPECT_FALSE(touchReachesStages(kKitchen));

    tapNode("crossbtn");
    advanceTo(opened + 6.0 + 2 * kFrame);  // the next poll after the close has seen it
    EXPECT_FALSE(layer()->isTouchBlocked());
    EXPECT_TRUE(touchReachesStages(kKitchen)) << "the scene takes touches again for the rest of the visit";
}

struct UnseenButton {
    Activity activity;
    const char* button;
    bool hide;  ///< hidden (true) or scaled to 0 (false)
};

/// How the test runner names a case.
void PrintTo(const UnseenButton& c, std::ostream* os) {
    *os << c.activity.screen << " " << c.button << (c.hide ? " hidden" : " scaled to 0");
}

class UnseenButtonTest : public ActivityTest, public ::testing::WithParamInterface<UnseenButton> {};

TEST_P(UnseenButtonTest, AButtonThePlayerCannotSeeDoesNotLeaveTheScene) {
    const UnseenButton& c = GetParam();
    const double entered = enter(c.activity);
    closeBanner();
    advanceTo(entered + 2.0 + 2 * kFrame);
    bc::Node* button = node(c.button);
    ASSERT_NE(button, nullptr);
    const bc::Vec2 at = h.centreOf(button);
    if (c.hide)
        button->setVisible(false);
    else
        button->setScale(0);  // its box is now the single point it was centred on
    h.tap(at);
    h.step(30);
    EXPECT_EQ(h.screen(), c.activity.screen);
    EXPECT_TRUE(lockOpen());
}

INSTANTIATE_TEST_SUITE_P(Buttons, UnseenButtonTest,
                         ::testing::Values(UnseenButton{kKitchen, "home", true}, UnseenButton{kKitchen, "home", false},
                                           UnseenButton{kWashing, "next", true}, UnseenButton{kRoom, "next", false}),
                         [](const auto& info) {
                             return activityName({info.param.activity, info.index}) + info.param.button +
                                    (info.param.hide ? "Hidden" : "ScaledToZero");
                         });

}  // namespace
}  // namespace activitytest
