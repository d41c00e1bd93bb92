// Director: scene switching with the fade through black, the fixed-step tick, the design-space mapping.
//
// Sections: current director, scenes and the fade, the tick, drawing, view and design space.
#include "engine/Director.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace bc {
namespace {

Director* g_current = nullptr;
// Directors alive, oldest first: when the current one goes, the newest survivor takes over.
std::vector<Director*> g_live;

/// Adds `node` and every running descendant, parents before children.
void collectRunning(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Node>>& out) {
    if (!node || !node->isRunning()) return;
    out.push_back(node);
    for (const auto& c : node->children()) collectRunning(c, out);
}

}  // namespace

// --- current director ---

Director::Director() : events_(this) {
    g_live.push_back(this);
    makeCurrent();
}

Director::~Director() {
    Director* previous = g_current;
    makeCurrent();
    for (auto* scene : {&outgoing_, &running_}) {
        if (*scene && (*scene)->isRunning()) (*scene)->onExit();
        if (*scene) (*scene)->cleanup();
    }
    pending_.reset();
    outgoing_.reset();
    running_.reset();
    deferred_.clear();
    std::erase(g_live, this);
    bool previousAlive = std::find(g_live.begin(), g_live.end(), previous) != g_live.end();
    g_current = previousAlive ? previous : (g_live.empty() ? nullptr : g_live.back());
}

Director* Director::current() {
    return g_current;
}

void Director::makeCurrent() {
    g_current = this;
}

// --- scenes and the fade ---

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (running_ || outgoing_) {
        replaceScene(std::move(scene), 0);
        return;
    }
    makeCurrent();
    scene->owner_ = this;
    running_ = std::move(scene);
    running_->onEnter();
    running_->onEntryTransitionFinished();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds) {
    if (!scene) return;
    if (!running_ && !outgoing_) {
        runWithScene(std::move(scene));
        return;
    }
    scene->owner_ = this;
    if (hasPending_ && pending_ != scene) releaseLater(std::move(pending_));
    pending_ = std::move(scene);
    pendingFade_ = fadeSeconds;
    hasPending_ = true;
}

void Director::beginPendingChange() {
    if (!hasPending_ || outgoing_) return;
    hasPending_ = false;
    startScene(std::move(pending_), pendingFade_);
}

void Director::startScene(std::shared_ptr<Scene> scene, double fade) {
    std::shared_ptr<Scene> old = std::move(running_);
    running_ = std::move(scene);
    if (fade <= 0) {
        if (old) {
            old->onExit();
            old->cleanup();
            releaseLater(std::move(old));
        }
        running_->onEnter();
        running_->onEntryTransitionFinished();
        return;
    }
    outgoing_ = std::move(old);
    fadeDuration_ = fade;
    fadeElapsed_ = 0;
    // Nothing may reach either scene while they cross: touches already down are forgotten, not ended.
    events_.forgetAllTouches();
    events_.setEnabled(false);
    running_->onEnter();
}

void Director::finishTransition() {
    std::shared_ptr<Scene> old = std::move(outgoing_);
    outgoing_.reset();
    if (old) {
        old->onExit();
        old->cleanup();
        releaseLater(std::move(old));
    }
    events_.setEnabled(true);
    if (running_) running_->onEntryTransitionFinished();
}

void Director::releaseLater(std::shared_ptr<Node> node) {
    if (node) deferred_.push_back(std::move(node));
}

void Director::releaseDeferred() {
    // Destructors may drop further nodes here; keep going until nothing is left.
    while (!deferred_.empty()) {
        auto batch = std::move(deferred_);
        deferred_.clear();
        batch.clear();
    }
}

// --- the tick ---

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) return;
    timeAtIntervalChange_ = time();
    framesAtIntervalChange_ = frames_;
    interval_ = seconds;
}

void Director::tick() {
    if (paused_) return;
    makeCurrent();
    // The scene change comes before the clock moves: a scene entered now sees the time its first
    // frame starts from, and its actions then step through that frame like any others.
    beginPendingChange();
    ++frames_;
    stepNodes(interval_);
    if (outgoing_) {
        fadeElapsed_ += interval_;
        if (fadeElapsed_ >= fadeDuration_ - kTimeEpsilon) finishTransition();
    }
    recordFrame(drawListEveryTick_);
    auto hooks = frameEndHooks_;
    for (auto& [id, hook] : hooks) {
        bool stillThere = std::any_of(frameEndHooks_.begin(), frameEndHooks_.end(),
                                      [id = id](const auto& h) { return h.first == id; });
        if (stillThere && hook) hook();
    }
    releaseDeferred();
}

void Director::stepNodes(double dt) {
    // The frame works on the nodes that run when it begins; nodes added meanwhile start next frame.
    // The list's room is kept from tick to tick (taken, so a step that ticks again gets its own).
    std::vector<std::shared_ptr<Node>> nodes = std::move(stepList_);
    nodes.clear();
    collectRunning(outgoing_, nodes);
    collectRunning(running_, nodes);
    for (auto& n : nodes)
        if (n->isRunning()) n->stepActions(dt);
    auto fdt = static_cast<float>(dt);
    for (auto& n : nodes)
        if (n->isRunning() && n->isUpdateScheduled()) n->update(fdt);
    nodes.clear();  // the nodes go now, as they did when the list was made afresh
    stepList_ = std::move(nodes);
}

int Director::addFrameEndHook(std::function<void()> hook) {
    int id = nextHookId_++;
    frameEndHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Director::removeFrameEndHook(int id) {
    std::erase_if(frameEndHooks_, [id](const auto& h) { return h.first == id; });
}

// --- drawing ---

void Director::buildDrawList() {
    recordFrame(true);
}

const DrawList& Director::drawList() {
    if (!drawListComplete_) recordFrame(true);
    return drawList_;
}

void Director::recordFrame(bool commands) {
    drawList_.clear();
    drawListComplete_ = commands;
    // During a change, first half: the old scene darkens to black; second half: the new one comes out of it.
    const double p = outgoing_ && fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0) : 1.0;
    Scene* shown = outgoing_ && p < 0.5 ? outgoing_.get() : running_.get();
    if (!commands) {
        // The same walk as drawing, giving the nodes the same ranks, with nothing recorded.
        if (shown) shown->rankVisit(drawList_);
        return;
    }
    if (shown) shown->visit(drawList_);
    drawList_.sortByGlobalZ();
    if (!outgoing_) return;
    double black = p < 0.5 ? p * 2 : (1 - p) * 2;
    drawList_.setGlobalZ(std::numeric_limits<float>::max());
    drawList_.addRect(Affine::identity(), Rect(0, 0, design_.width, design_.height), {0, 0, 0},
                      static_cast<uint8_t>(std::lround(std::clamp(black, 0.0, 1.0) * 255)));
}

// --- view and design space ---

bool Director::createView(const std::string& name) {
    viewName_ = name;
    bool ok = viewCreator_ ? viewCreator_(name) : true;
    hasView_ = ok;
    if (!ok) log("createView: could not open \"%s\"", name.c_str());
    return ok;
}

void Director::setDesignResolution(float width, float height) {
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
    if (!windowSet_) window_ = design_;
}

void Director::setWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    window_ = {static_cast<float>(width), static_cast<float>(height)};
    windowSet_ = true;
}

Vec2 Director::windowToDesign(Vec2 pixel) const {
    // Exact fit: each axis stretched on its own, window y pointing down.
    return {pixel.x * design_.width / window_.width,
            (window_.height - pixel.y) * design_.height / window_.height};
}

Vec2 Director::designToWindow(Vec2 point) const {
    return {point.x * window_.width / design_.width,
            window_.height - point.y * window_.height / design_.height};
}

void Director::removeAllTextures() {
    if (textureClearer_) textureClearer_();
}

}  // namespace bc
