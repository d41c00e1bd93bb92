// Music: the helper every screen and popup inherits as its second base, after the engine's layer.
//
// It bundles what all screens share: the stored sound on/off state and the background music,
// sound effects, the sound on/off button, the game-wide input lock kept in the store, switching
// to another scene with a fade, and three small node animations.
#pragma once

#include <memory>
#include <string>

#include "engine/Types.h"

namespace bc {
class Node;
class Scene;
class Menu;
class MenuItemImage;
}  // namespace bc

/// Store key: bool, true while the background music is audible (default true).
inline constexpr const char kSoundStateKey[] = "soundState";
/// Store key: bool, the game-wide input lock; true means screens accept touches (default true).
inline constexpr const char kTouchStateKey[] = "touchState";

/// Picture of the sound button while the sound is on / off.
inline constexpr const char kSoundOnPicture[] = "soundOn.png";
inline constexpr const char kSoundOffPicture[] = "soundOff.png";

/// Names of the sound button's item and menu (for lookups by name).
inline constexpr const char kSoundButtonName[] = "soundButton";
inline constexpr const char kSoundMenuName[] = "soundMenu";

/// Length of every scene switch (a fade through black).
inline constexpr float kSceneFadeSeconds = 0.5f;

class Music {
  public:
    /// Reads the stored sound state and applies it to the music volume.
    Music();

    /// Logs "sound is on?? %d"; starts `file` looping as the background music only while sound is on.
    void playbackGroundMusic(const std::string& file);
    /// Sets the background-music volume (0.0 to 1.0).
    void setbackGroundMusicVolume(float volume);
    /// Plays a sound effect at pitch 1, pan 0, gain 1, whatever the sound state; returns its id.
    unsigned playEffect(const std::string& file, bool loop = false);
    /// Stops every playing effect, looping ones included.
    void stopAllEffect();

    /// Adds the sound on/off button at (x, y) of `target`, alone in a menu at z-order 1.
    void addSoundButton(float x, float y, bc::Node* target);
    /// Adds the sound on/off button at `position` of `target`, alone in a menu at z-order 1.
    void addSoundButton(bc::Vec2 position, bc::Node* target);
    /// Menu callback of the sound button: toggles the sound when `sender` is our item.
    void menuSoundCallback(bc::Node* sender);
    /// Bounces the button; while the input lock is open, flips the sound state, picture and volume.
    void toggleSound();
    /// Shows and enables the sound button's menu (nothing when the button was never added).
    void showSoundBtn();
    /// Hides and disables the sound button's menu (nothing when the button was never added).
    void hideSoundBtn();

    /// Opens the game-wide input lock ("touchState" = true).
    void enableSceneTouch();
    /// Closes the game-wide input lock ("touchState" = false).
    void disableSceneTouch();
    /// Reads the game-wide input lock (default true).
    bool isSceneTouchEnable();

    /// Replaces the running scene through a 0.5 s fade.
    void runScene(std::shared_ptr<bc::Scene> scene);
    /// Same as runScene; the activities use this name for their home and next buttons.
    void runWithInterScene(std::shared_ptr<bc::Scene> scene);

    /// Moves `node` by (dx, dy) and back, forever, eased exponentially in and out as a whole.
    void shakeNodeEase(bc::Node* node, float dx, float dy, float duration);
    /// Pulses `node` forever: wait, scale to scale1, wait, scale to scale2, bounce-eased as a whole.
    void scaleUpDown(bc::Node* node, float duration, float scale1, float scale2);
    /// Plays the numbered pictures prefix+N+".png" on `node` (forward 1..count-1, reverse
    /// count-1..0), `loops` times taken as an unsigned count (-1: as long as the node lives).
    void playAnimation(bc::Node* node, int count, const char* prefix, float delay, int loops, bool reverse);

  protected:
    // Screens are destroyed through the engine's node, never through this base.
    ~Music() = default;

  private:
    bool soundOn_ = true;
    bc::MenuItemImage* soundItem_ = nullptr;  // owned by the scene graph
    bc::Menu* soundMenu_ = nullptr;           // owned by the scene graph
};
