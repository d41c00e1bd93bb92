/*
 * Runs an application or a bare scene without a window, frame by frame under a test's control. The
 * constructor builds a headless Runtime over a data directory and attaches a timeline recorder;
 * launch() or runScene() then gives it something to run. Touches and keys go straight to the
 * director's event dispatcher, and simulated time moves on through step(), which the other
 * advancing methods call. What happened is read back from the recorders, the store and the scene
 * tree. Log settings and misses are static state in LogConfig, so harnesses alive at the same time
 * share them.
 */
#include "engine/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "Runtime.h"
#include "StateDump.h"
#include "engine/Audio.h"
#include "engine/HostBridge.h"
#include "engine/LinkOpener.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace bc {
namespace {

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brightchores-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the name of the new
    // directory.
    if (!mkdtemp(pattern.data())) return "";
    return pattern + "/";
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        options_.dataDir = makeTempDir();
        // Marks the directory for removal in the destructor; one named by the caller is left on
        // disk.
        ownsDataDir_ = true;
    }
    if (options_.dataDir.back() != '/') options_.dataDir += '/';
    LogConfig::setStrict(options_.strict);
    // Misses are kept outside the harness, so those of an earlier one are dropped before this one
    // starts.
    LogConfig::clearMisses();
    Runtime::Config config;
    config.assetRoot = options_.assetRoot;
    config.dataDir = options_.dataDir;
    config.headless = true;
    config.drawEveryFrame = options_.render;
    config.seed = options_.seed;
    runtime_ = std::make_unique<Runtime>(config);
    Director* director = &runtime_->director();
    // The clock keeps a raw pointer to the director, which the runtime owns, so it must not be
    // called once the runtime is gone.
    LogConfig::setClock([director] { return director->time(); });
    director->attach(std::make_shared<TimelineRecorder>());
}

Harness::~Harness() {
    // launch() gives the runtime a reference to the application, so the runtime is destroyed
    // before the object it may still refer to.
    runtime_.reset();
    app_.reset();
    LogConfig::setClock({});
    if (ownsDataDir_) {
        // With an error_code a failed removal is ignored instead of throwing a filesystem error
        // out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(options_.dataDir, ignored);
    }
}

bool Harness::launch(std::unique_ptr<Application> app) {
    // The harness takes ownership before launching and keeps the application even when launch()
    // returns false.
    app_ = std::move(app);
    return runtime_->launch(*app_);
}

void Harness::runScene(std::shared_ptr<Scene> scene) {
    runtime_->director().makeCurrent();
    runtime_->director().runWithScene(std::move(scene));
}

void Harness::advance(double seconds) {
    // Rounds to the nearest frame, because a quotient such as 5.9999 would lose a frame if cut
    // off. At an interval of 1/60, 0.5 seconds is 30 frames.
    step(static_cast<int>(std::lround(seconds / runtime_->director().animationInterval())));
}

void Harness::step(int frames) {
    // Stops early once the director has been asked to end, so fewer frames than requested may run.
    for (int i = 0; i < frames && !runtime_->director().isEndRequested(); ++i) runtime_->frame();
    // A step ends with its frames' writes on disk, where a test may read them.
    runtime_->services().store->waitUntilSaved();
}

void Harness::advanceTo(double t) {
    // A time in the past, or less than half a frame ahead, rounds to zero or below and runs
    // nothing.
    int frames = static_cast<int>(std::lround((t - now()) / runtime_->director().animationInterval()));
    if (frames > 0) step(frames);
}

double Harness::stepUntilScreen(const std::string& screenName, double limit) {
    // The screen is compared before each step, so a screen already showing returns the current
    // time without running a frame.
    for (double end = now() + limit; now() < end && !runtime_->director().isEndRequested(); step())
        if (screen() == screenName) return now();
    // The last step may have brought the screen up just as the limit was reached, so it is
    // compared once more. -1 means it never matched.
    return screen() == screenName ? now() : -1;
}

double Harness::now() const {
    return runtime_->director().time();
}

void Harness::touchDown(int id, Vec2 p) {
    runtime_->director().events().touchBegan(id, p);
}
void Harness::touchMove(int id, Vec2 p) {
    runtime_->director().events().touchMoved(id, p);
}
void Harness::touchUp(int id, Vec2 p) {
    runtime_->director().events().touchEnded(id, p);
}

void Harness::tap(Vec2 p) {
    touchDown(0, p);
    // Stepping between press and release lets the scene run with the touch held. Nothing is
    // stepped after the release, so effects that need later frames need another step().
    step();
    touchUp(0, p);
}

// True means the node was found and a tap sent to its centre, not that anything reacted to it.
bool Harness::tapNode(const std::string& path) {
    Node* node = find(path);
    if (!node) return false;
    tap(centreOf(node));
    return true;
}

void Harness::pressBack() {
    runtime_->director().events().keyPressed(KeyCode::Back);
    runtime_->director().events().keyReleased(KeyCode::Back);
}

Node* Harness::find(const std::string& path) const {
    Scene* scene = runtime_->director().runningScene();
    if (!scene) return nullptr;
    if (path.find('/') == std::string::npos) return scene->findDescendant(path);
    if (Node* direct = scene->findByPath(path)) return direct;
    // A path may start below the scene's own children: look for its first name anywhere.
    auto slash = path.find('/');
    // For "panel/ok" this finds "panel" at any depth and then follows "ok" from there. Only the
    // match findDescendant() returns is tried.
    Node* first = scene->findDescendant(path.substr(0, slash));
    return first ? first->findByPath(path.substr(slash + 1)) : nullptr;
}

Vec2 Harness::centreOf(const Node* node) const {
    Rect box = node->worldBoundingBox();
    return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
}

std::string Harness::screen() const {
    return runningScreenName(runtime_->director());
}

Director& Harness::director() {
    return runtime_->director();
}
Services& Harness::services() {
    return runtime_->services();
}
KeyValueStore& Harness::store() {
    return *runtime_->services().store;
}
MainThreadQueue& Harness::queue() {
    return runtime_->queue();
}
RecordingAudio* Harness::audio() {
    // Null when the service in use is not the recording kind; host() and links() work the same
    // way.
    return dynamic_cast<RecordingAudio*>(runtime_->services().audio.get());
}
RecordingHostBridge* Harness::host() {
    return dynamic_cast<RecordingHostBridge*>(runtime_->services().host.get());
}
RecordingLinkOpener* Harness::links() {
    return dynamic_cast<RecordingLinkOpener*>(runtime_->services().links.get());
}

std::vector<RecordedCall> Harness::calls() const {
    std::vector<RecordedCall> out;
    Services& s = runtime_->services();
    if (auto* audio = dynamic_cast<RecordingAudio*>(s.audio.get())) {
        for (const AudioCall& c : audio->calls()) {
            // One number has to serve each kind of audio call: the volume for "volume", otherwise
            // 1 for looped and 0 for not.
            double value = c.what == "volume" ? c.volume : (c.loop ? 1 : 0);
            out.push_back({c.time, c.what, c.file, value});
        }
    }
    if (auto* host = dynamic_cast<RecordingHostBridge*>(s.host.get())) {
        for (const HostCall& c : host->calls())
            out.push_back({c.time, c.methodName, c.className, double(c.value)});
    }
    if (auto* links = dynamic_cast<RecordingLinkOpener*>(s.links.get())) {
        for (const LinkCall& c : links->calls())
            out.push_back({c.time, "open", c.address, c.accepted ? 1.0 : 0.0});
    }
    // The lists were appended one after another, so they are merged by time here. Being stable,
    // the sort keeps calls of equal time in the order audio, host, links, and each recorder's own
    // order within that.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return out;
}

std::vector<RecordedCall> Harness::calls(const std::string& what) const {
    std::vector<RecordedCall> out;
    for (auto& c : calls())
        if (c.what == what) out.push_back(c);
    return out;
}

std::vector<TimelineCall> Harness::animations() const {
    const auto* recorder = runtime_->director().attached<TimelineRecorder>();
    return recorder ? recorder->calls() : std::vector<TimelineCall>{};
}

std::vector<TimelineCall> Harness::plays(const std::string& animation) const {
    std::vector<TimelineCall> out;
    for (auto& c : animations())
        if (c.what == "play" && c.animation == animation) out.push_back(c);
    return out;
}

// Empties the recorders that are present. Misses are kept by LogConfig and stay.
void Harness::clearCalls() {
    if (auto* r = runtime_->director().attached<TimelineRecorder>()) r->clear();
    if (auto* a = audio()) a->clearCalls();
    if (auto* h = host()) h->clearCalls();
    if (auto* l = links()) l->clearCalls();
}

std::vector<std::string> Harness::misses() const {
    return LogConfig::misses();
}

bool Harness::screenshot(const std::string& path) {
    return runtime_->screenshot(path);
}

std::string Harness::dumpJson() const {
    return stateDumpJson(runtime_->director(), *runtime_->services().store);
}

std::string Harness::dataDir() const {
    return options_.dataDir;
}

}  // namespace bc
