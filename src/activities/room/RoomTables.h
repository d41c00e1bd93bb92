// The room's fixed values: its files, sounds, the task bar and tidying tables, and the points its
// tools return to and its pointing hand shows at. Stage code walks these tables; nothing here runs.
#pragma once

#include <array>

#include "engine/Types.h"

namespace room {

inline constexpr const char kTaskBarFile[] = "tovelLevelBtns.csb";
inline constexpr const char kGirlFile[] = "tovellevelGirl.csb";
inline constexpr const char kHandPicture[] = "hand-XS.png";
inline constexpr int kHandZ = 7;
/// Seconds of each half-swing of the pointing hand's bob.
inline constexpr float kHandBob = 0.5f;

inline constexpr const char kStartVoice[] = "sounds/level1/speaking/start.mp3";
inline constexpr const char kCompletionSound[] = "sounds/completion.mp3";
inline constexpr const char kScrubSound[] = "sounds/level1/dust-clean.mp3";
inline constexpr const char kPencilSound[] = "sounds/level1/paint-brush.mp3";
inline constexpr const char kPumpSound[] = "sounds/level1/acPump.mp3";
inline constexpr const char kPatchSound[] = "sounds/level1/put-in-basket.mp3";
inline constexpr const char kNeedleSound[] = "sounds/level1/needle.mp3";

// Task indices (0-based: task button n is index n - 1).
inline constexpr int kDustTask = 3;
inline constexpr int kSpiderTask = 4;
inline constexpr int kPumpTask = 5;
inline constexpr int kColouringTask = 6;
inline constexpr int kPillowTask = 7;

/// One task button: the bar frame shown while its task runs and the room's entrance for the task
/// (none for the brushes, which come out at once).
struct TaskButton {
    int pauseFrame;
    const char* entrance;
};

inline constexpr std::array<TaskButton, 8> kTaskButtons{{{50, "toyBoxCome"},
                                                         {50, "dustBinCome"},
                                                         {50, "basketCome"},
                                                         {50, nullptr},
                                                         {270, nullptr},
                                                         {270, "acScreencome"},
                                                         {270, "coloringScreenCome"},
                                                         {0, "pilowscreenCome"}}};

/// One tidying group: its objects, where they rest while held, its target and the names it plays.
struct TidyGroup {
    const char* prefix;  ///< objects prefix + "1" .. prefix + "4"
    std::array<int, 4> restFrames;
    bc::Vec2 handAt;    ///< the pointing hand over the target while an object is held
    const char* hint;   ///< + k: looped on the live object
    const char* moved;  ///< + k: played once when it is accepted
    const char* dropSound;
    const char* exit;  ///< played once after the fourth object
    int nextButton;    ///< index of the button that becomes live after the group
};

inline constexpr std::array<TidyGroup, 3> kTidyGroups{{
    {"toy", {70, 170, 270, 370}, {187, 145}, "itemAni", "itemMove", "sounds/level1/put-in-basket.mp3", "toyBoxGo", 1},
    {"garbage", {570, 670, 770, 870}, {187, 275}, "garbageAni", "garbageMove", "sounds/level1/puting-in-dustbin.mp3",
     "dustBinGo", 2},
    {"cloth", {1070, 1170, 1270, 1370}, {394, 157}, "clothAni", "clothMove", "sounds/level1/dropper.mp3", "basketGo",
     3},
}};

// Where tools go back to and where the pointing hand shows while they are out.
inline constexpr bc::Vec2 kDustBrushHome{896, 186};
inline constexpr bc::Vec2 kDustHand{565, 143};
inline constexpr bc::Vec2 kSpiderBrushHome{920, 345};
inline constexpr bc::Vec2 kSpiderHand{494, 390};
inline constexpr std::array<bc::Vec2, 2> kPencilHomes{{{446, 94}, {609, 94}}};
inline constexpr bc::Vec2 kPencilHand{575, 309};
inline constexpr std::array<int, 2> kPencilRestFrames{1890, 1940};
inline constexpr bc::Vec2 kPatchHome{473, 128};
inline constexpr bc::Vec2 kPatchHand{595, 358};
inline constexpr int kPatchRestFrame = 2100;
inline constexpr bc::Vec2 kPumpHand{521, 314};

/// How long a tool or an object let go away from its target takes to glide home.
inline constexpr double kGlideHome = 0.2;

}  // namespace room
