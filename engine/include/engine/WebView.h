// An embedded web page on the screen.
//
// The desktop has no browser engine to embed: the view draws a framed panel showing the page's
// address, and a tap inside it hands the address to the link opener, so the page opens in the
// system's browser. Mobile backends would put a real web view over the same rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace bc {

class TouchListener;

/// Global z-order a web view starts with: above every node of the game.
inline constexpr float kWebViewGlobalZ = 1000.0f;

/// A rectangle showing a web page above the game's drawing; its position is its centre (anchor
/// (0.5, 0.5)).
class WebView : public Node {
  public:
    /// An empty view (no address yet).
    static std::shared_ptr<WebView> create();
    /// Use create(); public for std::make_shared. Anchored at its centre, above the game (kWebViewGlobalZ).
    WebView();
    /// Releases the view and its touch listener.
    ~WebView() override;
    const char* typeName() const override { return "WebView"; }

    /// Loads the page at `address` (replacing the one shown).
    void loadURL(const std::string& address);
    /// The address last loaded ("" before the first).
    const std::string& url() const { return url_; }
    /// Scales the page to the view's width instead of showing it at its own size.
    void setScalesPageToFit(bool fit) { scalesPageToFit_ = fit; }
    /// True when the page is scaled to the view's width.
    bool scalesPageToFit() const { return scalesPageToFit_; }

    /// Starts taking touches inside the view.
    void onEnter() override;
    /// Draws the frame, the address bar with the address and a sketch of the page.
    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    bool containsWorldPoint(Vec2 world) const;

    std::string url_;
    bool scalesPageToFit_ = false;
    std::shared_ptr<TouchListener> listener_;
};

/// Records the address text `text` as 5 × 7 pixel glyphs, the bottom-left of the first glyph at
/// `origin` (local units), each glyph pixel `pixel` units wide. Unknown characters draw as a box.
void drawPixelText(DrawList& list, const Affine& world, Vec2 origin, float pixel, const std::string& text,
                   Color3B color, uint8_t opacity);

/// Width in local units of `text` drawn by drawPixelText with glyph pixels `pixel` units wide.
float pixelTextWidth(const std::string& text, float pixel);

}  // namespace bc
