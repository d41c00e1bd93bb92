// GamePlay: the more-apps layer, a full-screen panel of up to 11 pictures of the maker's other apps.
//
// A host screen lays it over itself at z-order 31 and polls "MoreAppClick" to learn it was closed.
// The layer is never removed: once closed it stays attached until its host is destroyed.
#pragma once

#include <array>
#include <memory>

#include "engine/Layer.h"

namespace bc {
class Sprite;
class Timeline;
struct Touch;
}  // namespace bc

/// Store key: bool, set true by the close button; host screens poll it.
inline constexpr const char kMoreAppClickKey[] = "MoreAppClick";
/// Store key: bool, true while a more-apps layer is built and not closed (nothing reads it).
inline constexpr const char kHideTestBannerKey[] = "hidetestbaanner";
/// Scene file of the panel.
inline constexpr const char kMoreAppsSceneFile[] = "promotion/moreappPromotionland.csb";

class GamePlay : public bc::Layer {
  public:
    /// A new panel (a layer, not a scene); the two integers are not used.
    static std::shared_ptr<GamePlay> scene(int unusedA, int unusedB);
    ~GamePlay() override;
    const char* typeName() const override { return "GamePlay"; }

    /// Registers the all-at-once touch listener of the panel.
    void createAllListener();
    /// Requests the feed if needed, builds the panel and shows the downloaded pictures when ready.
    void initGame();
    /// True from building until its close button is pressed: the panel covers the screen.
    bool isShown() const { return !closed; }

  private:
    void onTouchesBegan(const bc::Touch& touch);

    bc::Node* moreRoot = nullptr;
    std::shared_ptr<bc::Timeline> moreTimeline;
    bc::Node* crossButton = nullptr;
    bc::Node* nextButton = nullptr;
    bc::Node* backButton = nullptr;
    std::array<bc::Sprite*, 11> appSlots{};
    bool picturesReady = false;
    bool closed = false;
};
