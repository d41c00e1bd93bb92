/*
 * Holds the fixed values that make one shared scene frame behave as four activities, handed out by
 * reference through four accessors. The room and kitchen rows are written out in full; washing and
 * garden start as copies of the kitchen row and replace what differs. The `nextActivity` pointers
 * chain the rows from room to kitchen to washing to garden, where a null ends the chain.
 */
#include "activities/ActivitySettings.h"

#include "activities/garden/GamePlaySceneGardenCleaning.h"
#include "activities/kitchen/GamePlaySceneCleaning.h"
#include "activities/washing/GamePlaySceneWashingcloth.h"
#include "engine/Scene.h"
#include "screens/LevelUp.h"

namespace {

// Kitchen, washing and garden share their particle systems.
constexpr ParticlePlace kDressUpEnd{"particles/DressUpEnd.plist", "DressUpEnd", {480, 320}, 5};
constexpr ParticlePlace kTinyExp{"particles/tinyExp.plist", "tinyExp", {480, 320}, 6};
constexpr ParticlePlace kDressExp{"particles/dressExp.plist", "dressExp", {510, 50}, 6};

// The room builds the photo like the garden but never scales its camera up.
constexpr SnapshotSettings kRoomSnapshot{
    .hiddenStageNodes = {},
    .restoredStageNodes = {},
    .cameraEndsTouch = true,
    .tapStopsBurst = true,
    .tapResetsLayerScale = true,
    .savePulses = true,
    .panelButtonsOnTop = false,
};

// The garden's decoration panel and its grid stay out of the photo; the grid stays shut afterwards
// (a category button opens it again).
constexpr SnapshotSettings kGardenSnapshot{
    .hiddenStageNodes = {"DecoBg/grid", "DecoBg"},
    .restoredStageNodes = {"DecoBg", nullptr},
    .cameraEndsTouch = false,
    .tapStopsBurst = false,
    .tapResetsLayerScale = false,
    .savePulses = false,
    .panelButtonsOnTop = true,
};

// Designated initialisers must follow the member order in ActivitySettings, so a new field goes in
// at the same place in both. The empty `backdrop` and `spark` have null names inside, which makes
// the frame skip them.
const ActivitySettings kRoom{
    .sceneNumber = kRoomScene,
    .mainSceneFile = "tovelLevel1.csb",
    .centredRoot = false,
    .rootBeforeDark = true,
    .backdrop = {},
    .promotionChild = "moreGames",
    .promotionZ = 5,
    .snapshot = &kRoomSnapshot,
    .camera = {{430, 460}, 3},
    .home = {{720, 500}, 1},
    .sound = {800, 500},
    .next = {{880, 500}, 1},
    .nextScale = 1,
    .burst = {"particles/explosion.plist", "burstParticles", {480, 320}, 5},
    .trail = {"particles/moveParticle.plist", "trailParticles", {480, 320}, 6},
    .spark = {},
    .nextActivity = &GamePlaySceneCleaning::createScene,
    .trailBeforeButtons = true,
    .homeResetsHandPointer = true,
    .nextKeepsLock = true,
    .promotionAfterNext = true,
    .startSound = nullptr,
    .finishSounds = {"sounds/star-particles-2.mp3", "sounds/congratulation.mp3"},
    .finishUnblocksTouches = false,
    .finishHidesNext = true,
    .finishHidesCamera = true,
    .lastActivity = false,
};

// Also the base for washing and garden, so an edit here reaches them unless they override the
// field. Moving `home`, for example, moves the washing button too, but not the garden's, which
// sets its own place.
const ActivitySettings kKitchen{
    .sceneNumber = kKitchenScene,
    .mainSceneFile = "Cleaning.csb",
    .centredRoot = true,
    .rootBeforeDark = false,
    .backdrop = {"BackBg", "CleaningBackBg.csb", "BackAni", false},
    .promotionChild = "apppromotionbtn",
    .promotionZ = ActivitySettings::kKeepZ,
    .snapshot = nullptr,
    .camera = {},
    .home = {{40, 500}, 1},
    .sound = {120, 500},
    .next = {{200, 500}, 1},
    .nextScale = 1,
    .burst = kDressUpEnd,
    .trail = kTinyExp,
    .spark = kDressExp,
    .nextActivity = &GamePlaySceneWashingcloth::createScene,
    .trailBeforeButtons = false,
    .homeResetsHandPointer = false,
    .nextKeepsLock = false,
    .promotionAfterNext = false,
    .startSound = "sounds/kitchencleanstart.mp3",
    .finishSounds = {nullptr, nullptr},
    .finishUnblocksTouches = false,
    .finishHidesNext = true,
    .finishHidesCamera = false,
    .lastActivity = false,
};

// Copies `kKitchen`, so it must stay below it: objects in one source file are initialised in the
// order of their definitions. The kitchen's null `snapshot` is inherited, so washing has no camera
// button either.
const ActivitySettings kWashing = [] {
    ActivitySettings s = kKitchen;
    s.sceneNumber = kWashingScene;
    s.mainSceneFile = "Washingcloth.csb";
    s.backdrop = {"backBg", "washingclothbbackBg.csb", "BirdAni", true};
    s.nextActivity = &GamePlaySceneGardenCleaning::createScene;
    s.startSound = "sounds/clotheswashingstr.mp3";
    s.finishUnblocksTouches = true;
    return s;
}();

const ActivitySettings kGarden = [] {
    ActivitySettings s = kKitchen;
    s.sceneNumber = kGardenScene;
    s.mainSceneFile = "GardenCleaning.csb";
    s.backdrop = {"BackBg", "GardenCleaningBackBg.csb", "BirdAni", true};
    // `snapshot` and `camera` belong together: LoadButton reads the camera's place only when
    // `snapshot` is set.
    s.snapshot = &kGardenSnapshot;
    s.camera = {{40, 320}, 1};
    s.home = {{40, 490}, 1};
    s.sound = {40, 400};
    // The button is still created, at scale 0, so `nextButton` is not null and the photo panel
    // receives it as in the room.
    s.nextScale = 0;
    s.nextActivity = nullptr;  // the last activity: its next button is never tested
    s.startSound = "sounds/gardencleaningstart.mp3";
    s.finishHidesNext = false;  // already at scale 0
    s.lastActivity = true;
    return s;
}();

}  // namespace

const ActivitySettings& roomSettings() {
    return kRoom;
}
const ActivitySettings& kitchenSettings() {
    return kKitchen;
}
// The washing and garden rows are filled by lambdas, so a static object elsewhere that calls these
// accessors from its own initialiser may find them still zeroed.
const ActivitySettings& washingSettings() {
    return kWashing;
}
const ActivitySettings& gardenSettings() {
    return kGarden;
}
