// Splash: the loading screen shown first. It resets the promotion picture keys of the last run,
// shows the loading animation for 3.5 s and then fades to the title menu.
#pragma once

#include <memory>

#include "common/loadAd.h"
#include "engine/Layer.h"

namespace bc {
class Scene;
class Timeline;
}  // namespace bc

/// Scene file of the loading animation (animations "loadingAni" and "Empty").
inline constexpr const char kLoadingSceneFile[] = "promotion/loadingSc.csb";

/// Promotion keys reset at every launch (strings to "NULL"; only the loading screen uses them).
inline constexpr const char kRulesMetaResponseKey[] = "rulesMetaResponce";
inline constexpr const char kRulesExitMetaResponseKey[] = "rulesExitMetaResponce";
inline constexpr const char kExitImagePathKey[] = "exitImagePath";
inline constexpr const char kAdImagePathKey[] = "adImagePath";
inline constexpr const char kNewImagePathKey[] = "newImagePath";
/// Promotion keys reset at every launch (bools to false).
inline constexpr const char kDownloadAdImageCompleteKey[] = "downloadAdImageComplete";
inline constexpr const char kDownloadThumbImageCompleteKey[] = "downloadThumbImageComplete";
inline constexpr const char kStatusKey[] = "status";

class Splash : public bc::Layer, public loadAd {
  public:
    /// A plain scene holding a new loading screen.
    static std::shared_ptr<bc::Scene> createScene();
    /// A new, initialised loading screen; null when initialisation fails.
    static std::shared_ptr<Splash> create();

    const char* typeName() const override { return "Splash"; }

    /// Locks input and shows the loading animation.
    void showLoading();
    /// Plays the loading animation for 3 s, "Empty" for 0.5 s, then opens the title menu.
    void makeLoad();

  private:
    bool init();

    bc::Node* loadingNode_ = nullptr;
    std::shared_ptr<bc::Timeline> loadingTimeline_;
};
