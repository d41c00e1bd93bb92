// The grown-ups' gate in front of the four ways out of the game: the rate panel's "yes", a more-apps
// slot, the big banner's picture and the privacy page. Each scenario runs over the table of places.
#include <functional>

#include "../GateSwitch.h"
#include "ShellHarness.h"
#include "common/ParentGate.h"
#include "engine/LinkOpener.h"
#include "engine/Random.h"
#include "engine/WebView.h"
#include "promotion/BigBannerPromotion.h"
#include "promotion/GamePlay.h"
#include "screens/kelpoAppsPolicy.h"

namespace shelltest {
namespace {

const char kStorePage[] = "market://details?id=com.plumvale.brightchores";
const char kSlotLink[] = "https://store.plumvale.example/app/0";
const char kBannerLink[] = "https://store.plumvale.example/app/sunny-farm";

template <class T>
T* findOfType(bc::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (const auto& child : node->children())
        if (auto* found = findOfType<T>(child.get())) return found;
    return nullptr;
}

bc::Node* findNamedIn(bc::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->name() == name) return node;
    for (const auto& child : node->children())
        if (auto* found = findNamedIn(child.get(), name)) return found;
    return nullptr;
}

class ParentGateTest;

/// One way out of the game: how to bring it up, the tap that sends its link, the link, and what
/// shows that it is still as it was when its action was not taken.
struct Place {
    const char* name;
    std::function<void(ParentGateTest&)> open;
    std::function<void(ParentGateTest&)> tap;
    std::string link;
    std::function<void(ParentGateTest&)> expectAsBefore;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

class ParentGateTest : public ShellTest, public testing::WithParamInterface<Place> {
  public:
    // For the table's steps.
    using ShellTest::h;
    using ShellTest::stepUntilScreen;
    using ShellTest::storeBool;
    using ShellTest::tapNode;

    ParentGate* gate() { return ParentGate::openOn(h.director().runningScene()); }

    /// What went out: addresses the link opener accepted, and pages loaded into a web view.
    std::vector<std::string> sent() {
        std::vector<std::string> out;
        for (const bc::LinkCall& c : h.links()->calls())
            if (c.accepted) out.push_back(c.address);
        if (auto* view = findOfType<bc::WebView>(h.director().runningScene())) out.push_back(view->url());
        return out;
    }

    void tapKey(int digit) { tapNode(kGateKeyPrefix + std::to_string(digit)); }
    void answer(int value) {
        tapKey(value / 10);
        tapKey(value % 10);
    }
    int rightAnswer() { return gate()->firstFactor() * gate()->secondFactor(); }

    /// The game at the place, its tap made: the gate is up and nothing went out.
    void tapThrough() {
        GetParam().tap(*this);
        ASSERT_NE(gate(), nullptr) << "no gate after the tap";
        ASSERT_NE(h.find(kParentGateName), nullptr);
        ASSERT_TRUE(sent().empty());
    }

    void SetUp() override {
        ShellTest::SetUp();
        launchToTitle();
        advanceTo(kTitleReady + 3.0);
        GetParam().open(*this);
        h.clearCalls();
    }

    bool onScreen(bc::Node* node) {
        if (!node || !node->isVisibleInTree()) return false;
        const bc::Rect box = node->worldBoundingBox();
        return box.size.width > 0 && box.minX() >= 0 && box.minX() + box.size.width <= 960 &&
               box.minY() >= 0 && box.minY() + box.size.height <= 640;
    }
    bc::Node* bannerPicture() {
        return findNamedIn(findOfType<BigBannerPromotion>(h.director().runningScene()), "white");
    }
};

const Place kPlaces[] = {
    {"RatePanelYes",
     [](ParentGateTest& t) {
         t.tapNode("rateusbtn");
         t.h.advance(0.6);
     },
     [](ParentGateTest& t) { t.tapNode("rateusland/yes"); }, kStorePage,
     [](ParentGateTest& t) {
         EXPECT_TRUE(t.onScreen(t.h.find("rateusland/yes"))) << "the rate panel is still up";
     }},
    {"MoreAppsSlot",
     [](ParentGateTest& t) {
         t.h.store().setBool("downloadmoreapps", true);
         t.h.store().setString("moregamelinkget0", kSlotLink);
         t.tapNode("moreFun");
         t.h.advance(1.0);
     },
     [](ParentGateTest& t) { t.tapNode("exitAd_0"); }, kSlotLink,
     [](ParentGateTest& t) {
         auto* panel = findOfType<GamePlay>(t.h.director().runningScene());
         ASSERT_NE(panel, nullptr);
         EXPECT_TRUE(panel->isShown());
         EXPECT_FALSE(t.storeBool("MoreAppClick", true));
         EXPECT_TRUE(t.onScreen(t.h.find("exitAd_0")));
     }},
    {"BigBannerPicture",
     [](ParentGateTest& t) {
         // The banner's real host: the selection screen lays it over itself on entry.
         t.h.store().setBool("downloadBigBanner", true);
         t.h.store().setString("BiggBannerlinkget0", kBannerLink);
         t.tapNode("playBtn");
         ASSERT_NE(t.stepUntilScreen("GamePlaySceneSelection", 3.0), -1);
         t.h.advance(2.0);
     },
     [](ParentGateTest& t) { t.h.tap(t.h.centreOf(t.bannerPicture())); }, kBannerLink,
     [](ParentGateTest& t) {
         auto* banner = findOfType<BigBannerPromotion>(t.h.director().runningScene());
         ASSERT_NE(banner, nullptr);
         EXPECT_TRUE(banner->isShown());
         EXPECT_FALSE(t.storeBool("BigBannerCross", true));
         EXPECT_TRUE(t.onScreen(t.bannerPicture()));
     }},
    {"PrivacyPage", [](ParentGateTest&) {}, [](ParentGateTest& t) { t.tapNode("privacybtn"); },
     kelpoAppsPolicy::privacyAddress(),
     [](ParentGateTest& t) {
         // The popup reported itself closed, as its cross does, and the title takes taps again.
         EXPECT_TRUE(t.storeBool("privacyload"));
         EXPECT_TRUE(t.storeBool("touchState"));
         EXPECT_EQ(t.h.find("cross"), nullptr) << "no popup content was built";
     }},
};

TEST_P(ParentGateTest, ARightAnswerSendsThePlacesLinkOnce) {
    tapThrough();
    answer(rightAnswer());
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(h.find(kParentGateName), nullptr);
    h.advance(1.0);
    EXPECT_EQ(sent(), std::vector<std::string>{GetParam().link});
}

TEST_P(ParentGateTest, AGateClosedWithoutTheAnswerSendsNothingAndLeavesThePlaceAsItWas) {
    const std::vector<std::pair<const char*, std::function<void()>>> refusals = {
        {"three wrong answers",
         [&] {
             for (int wrong = 1; wrong <= kGateWrongAnswersAllowed; ++wrong) {
                 ASSERT_NE(gate(), nullptr) << "closed after " << wrong - 1 << " wrong answers";
                 const int before = rightAnswer();
                 answer(before + 1);
                 if (wrong < kGateWrongAnswersAllowed) {
                     EXPECT_NE(rightAnswer(), before) << "a new question";
                 }
             }
         }},
        {"the close button", [&] { tapNode(kGateCloseName); }},
        {"the back key", [&] { h.pressBack(); }},
        {"30 s without a touch",
         [&] {
             h.advance(20.0);
             tapKey(7);  // a touch starts the wait again
             h.advance(kGateIdleSeconds - 3 * kFrame);
             ASSERT_NE(gate(), nullptr);
             h.advance(4 * kFrame);
         }},
    };
    for (const auto& [how, refuse] : refusals) {
        SCOPED_TRACE(how);
        tapThrough();
        refuse();
        EXPECT_EQ(gate(), nullptr);
        // The screen's own wait loops (2 s) have had their look.
        h.advance(2.1);
        EXPECT_TRUE(sent().empty());
        GetParam().expectAsBefore(*this);
        h.clearCalls();
    }
    // Still armed: the same tap asks again.
    tapThrough();
}

TEST_P(ParentGateTest, TouchesUnderTheGateReachNothing) {
    tapThrough();
    const std::string screen = h.screen();
    // The tap again (it may land on a key of the gate), then a tap beside the panel, where the banner
    // would click, and a second finger on the sound button while the first rests on the gate.
    GetParam().tap(*this);
    h.clearCalls();
    h.tap({10, 10});
    h.touchDown(0, {200, 580});
    h.touchDown(1, {480, 60});
    h.touchUp(1, {480, 60});
    h.touchUp(0, {200, 580});
    h.advance(2.5);
    EXPECT_EQ(h.calls("effect").size(), 0u) << "no screen under the gate answered";
    EXPECT_FALSE(h.store().contains("soundState")) << "the sound button was not touched";
    EXPECT_EQ(h.screen(), screen);
    EXPECT_NE(gate(), nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_P(ParentGateTest, SwitchedOffTheLinkGoesOutAtOnce) {
    const gatetest::GateSwitch off{false};
    GetParam().tap(*this);
    EXPECT_EQ(h.find(kParentGateName), nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{GetParam().link});
}

INSTANTIATE_TEST_SUITE_P(Places, ParentGateTest, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& info) { return info.param.name; });

using ParentGateOnTheTitle = ShellTest;

TEST_F(ParentGateOnTheTitle, TheBackKeyClosesTheGateAndOpensNoExitPopup) {
    launchToTitle();
    advanceTo(kTitleReady + 3.0);
    tapNode("rateusland/yes");
    ASSERT_NE(h.find(kParentGateName), nullptr);
    h.pressBack();
    h.advance(1.0);
    EXPECT_EQ(h.find(kParentGateName), nullptr);
    EXPECT_FALSE(storeBool("exitVisible"));
    EXPECT_TRUE(h.calls("open").empty());
}

TEST_F(ParentGateOnTheTitle, QuestionsComeFromTheGatesOwnStream) {
    launchToTitle();
    advanceTo(kTitleReady + 3.0);
    tapNode("rateusland/yes");
    for (int i = 0; i < kGateWrongAnswersAllowed; ++i) {
        ParentGate* gate = ParentGate::openOn(h.director().runningScene());
        ASSERT_NE(gate, nullptr);
        for (int factor : {gate->firstFactor(), gate->secondFactor()}) {
            EXPECT_GE(factor, kGateSmallestFactor);
            EXPECT_LE(factor, kGateLargestFactor);
        }
        // 10 is no product of two factors from 4 to 9: a new question is drawn (or the gate closes),
        // within these touches and no frame, so nothing else can have drawn a number meanwhile.
        bc::Random untouched = h.director().random();
        for (int digit : {1, 0}) {
            const bc::Vec2 key = h.centreOf(h.find(kGateKeyPrefix + std::to_string(digit)));
            h.touchDown(0, key);
            h.touchUp(0, key);
        }
        EXPECT_EQ(h.director().random().next(), untouched.next())
            << "the gate drew from the director's source";
    }
    EXPECT_EQ(ParentGate::openOn(h.director().runningScene()), nullptr);
}

// A launch a child plays seeds the questions afresh, so its first question is not always the same.
struct FirstQuestionOfARun : ShellTest {
    std::pair<int, int> ask() {
        SetUp();
        launchToTitle();
        advanceTo(kTitleReady + 3.0);
        tapNode("rateusland/yes");
        ParentGate* gate = ParentGate::openOn(h.director().runningScene());
        TearDown();
        return gate ? std::pair{gate->firstFactor(), gate->secondFactor()} : std::pair{0, 0};
    }
    void TestBody() override {}
};

TEST(ParentGateQuestions, TheSeedDecidesTheFirstQuestionOfARun) {
    std::set<std::pair<int, int>> firstQuestions;
    for (uint64_t seed : {1ull, 2ull, 3ull, 4ull}) {
        ParentGate::seedQuestions(seed);
        firstQuestions.insert(FirstQuestionOfARun{}.ask());
    }
    ParentGate::seedQuestions(kGateRepeatableSeed);
    EXPECT_EQ(firstQuestions.count({0, 0}), 0u) << "no gate opened";
    EXPECT_GE(firstQuestions.size(), 3u);
    EXPECT_EQ(FirstQuestionOfARun{}.ask(), FirstQuestionOfARun{}.ask()) << "the repeatable seed repeats";
}

}  // namespace
}  // namespace shelltest
