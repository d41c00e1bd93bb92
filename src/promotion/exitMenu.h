// exitMenu: the popup the back key opens, asking whether to leave the game.
//
// The title menu and every activity create one on entry (global z-order 10, local z-order 30). The
// back key toggles it; "yes" ends the application, "no" closes the panel. While it shows it closes the
// game-wide input lock and sets "exitVisible", which the big banner checks before opening its link.
// The promotion layers draw above it: while one covers the screen, a back key waits until it has
// closed, and the buttons do not answer.
#pragma once

#include <memory>

#include "engine/Layer.h"
#include "engine/Touch.h"

namespace bc {
class EventDispatcher;
class Menu;
class Timeline;
class KeyListener;
class TouchListener;
}  // namespace bc

/// Store key: bool, true while the exit popup is open.
inline constexpr const char kExitVisibleKey[] = "exitVisible";
/// Store key: bool, when true building the popup leaves "touchState" alone (nothing writes it).
inline constexpr const char kIsOnMainKey[] = "isOnMain";
/// Store key: bool, the popup builds its content only while false (the loading screen clears it).
inline constexpr const char kDownloadExitImageCompleteKey[] = "downloadExitImageComplete";
/// Scene files of the popup.
inline constexpr const char kExitMenuSceneFile[] = "exitMenu.csb";
inline constexpr const char kDimmerSceneFile[] = "Armatures/black.csb";
/// Fixed priority of the popup's back-key listener.
inline constexpr int kExitKeyPriority = 3;

class exitMenu : public bc::Layer {
  public:
    /// The popup for `host` (the screen itself); `menu`, when given, is disabled while it shows.
    static std::shared_ptr<exitMenu> createExitMenu(bc::Menu* menu, bc::Layer* host);
    /// Allocates and initialises the popup; none when its initialisation fails.
    static std::shared_ptr<exitMenu> create(bc::Menu* menu, bc::Layer* host);
    ~exitMenu() override;
    const char* typeName() const override { return "exitMenu"; }

    /// Initialisation with the optional menu and the host layer.
    virtual bool init(bc::Menu* menu, bc::Layer* host);
    /// Builds the popup's content and registers the back-key handler.
    void loadDefault();

    bool onTouchBegan(const bc::Touch& touch) override;
    /// Back key (escape and backspace map to it): opens or closes the popup.
    void onKeyReleased(bc::KeyCode key);

    /// True while the popup is open.
    bool isShown() const { return popupShown; }
    /// True while the popup's question is up ("exitVisible", still up for the touch on "no" that
    /// closes it) and its panel lies under the design point `world`.
    bool panelCovers(bc::Vec2 world) const;

  private:
    void open();
    void close(bool clearVisibleNow);
    bool promotionLayerShowing() const;
    void openOnceNoPromotionLayerShows();

    bc::Layer* hostLayer = nullptr;
    bc::Menu* hostMenu = nullptr;
    bool onMainScreen = false;
    bool touchGuard = false;
    bool popupShown = false;
    bool waitingForPromotionLayer = false;  // a back key came while a promotion layer covered the screen
    bc::Node* dimmer = nullptr;
    bc::Node* exitRoot = nullptr;
    std::shared_ptr<bc::Timeline> exitTimeline;
    bc::Node* textPanel = nullptr;
    bc::Node* yesButton = nullptr;
    bc::Node* noButton = nullptr;
    std::shared_ptr<bc::TouchListener> touchListener;
    std::shared_ptr<bc::KeyListener> keyListener;
    bc::EventDispatcher* keyDispatcher = nullptr;  // the director's, which outlives its scenes
};

/// True when an exit popup among `host`'s children covers the design point `world` with its panel
/// (see exitMenu::panelCovers); false without one.
bool exitPanelCovers(const bc::Node* host, bc::Vec2 world);
