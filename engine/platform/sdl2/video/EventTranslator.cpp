/*
 * Reduces each SDL event to at most one engine event, so that mouse and fingers arrive as the same
 * touch events. A down event records the pointer, moves are reported only for a recorded pointer,
 * and the up event forgets it, so events must be passed in the order SDL delivers them. Moves or
 * releases without a recorded press yield nothing.
 */
#include "EventTranslator.h"

#include <set>

namespace bc {

namespace {

constexpr int kMouseTouchId = 0;

WindowEvent make(WindowEvent::Kind kind) {
    WindowEvent out;
    out.kind = kind;
    return out;
}

WindowEvent touch(WindowEvent::Kind kind, int id, Vec2 point) {
    WindowEvent out = make(kind);
    out.touchId = id;
    out.point = point;
    return out;
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& f, Size windowSize) {
    // Finger coordinates are normalised to the window, 0..1 from the top left.
    return {f.x * windowSize.width, f.y * windowSize.height};
}

}  // namespace

// With fingers on 0 and 1, lifting the first frees 0 and the next finger gets 0 again. While the
// mouse is pressed, the first finger gets 1.
int EventTranslator::claimTouchId() const {
    // Smallest id held neither by another finger nor by the pressed mouse: a lone finger is id 0 as on a
    // phone, and ids are reused once released.
    std::set<int> used;
    if (mousePressed_) used.insert(kMouseTouchId);
    for (const auto& entry : fingers_) used.insert(entry.second);
    int id = 0;
    while (used.count(id)) ++id;
    return id;
}

std::optional<WindowEvent> EventTranslator::translate(const SDL_Event& e, Size windowSize) {
    using Kind = WindowEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also send synthetic mouse events; their finger events already count.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mousePressed_)
                return std::nullopt;
            // From here motion counts as a drag; hovering without the button is dropped.
            mousePressed_ = true;
            return touch(Kind::TouchDown, kMouseTouchId, {float(e.button.x), float(e.button.y)});
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mousePressed_) return std::nullopt;
            return touch(Kind::TouchMove, kMouseTouchId, {float(e.motion.x), float(e.motion.y)});
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mousePressed_)
                return std::nullopt;
            mousePressed_ = false;
            return touch(Kind::TouchUp, kMouseTouchId, {float(e.button.x), float(e.button.y)});
        case SDL_FINGERDOWN: {
            // A second down for a finger already in the table is ignored, so it keeps the id it
            // was given.
            if (fingers_.count(e.tfinger.fingerId)) return std::nullopt;
            const int id = claimTouchId();
            fingers_[e.tfinger.fingerId] = id;
            return touch(Kind::TouchDown, id, fingerPoint(e.tfinger, windowSize));
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return std::nullopt;
            return touch(Kind::TouchMove, it->second, fingerPoint(e.tfinger, windowSize));
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return std::nullopt;
            // Copied before the erase, which invalidates the iterator. The up event must carry the
            // same id as its down.
            const int id = it->second;
            fingers_.erase(it);
            return touch(Kind::TouchUp, id, fingerPoint(e.tfinger, windowSize));
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            // Holding the key down makes SDL repeat the event; only the first press may count, or
            // one long press would go back several times.
            if (e.key.repeat) return std::nullopt;
            if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return make(Kind::Back);
            return std::nullopt;
        }
        case SDL_QUIT:
            return make(Kind::Quit);
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return make(Kind::Quit);
            // SDL sends this for every size change, whether made by the user or by the program.
            // SDL_WINDOWEVENT_RESIZED follows it for outside changes and is left out, so one
            // resize is not reported twice.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                WindowEvent out = make(Kind::Resized);
                out.windowSize = {float(e.window.data1), float(e.window.data2)};
                return out;
            }
            return std::nullopt;
        case SDL_APP_WILLENTERBACKGROUND:
            return make(Kind::Background);
        case SDL_APP_DIDENTERFOREGROUND:
            return make(Kind::Foreground);
        default:
            return std::nullopt;
    }
}

}  // namespace bc
