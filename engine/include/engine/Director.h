// The director: runs scenes on a fixed clock, owns the event dispatcher, the random source and the
// design-space mapping, and reaches the services.
//
// Not a process singleton: several directors may exist one after another (or side by side in a test);
// Director::current() is the one most recently made current (construction, tick, or makeCurrent());
// when that one is destroyed, the newest surviving director takes over.
//
// One tick, in order: start a pending scene change; advance the clock; step every running node's
// actions; call scheduled updates; advance the fade; visit the scene into the draw list; run the
// frame-end hooks; release nodes removed during the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/Random.h"
#include "engine/Types.h"

namespace bc {

class Node;
class Scene;
struct Services;

/// Runs the scenes on the fixed clock and reaches the dispatcher, random source and services.
class Director {
  public:
    /// A director with no scene, 1/60 s frames and the 960 x 640 design resolution; it becomes current.
    Director();
    /// Exits and cleans up its scenes; current() keeps the director it named, or the newest one left.
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// The director being stepped or most recently made current; null when none exists.
    static Director* current();
    /// Makes this the director current() returns.
    void makeCurrent();

    // --- scenes ---

    /// Runs the first scene: its entry hook and entry-transition-finished hook run at once.
    /// With a scene already running it behaves as replaceScene(scene, 0).
    void runWithScene(std::shared_ptr<Scene> scene);
    /// Replaces the running scene at the start of the next tick, through black over `fadeSeconds`
    /// (0: at once). The incoming scene enters when the fade starts; when it ends the outgoing scene
    /// exits and the incoming one's entry transition finishes. Touches and keys are dropped meanwhile.
    /// A request made during a fade starts when that fade ends (the latest request wins).
    void replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds = 0.5);
    /// The scene shown (the incoming one once a fade has started); null before the first.
    Scene* runningScene() const { return running_.get(); }
    /// True while a fade between scenes runs.
    bool isInTransition() const { return outgoing_ != nullptr; }
    /// True from a replaceScene call until the change starts (the scene on show is about to leave).
    bool hasPendingScene() const { return hasPending_; }
    /// Keeps `node` alive until the end of the current frame (removal during a dispatch or a step).
    void releaseLater(std::shared_ptr<Node> node);

    // --- clock ---

    /// Seconds per frame (default 1/60; the game sets 1/30).
    void setAnimationInterval(double seconds);
    double animationInterval() const { return interval_; }
    /// Advances exactly one frame interval (does nothing while paused).
    void tick();
    /// Frames ticked so far.
    uint64_t frameCount() const { return frames_; }
    /// Simulated seconds: the frames ticked times their interval, multiplied rather than summed so
    /// frame 165 at 1/30 s reads 5.5, not 5.4999...
    double time() const {
        return timeAtIntervalChange_ + double(frames_ - framesAtIntervalChange_) * interval_;
    }
    /// Freezes the clock: tick() does nothing until resume(); isPaused tells which.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Asks the loop that drives this director to stop.
    void end() { endRequested_ = true; }
    /// True once end() was called.
    bool isEndRequested() const { return endRequested_; }
    /// Adds `hook`, run at the end of every tick (after drawing, before deferred release). Returns an id.
    int addFrameEndHook(std::function<void()> hook);
    /// Removes the frame-end hook that addFrameEndHook returned `id` for (no-op when unknown).
    void removeFrameEndHook(int id);

    // --- drawing ---

    /// The commands of the last tick's frame (design units), fade overlay included; recorded now when
    /// the tick recorded only its draw ranks (see setDrawListEveryTick).
    const DrawList& drawList();
    /// Re-records the draw list from the current state (a tick does this itself).
    void buildDrawList();
    /// Whether every tick records its frame's whole draw list (the default) or only the draw ranks that
    /// touch dispatch needs, for runs that draw few of their frames (headless); drawList() then records
    /// the rest when a frame is drawn or captured. Touch order is the same either way.
    void setDrawListEveryTick(bool everyTick) { drawListEveryTick_ = everyTick; }
    /// Stamp of the last visit; nodes drawn in it carry the same stamp (for touch priority).
    uint64_t visitStamp() const { return drawList_.stamp(); }

    // --- view and design space ---

    /// Installs the function that opens the window (the app runner does; headless leaves it unset).
    void setViewCreator(std::function<bool(const std::string& name)> creator) {
        viewCreator_ = std::move(creator);
    }
    /// Opens the view titled `name`: calls the creator when one is installed. Returns success.
    bool createView(const std::string& name);
    /// True after createView succeeded.
    bool hasView() const { return hasView_; }
    /// The name passed to the last createView ("" before).
    const std::string& viewName() const { return viewName_; }
    /// Whether the frame statistics overlay is asked for (off by default); displayStats reads it.
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    /// Design resolution, stretched independently along x and y onto the window (exact fit).
    void setDesignResolution(float width, float height);
    Size designResolution() const { return design_; }
    /// The window's size in pixels (set by the runner; defaults to the design resolution).
    void setWindowSize(int width, int height);
    Size windowSize() const { return window_; }
    /// Visible area in design units: with exact fit, the whole design resolution.
    Size visibleSize() const { return design_; }
    /// Bottom-left of the visible area in design units: (0, 0) with exact fit.
    Vec2 visibleOrigin() const { return {0, 0}; }
    /// Window pixel (origin top left, y down) to design point (origin bottom left, y up).
    Vec2 windowToDesign(Vec2 pixel) const;
    /// Design point to window pixel.
    Vec2 designToWindow(Vec2 point) const;

    // --- reachable from anywhere through the director ---

    /// This director's event dispatcher: touches, keys and accelerometer readings go through it.
    EventDispatcher& events() { return events_; }
    /// This director's random source.
    Random& random() { return random_; }
    /// The services bundle (not owned; set by the runner).
    void setServices(Services* services) { services_ = services; }
    Services* services() const { return services_; }
    /// The render module installs how its texture cache is emptied; removeAllTextures() calls it.
    void setTextureCacheClearer(std::function<void()> clearer) { textureClearer_ = std::move(clearer); }
    /// Empties the texture cache (no-op without a clearer).
    void removeAllTextures();
    /// Attaches a module object (one per type) to this director, e.g. the render module's cache.
    template <class T>
    void attach(std::shared_ptr<T> object) {
        attachments_[std::type_index(typeid(T))] = std::move(object);
    }
    /// The attached object of type T, or null.
    template <class T>
    T* attached() const {
        auto it = attachments_.find(std::type_index(typeid(T)));
        return it == attachments_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

  private:
    void beginPendingChange();
    void startScene(std::shared_ptr<Scene> scene, double fade);
    void finishTransition();
    /// Records the frame's draw list, or with `commands` false only its nodes' draw ranks.
    void recordFrame(bool commands);
    void stepNodes(double dt);
    void releaseDeferred();

    EventDispatcher events_;
    Random random_;
    DrawList drawList_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> outgoing_;
    std::shared_ptr<Scene> pending_;
    double pendingFade_ = 0;
    bool hasPending_ = false;
    double fadeDuration_ = 0, fadeElapsed_ = 0;
    double interval_ = 1.0 / 60.0;
    double timeAtIntervalChange_ = 0;
    uint64_t framesAtIntervalChange_ = 0;
    uint64_t frames_ = 0;
    bool paused_ = false;
    bool endRequested_ = false;
    std::vector<std::pair<int, std::function<void()>>> frameEndHooks_;
    int nextHookId_ = 1;
    std::vector<std::shared_ptr<Node>> deferred_;
    std::vector<std::shared_ptr<Node>> stepList_;  // stepNodes' list, kept for its room (empty between ticks)
    bool drawListEveryTick_ = true;
    bool drawListComplete_ = true;  // drawList_ holds the frame's commands, not only its ranks
    std::function<bool(const std::string&)> viewCreator_;
    bool hasView_ = false;
    std::string viewName_;
    bool displayStats_ = false;
    Size design_ = kDesignSize;
    Size window_ = kDesignSize;
    bool windowSet_ = false;
    Services* services_ = nullptr;
    std::function<void()> textureClearer_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> attachments_;
};

}  // namespace bc
