// kelpoAppsPolicy: the privacy-policy popup. Shows the privacy page in a web view over a panel with a
// close cross; closing writes "privacyload" = true, which the title menu polls.
#pragma once

#include <memory>
#include <string>

#include "common/Music.h"
#include "engine/Layer.h"

namespace bc {
class Menu;
class Sprite;
class WebView;
}  // namespace bc

/// Path of the privacy page on the maker's web server.
inline constexpr const char kPrivacyPagePath[] = "/privacy-mobile.html";

class kelpoAppsPolicy : public bc::Layer, public Music {
  public:
    /// A new popup over `host`; `menu`, when given, is disabled and hidden. Null when it fails.
    static std::shared_ptr<kelpoAppsPolicy> createkelpoAppsPolicy(bc::Menu* menu, bc::Layer* host);
    /// Same as createkelpoAppsPolicy.
    static std::shared_ptr<kelpoAppsPolicy> create(bc::Menu* menu, bc::Layer* host);
    ~kelpoAppsPolicy() override = default;

    const char* typeName() const override { return "kelpoAppsPolicy"; }

    /// The privacy page's address (a build setting plus the page's path).
    static std::string privacyAddress();

    /// Builds the panel, the web view (unless the popup was closed before) and the cross; the page
    /// waits for a grown-up's answer (see ParentGate).
    void showpolicyBg();

    void onEntryTransitionFinished() override;
    bool onTouchBegan(const bc::Touch& touch) override;

    /// Initialisation with the optional menu and the host layer.
    virtual bool init(bc::Menu* menu, bc::Layer* host);

  private:
    void buildPolicy(bool withPage);
    void closePolicy();

    std::shared_ptr<bc::TouchListener> touchListener_;
    bc::Layer* host_ = nullptr;
    bc::WebView* webView_ = nullptr;
    bc::Sprite* backPanel_ = nullptr;
    bc::Sprite* cross_ = nullptr;
    bc::Sprite* white_ = nullptr;
};
