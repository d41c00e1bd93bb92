// GamePlaySceneGardenCleaning: the garden activity, the last of the four. The child cleans a garden,
// plants flowers and decorates it; the photo camera is offered while it decorates.
//
// Built on the shared activity frame (values from `gardenSettings()`). Its stages run in a fixed
// order, each unlocking the next through flags (the scene keeps no stage number):
//   1 bin       tool 0 is tapped, a dustbin comes in, nine pieces of litter go into it in any order
//   2 grass     the cutter (tool 1) is rubbed over the long grass until it has faded
//   3 dust      the brush (tool 2) is rubbed over the dirt until it has faded
//   4 digging   the digging tool (tool 3) is dragged onto the hole twice
//   5 flowers   three flower items go onto the hole one after the other; then the flowers grow
//   6 decoration  pictures from a paged grid in three categories go onto their places; done finishes
// Files: this one (lookups, intro, touch routing), GardenCleaningStages.cpp (stages 1 to 4),
// GardenFlowersAndDecoration.cpp (stages 5 and 6 and the finish), GardenAnswers.cpp (what a touch can
// meet and where things belong, for the answers).
//
// `stageBusy` (the frame's) is the stages' busy flag: set while a dropped or released object
// animates, cleared by the step that ends that animation.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/ActivityScene.h"
#include "activities/ObjectGroup.h"
#include "engine/Steps.h"

class GamePlaySceneGardenCleaning : public ActivityScene {
  public:
    /// A scene with a physics world holding a new garden cleaning layer.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised layer on `world`; null when initialisation fails.
    static std::shared_ptr<GamePlaySceneGardenCleaning> create(bc::PhysicsWorld* world);

    GamePlaySceneGardenCleaning();

    const char* typeName() const override { return "GamePlaySceneGardenCleaning"; }

    /// Shows the three thumbnails of the current category and page (every other one hidden) and stops
    /// the sound effects.
    void gridFun();
    /// Hides every thumbnail and the grid.
    void gridFunOut();

    static constexpr int kBinItems = 9;
    static constexpr int kFlowerItems = 3;
    static constexpr int kCategories = 3;
    static constexpr int kPages = 2;
    static constexpr int kSlots = 3;

  protected:
    void initStages() override;
    void introStages() override;
    bool stageTouchBegan(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchMoved(const bc::Touch& touch, bc::Vec2 point) override;
    void stageTouchEnded(const bc::Touch& touch, bc::Vec2 point) override;
    void listAnswerables(Answerables& out) const override;
    HintWay idleWay() const override;
    HintWay heldWay() const override;

  private:
    // --- set-up ---
    void lookUpNodes();
    void makeTimelines();
    void buildGrid();

    // --- stage 1, bin ---
    void tapBinTool();
    void pickUpBinItem(int i);
    void moveBinItem(bc::Vec2 point);
    void dropBinItem(int i);
    void releaseBinItem();

    // --- stages 2 and 3, wearing the grass and the dirt away; the tools' pick-up and release ---
    void pickUpTool(int i);
    void rubPatch(int tool, bc::Vec2 point);
    void leavePatch(int tool);
    void wearPatch(int tool);
    void finishPatch(int tool);
    void releaseTool();

    // --- stage 4, digging ---
    void moveDigTool(bc::Vec2 point);
    void digFirstHole();
    void pickUpDigAgain();
    void moveDigAgain(bc::Vec2 point);
    void digSecondHole();
    void releaseDigAgain();
    /// The digging sounds, the tool back, the cheer and the pause after it, common to both holes.
    bc::Steps diggingSteps();

    // --- stage 5, flowers ---
    void pickUpFlower(int k);
    void moveFlower(bc::Vec2 point);
    void dropFlower(int k);
    void releaseFlower();

    // --- stage 6, decoration ---
    /// The decoration tests of a touch-begin (done, categories, page arrows, thumbnails); true when the
    /// handler goes on and claims the touch.
    bool decorationTouchBegan(const bc::Touch& touch, bc::Vec2 point);
    void tapDone();
    void openCategory(int c);
    void turnPage(int by);
    void pickThumbnail(int n, bc::Vec2 point);
    void moveThumbnail(bc::Vec2 point);
    void releaseThumbnail();

    /// Stops `timeline` and plays `name` on it (once, or looped).
    static void replay(const std::shared_ptr<bc::Timeline>& timeline, const std::string& name, bool loop);

    /// Where tool `i` is rubbed or dragged (null for the bin tool, which is tapped).
    const bc::Node* toolTarget(int i) const;

    // --- tools: 0 bin (tapped), 1 cutter, 2 brush, 3 digging tool; `selected` is `selectedTool` ---
    ObjectGroup tools;
    bc::Node* grassPatch = nullptr;
    bc::Node* dirtPatch = nullptr;
    bc::Node* cutterGrass = nullptr;
    bc::Node* brushDust = nullptr;
    bc::Node* digHole = nullptr;
    int brushMoves = 0;
    bool cutterSoundOn = false;
    bool digAgainEnabled = false;
    bool digAgainDragging = false;

    std::array<bc::Node*, 2> characters{};
    std::array<std::shared_ptr<bc::Timeline>, 2> breathTimelines;
    std::array<std::shared_ptr<bc::Timeline>, 2> actTimelines;

    // --- bin ---
    bc::Node* binPanel = nullptr;
    std::shared_ptr<bc::Timeline> binTimeline;
    bc::Node* dustbin = nullptr;
    std::shared_ptr<bc::Timeline> dustbinTimeline;
    ObjectGroup binItems;

    // --- flowers ---
    bc::Node* flowerPanel = nullptr;
    std::shared_ptr<bc::Timeline> flowerTimeline;
    ObjectGroup flowerItems;

    // --- decoration ---
    bc::Node* decoPanel = nullptr;
    std::shared_ptr<bc::Timeline> decoTimeline;
    bc::Node* handPanel = nullptr;
    std::shared_ptr<bc::Timeline> handTimeline;
    bc::Node* doneButton = nullptr;
    bc::Node* grid = nullptr;
    bc::Sprite* dragThumb = nullptr;
    std::array<bc::Node*, kCategories> categoryButtons{};
    std::array<bool, kCategories> categoryEnabled{};
    std::array<bc::Node*, 2> gridArrows{};  ///< next page, previous page
    std::array<bc::Sprite*, kCategories> decoTargets{};
    std::array<std::array<std::array<bc::Sprite*, kSlots>, kPages>, kCategories> thumbnails{};
    int currentCategory = 0;
    int currentPage = 0;
    bool gridOpen = false;
    bool thumbDragging = false;
    int selectedThumb = 0;
    bool doneEnabled = false;
};
