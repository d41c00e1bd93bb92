// The desktop web view: a framed panel that shows the page address and opens it on a tap.
//
// Sections: the pixel font, the view's touches, drawing.
#include "engine/WebView.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/Listeners.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace bc {

// --- the pixel font ---------------------------------------------------------------------------
//
// Rows top to bottom, bit 4 the leftmost pixel. Enough characters for web addresses; capitals
// share the small letters' shapes.

namespace {

// One character with its bitmap, five columns by seven rows. Only the low five bits of a row byte
// count, since drawPixelText tests no column beyond the fifth.
struct Glyph {
    char c;
    std::array<uint8_t, 7> rows;
};

// Letters must be entered in lower case, because glyphFor lowers the character before it compares.
// The blank entry for the space keeps it from being drawn as the unknown box.
constexpr Glyph kGlyphs[] = {
    {'a', {0b00000, 0b00000, 0b01110, 0b00001, 0b01111, 0b10001, 0b01111}},
    {'b', {0b10000, 0b10000, 0b10110, 0b11001, 0b10001, 0b10001, 0b11110}},
    {'c', {0b00000, 0b00000, 0b01110, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'d', {0b00001, 0b00001, 0b01101, 0b10011, 0b10001, 0b10001, 0b01111}},
    {'e', {0b00000, 0b00000, 0b01110, 0b10001, 0b11111, 0b10000, 0b01110}},
    {'f', {0b00110, 0b01001, 0b01000, 0b11100, 0b01000, 0b01000, 0b01000}},
    {'g', {0b00000, 0b01111, 0b10001, 0b10001, 0b01111, 0b00001, 0b01110}},
    {'h', {0b10000, 0b10000, 0b10110, 0b11001, 0b10001, 0b10001, 0b10001}},
    {'i', {0b00100, 0b00000, 0b01100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'j', {0b00010, 0b00000, 0b00110, 0b00010, 0b00010, 0b10010, 0b01100}},
    {'k', {0b10000, 0b10000, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010}},
    {'l', {0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'m', {0b00000, 0b00000, 0b11010, 0b10101, 0b10101, 0b10001, 0b10001}},
    {'n', {0b00000, 0b00000, 0b10110, 0b11001, 0b10001, 0b10001, 0b10001}},
    {'o', {0b00000, 0b00000, 0b01110, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'p', {0b00000, 0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000}},
    {'q', {0b00000, 0b01111, 0b10001, 0b10001, 0b01111, 0b00001, 0b00001}},
    {'r', {0b00000, 0b00000, 0b10110, 0b11001, 0b10000, 0b10000, 0b10000}},
    {'s', {0b00000, 0b00000, 0b01110, 0b10000, 0b01110, 0b00001, 0b11110}},
    {'t', {0b01000, 0b01000, 0b11100, 0b01000, 0b01000, 0b01001, 0b00110}},
    {'u', {0b00000, 0b00000, 0b10001, 0b10001, 0b10001, 0b10011, 0b01101}},
    {'v', {0b00000, 0b00000, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
    {'w', {0b00000, 0b00000, 0b10001, 0b10001, 0b10101, 0b10101, 0b01010}},
    {'x', {0b00000, 0b00000, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001}},
    {'y', {0b00000, 0b00000, 0b10001, 0b10001, 0b01111, 0b00001, 0b01110}},
    {'z', {0b00000, 0b00000, 0b11111, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
    {'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
    {'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
    {'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
    {'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
    {'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
    {'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
    {'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
    {':', {0b00000, 0b01100, 0b01100, 0b00000, 0b01100, 0b01100, 0b00000}},
    {'/', {0b00000, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b00000}},
    {'.', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b01100}},
    {',', {0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b00100, 0b01000}},
    {'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
    {'_', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b11111}},
    {'?', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b00000, 0b00100}},
    {'=', {0b00000, 0b00000, 0b11111, 0b00000, 0b11111, 0b00000, 0b00000}},
    {'&', {0b01100, 0b10010, 0b10100, 0b01000, 0b10101, 0b10010, 0b01101}},
    {'%', {0b11000, 0b11001, 0b00010, 0b00100, 0b01000, 0b10011, 0b00011}},
    {'#', {0b01010, 0b01010, 0b11111, 0b01010, 0b11111, 0b01010, 0b01010}},
    {'+', {0b00000, 0b00100, 0b00100, 0b11111, 0b00100, 0b00100, 0b00000}},
    {'~', {0b00000, 0b00000, 0b01000, 0b10101, 0b00010, 0b00000, 0b00000}},
    {'@', {0b01110, 0b10001, 0b00001, 0b01101, 0b10101, 0b10101, 0b01110}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// A hollow box, so a character without a bitmap still shows and takes up its usual width.
constexpr std::array<uint8_t, 7> kUnknownGlyph = {0b11111, 0b10001, 0b10001, 0b10001,
                                                  0b10001, 0b10001, 0b11111};

// Searches the table from the start and never fails. The reference points into constant tables, so
// it stays valid for as long as the caller wants it.
const std::array<uint8_t, 7>& glyphFor(char c) {
    // std::tolower is undefined for negative values other than EOF, and bytes above 127 are
    // negative where char is signed, hence the cast to unsigned char first.
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs) {
        if (g.c == lower) return g.rows;
    }
    // Text is handled byte by byte, so a UTF-8 character of two bytes ends here twice and shows as
    // two boxes.
    return kUnknownGlyph;
}

constexpr int kGlyphAdvance = 6;  // five pixels and one of spacing
// Measured in the panel's own units, not in font pixels, so it stays the same however far the text
// is shrunk.
constexpr float kSeamOverlap = 0.5f;

}  // namespace

// The spacing after the last character is not counted: three characters at pixel size 2 give (3 *
// 6 - 1) * 2 = 34. Empty text is handled apart, as the formula would give a negative width. The
// result grows in proportion to `pixel`, which draw() relies on to fit the address.
float pixelTextWidth(const std::string& text, float pixel) {
    return text.empty() ? 0.0f : (static_cast<float>(text.size()) * kGlyphAdvance - 1) * pixel;
}

// Draws one line of text with its lower left corner at `origin`, y pointing up. It neither wraps
// nor clips, so the caller has to choose a pixel size that fits, with the help of pixelTextWidth.
void drawPixelText(DrawList& list, const Affine& world, Vec2 origin, float pixel, const std::string& text,
                   Color3B color, uint8_t opacity) {
    float x = origin.x;
    for (char c : text) {
        const auto& rows = glyphFor(c);
        for (int row = 0; row < 7; ++row) {
            // The bottom edge of the row. Rows are stored from the top while y grows upwards, so
            // row 0 lies six pixels above the origin and row 6 on it.
            float y = origin.y + static_cast<float>(6 - row) * pixel;
            // One rectangle per run of lit pixels, a little taller than a pixel, so no seams show
            // between neighbours once the panel is stretched onto the screen.
            for (int col = 0; col < 5;) {
                // The mask moves right with the column. For the row 0b01110, column 0 is skipped,
                // the run starts at column 1 and `end` stops at 4, which gives one rectangle three
                // pixels wide.
                if (!(rows[row] & (0b10000 >> col))) {
                    ++col;
                    continue;
                }
                int end = col;
                while (end < 5 && (rows[row] & (0b10000 >> end))) ++end;
                // The overlap is added below only: the bottom drops by half a unit and the height
                // grows by as much, so the top edge stays where it was.
                list.addRect(world,
                             Rect(x + static_cast<float>(col) * pixel, y - kSeamOverlap,
                                  static_cast<float>(end - col) * pixel, pixel + kSeamOverlap),
                             color, opacity);
                // `end` is past `col` here because the pixel at `col` was lit, so the loop always
                // moves on.
                col = end;
            }
        }
        x += kGlyphAdvance * pixel;
    }
}

// --- the view ---------------------------------------------------------------------------------

std::shared_ptr<WebView> WebView::create() {
    return std::make_shared<WebView>();
}

// With the anchor in the middle, the node's position names the centre of the panel.
WebView::WebView() {
    setAnchorPoint({0.5f, 0.5f});
    // A page is a platform view laid over the game's surface: it shows above everything drawn.
    setGlobalZOrder(kWebViewGlobalZ);
}

WebView::~WebView() = default;

// Only stores the address. Nothing is fetched: the next draw shows it and the next tap opens it.
void WebView::loadURL(const std::string& address) {
    url_ = address;
}

// Compares in the node's own coordinates, where the panel is an upright rectangle starting at 0,0.
// Points exactly on an edge count as inside.
bool WebView::containsWorldPoint(Vec2 world) const {
    Vec2 local = convertToNodeSpace(world);
    Size s = contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

void WebView::onEnter() {
    Node::onEnter();
    // A view can leave and enter again with its listener still registered. Adding a second one
    // would open the address twice for one tap.
    if (listener_ && listener_->isRegistered()) return;
    listener_ = TouchListener::create();
    // The page takes the touches that land on it, as an embedded browser would.
    listener_->swallowTouches = true;
    // The touch is claimed wherever it lands on the panel, even with no address set; the address
    // matters only on release.
    listener_->onBegan = [this](const Touch& touch) { return containsWorldPoint(touch.location); };
    listener_->onEnded = [this](const Touch& touch) {
        // A finger that slides off the panel before lifting opens nothing.
        if (url_.empty() || !containsWorldPoint(touch.location)) return;
        // Looked up at the moment of the tap, so no director pointer is kept in the listener.
        Director* d = director();
        if (d && d->services() && d->services()->links) {
            d->services()->links->openUrl(url_);
        } else {
            log("web view: no link opener for %s", url_.c_str());
        }
    };
    if (Director* d = director()) d->events().addNodeListener(listener_, this);
}

// --- drawing ----------------------------------------------------------------------------------

void WebView::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B /*color*/) {
    // Rectangles are added from back to front, each covering part of those before it. The node's
    // opacity applies to all of them, but its colour tint is ignored.
    Size s = contentSize();
    if (s.width <= 0 || s.height <= 0) return;
    const float frame = 4;
    // A quarter of the height, up to 36: a panel 100 high gets a bar of 25, and from 144 upwards
    // it stays at 36.
    const float barHeight = std::min(36.0f, s.height * 0.25f);

    list.addRect(world, Rect(0, 0, s.width, s.height), {70, 78, 92}, opacity);
    // Inset by `frame` on each side, so the darker rectangle beneath remains visible as the
    // border.
    list.addRect(world, Rect(frame, frame, s.width - 2 * frame, s.height - 2 * frame), {255, 255, 255},
                 opacity);

    // Address bar along the top edge.
    float barY = s.height - frame - barHeight;
    list.addRect(world, Rect(frame, barY, s.width - 2 * frame, barHeight), {226, 231, 238}, opacity);
    float field = barHeight - 10;
    list.addRect(world, Rect(frame + 8, barY + 5, s.width - 2 * frame - 16, field), {255, 255, 255}, opacity);
    // The text starts 16 inside the frame and keeps the same distance on the right, hence 32 in
    // total.
    float room = s.width - 2 * frame - 32;
    // Seven rows at a tenth of the field's height leave space above and below. A field of 26 would
    // give 2.6 and is held to 2.5; a field of 15 gives 1.5.
    float pixel = std::min(field / 10.0f, 2.5f);
    float width = pixelTextWidth(url_, pixel);
    // Width is proportional to pixel size, so one scaling fits exactly. Forty characters at 2.5
    // are 597.5 wide; with room for 292 the size drops to about 1.22.
    if (width > room && width > 0) {
        pixel *= room / width;
        width = room;
    }
    // Half of the height left over goes below the text: a field of 26 with pixel size 2.5 leaves
    // 26 - 17.5 = 8.5, so the text sits 4.25 up.
    drawPixelText(list, world, {frame + 16, barY + 5 + (field - 7 * pixel) / 2}, pixel, url_, {40, 60, 110},
                  opacity);

    // A sketch of the page: a heading and lines of text, fitted to the width when asked to.
    float pageWidth = s.width - 2 * frame - 48;
    float lineWidth = scalesPageToFit_ ? pageWidth : std::min(pageWidth, 640.0f);
    float y = barY - 40;
    list.addRect(world, Rect(frame + 24, y, lineWidth * 0.45f, 16), {120, 130, 150}, opacity);
    y -= 30;
    // The number of lines follows from the panel's height. `y` falls by at least 18 each time, so
    // the loop ends, and a low panel may get no lines at all.
    for (int line = 0; y > frame + 16; ++line) {
        float w = lineWidth * ((line % 4 == 3) ? 0.6f : 0.95f);
        list.addRect(world, Rect(frame + 24, y, w, 8), {200, 205, 214}, opacity);
        y -= (line % 4 == 3) ? 30 : 18;
    }
}

}  // namespace bc
