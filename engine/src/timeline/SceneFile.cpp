// Scene-file parser: JSON text → SceneFileDesc.
//
// Sections: field readers (typed, with the JSON path in every error), nodes, tracks, timeline,
// track sampling. Unknown fields are ignored so files can grow; wrong types and unknown names are
// errors, since a silently half-read file is harder to find than a rejected one.
#include "engine/SceneFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace bc {
namespace {

using nlohmann::json;

// Embedded files are resolved when nodes are built; this only bounds the nesting inside one file.
constexpr int kMaxDepth = 64;

// Carries an error out of any depth of the readers in one step. parseSceneFile catches it and
// turns it into its error text, so it does not reach callers.
struct ParseFailure {
    std::string message;
};

// Must stay noreturn: toKind ends in a call to it without a return value, and the readers use
// their pointers and values right after a failed check.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw ParseFailure{path + ": " + what};
}

// --- field readers ---------------------------------------------------------------------------------

float toFloat(const json& v, const std::string& path) {
    if (!v.is_number()) fail(path, "expected a number");
    double d = v.get<double>();
    // Checked as a double, since converting a value beyond the float range is undefined; 1e39 is a
    // valid double but ends here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        fail(path, "number out of range");
    return static_cast<float>(d);
}

int toInt(const json& v, const std::string& path) {
    if (!v.is_number()) fail(path, "expected a number");
    // Fractions are accepted and rounded, with halves going away from zero: 2.5 becomes 3 and -2.5
    // becomes -3.
    double d = std::round(v.get<double>());
    // Checked before the cast: converting an out-of-range double to int is undefined.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        fail(path, "number out of range");
    return static_cast<int>(d);
}

int toFrame(const json& v, const std::string& path) {
    int f = toInt(v, path);
    // The sign is tested after rounding, so -0.4 counts as frame 0 while -0.5 becomes -1 and is
    // refused.
    if (f < 0) fail(path, "frame must not be negative");
    return f;
}

bool toBool(const json& v, const std::string& path) {
    if (!v.is_boolean()) fail(path, "expected true or false");
    return v.get<bool>();
}

std::string toString(const json& v, const std::string& path) {
    if (!v.is_string()) fail(path, "expected a string");
    return v.get<std::string>();
}

const json& arrayOf(const json& v, size_t n, const std::string& path) {
    // Only the length is checked here; the callers convert each element themselves, so a wrong one
    // is reported with its own index.
    if (!v.is_array() || v.size() != n) fail(path, "expected an array of " + std::to_string(n) + " numbers");
    return v;
}

Vec2 toVec2(const json& v, const std::string& path) {
    const json& a = arrayOf(v, 2, path);
    return {toFloat(a[0], path + "[0]"), toFloat(a[1], path + "[1]")};
}

// A scale is a number (uniform) or [sx, sy].
Vec2 toScale(const json& v, const std::string& path) {
    if (v.is_number()) {
        float s = toFloat(v, path);
        return {s, s};
    }
    return toVec2(v, path);
}

// Opacity and colour components: any number, clamped to 0..255 (so 1e10 is 255, not an error).
uint8_t toByte(const json& v, const std::string& path) {
    if (!v.is_number()) fail(path, "expected a number");
    const double d = v.get<double>();
    // NaN has to be caught before the clamp, which would pass it through to a cast that is
    // undefined for it.
    if (std::isnan(d)) fail(path, "expected a number");
    return static_cast<uint8_t>(std::clamp(std::round(d), 0.0, 255.0));
}

Color3B toColor(const json& v, const std::string& path) {
    const json& a = arrayOf(v, 3, path);
    return {toByte(a[0], path + "[0]"), toByte(a[1], path + "[1]"), toByte(a[2], path + "[2]")};
}

// Returns a pointer into the parsed document, valid only while that document lives, or nullptr
// when the name is absent. A field written as null is present, so it goes to its typed reader and
// is refused there.
const json* field(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// --- nodes -----------------------------------------------------------------------------------------

SceneNodeKind toKind(const json& v, const std::string& path) {
    std::string s = toString(v, path);
    if (s == "node") return SceneNodeKind::Group;
    if (s == "sprite") return SceneNodeKind::Sprite;
    if (s == "particle") return SceneNodeKind::Particle;
    if (s == "file") return SceneNodeKind::File;
    fail(path, "unknown node type \"" + s + "\"");
}

// Reads one node and, by recursion, its children. Position, size, colour and the like are stored
// only when the file has them; SceneReader applies just those, so an unwritten field keeps the
// node's default or the value from an embedded file. The path grows with each level, giving errors
// such as "root/children[1]/x: expected a number".
SceneNodeDesc readNode(const json& v, const std::string& path, int depth) {
    if (!v.is_object()) fail(path, "expected an object");
    // The root is depth 0, so 64 levels below it are accepted and the next one fails before it is
    // read. This keeps a deeply nested file from exhausting the stack.
    if (depth > kMaxDepth) fail(path, "nodes nested too deeply");
    SceneNodeDesc n;
    if (auto* f = field(v, "name")) n.name = toString(*f, path + "/name");
    if (auto* f = field(v, "type")) n.kind = toKind(*f, path + "/type");
    if (auto* f = field(v, "picture")) n.picture = toString(*f, path + "/picture");
    if (auto* f = field(v, "file")) n.file = toString(*f, path + "/file");
    // Tested after both fields are read, so their order in the file does not matter. SceneReader
    // passes this name on when it builds the node.
    if ((n.kind == SceneNodeKind::File || n.kind == SceneNodeKind::Particle) && n.file.empty())
        fail(path, "a \"file\" is required for this type");
    if (auto* f = field(v, "x")) n.x = toFloat(*f, path + "/x");
    if (auto* f = field(v, "y")) n.y = toFloat(*f, path + "/y");
    if (auto* f = field(v, "anchor")) n.anchor = toVec2(*f, path + "/anchor");
    if (auto* f = field(v, "size")) {
        Vec2 s = toVec2(*f, path + "/size");
        n.size = Size{s.x, s.y};
    }
    if (auto* f = field(v, "scale")) n.scale = toScale(*f, path + "/scale");
    if (auto* f = field(v, "rotation")) n.rotation = toFloat(*f, path + "/rotation");
    if (auto* f = field(v, "opacity")) n.opacity = toByte(*f, path + "/opacity");
    if (auto* f = field(v, "color")) n.color = toColor(*f, path + "/color");
    if (auto* f = field(v, "visible")) n.visible = toBool(*f, path + "/visible");
    if (auto* f = field(v, "z")) n.z = toInt(*f, path + "/z");
    if (auto* f = field(v, "tag")) n.tag = toInt(*f, path + "/tag");
    if (auto* f = field(v, "additive")) n.additive = toBool(*f, path + "/additive");
    if (auto* f = field(v, "children")) {
        if (!f->is_array()) fail(path + "/children", "expected an array");
        n.children.reserve(f->size());
        for (size_t i = 0; i < f->size(); ++i)
            n.children.push_back(readNode((*f)[i], path + "/children[" + std::to_string(i) + "]", depth + 1));
    }
    return n;
}

// --- tracks ----------------------------------------------------------------------------------------

TrackValue readValue(TrackProperty property, const json& v, const std::string& path) {
    // The property decides which member is filled: numbers, flag or text. TrackDesc::sample and
    // Timeline::applyTrack pick the member by the same property, so a new property has to be
    // handled in all three places.
    TrackValue out;
    switch (property) {
        case TrackProperty::Position: {
            Vec2 p = toVec2(v, path);
            out.numbers = {p.x, p.y, 0};
            break;
        }
        case TrackProperty::Scale: {
            Vec2 s = toScale(v, path);
            out.numbers = {s.x, s.y, 0};
            break;
        }
        case TrackProperty::Rotation:
            out.numbers[0] = toFloat(v, path);
            break;
        case TrackProperty::Opacity:
            // Limited to a byte but kept as a float, so that sample can blend between two keys
            // before rounding.
            out.numbers[0] = toByte(v, path);
            break;
        case TrackProperty::Visible:
            out.flag = toBool(v, path);
            break;
        case TrackProperty::Color: {
            Color3B c = toColor(v, path);
            out.numbers = {float(c.r), float(c.g), float(c.b)};
            break;
        }
        case TrackProperty::Picture:
            out.text = toString(v, path);
            break;
    }
    return out;
}

TrackDesc readTrack(const json& v, const std::string& path) {
    if (!v.is_object()) fail(path, "expected an object");
    TrackDesc t;
    // The node path is only stored here. Timeline looks it up when it applies a frame, so a path
    // that matches no node is not a parse error.
    if (auto* f = field(v, "node")) t.node = toString(*f, path + "/node");
    const json* prop = field(v, "property");
    if (!prop) fail(path, "\"property\" is required");
    std::string name = toString(*prop, path + "/property");
    // The property must be known before the keys are read, because readValue needs it to tell
    // which JSON type each value should have.
    auto property = trackPropertyFromName(name);
    if (!property) fail(path + "/property", "unknown property \"" + name + "\"");
    t.property = *property;
    const json* keys = field(v, "keys");
    if (!keys || !keys->is_array() || keys->empty()) fail(path + "/keys", "expected a non-empty array");
    for (size_t i = 0; i < keys->size(); ++i) {
        const json& k = (*keys)[i];
        std::string kp = path + "/keys[" + std::to_string(i) + "]";
        if (!k.is_object()) fail(kp, "expected an object");
        const json* frame = field(k, "frame");
        const json* value = field(k, "value");
        if (!frame || !value) fail(kp, "\"frame\" and \"value\" are required");
        TrackKey key;
        key.frame = toFrame(*frame, kp + "/frame");
        key.value = readValue(t.property, *value, kp + "/value");
        // The ease of a key shapes the stretch from that key to the next one, so on the last key
        // it has no effect.
        if (auto* e = field(k, "ease")) {
            std::string en = toString(*e, kp + "/ease");
            key.ease = ease::byName(en);
            if (!key.ease) fail(kp + "/ease", "unknown ease \"" + en + "\"");
        }
        t.keys.push_back(std::move(key));
    }
    // Sorting keeps a hand-edited file with keys out of order working; equal frames keep file order.
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const TrackKey& a, const TrackKey& b) { return a.frame < b.frame; });
    return t;
}

// --- timeline --------------------------------------------------------------------------------------

TimelineDesc readTimeline(const json& v, const std::string& path) {
    if (!v.is_object()) fail(path, "expected an object");
    TimelineDesc t;
    if (auto* f = field(v, "fps")) {
        t.fps = toFloat(*f, path + "/fps");
        // Timeline::step divides by fps to get the length of a frame, so zero must not get
        // through.
        if (!(t.fps > 0)) fail(path + "/fps", "must be above 0");
        if (t.fps > kMaxTimelineFps)
            fail(path + "/fps", "must be at most " + std::to_string(static_cast<int>(kMaxTimelineFps)));
    }
    // Collects the highest frame used by any animation range or track; it is the lower limit for
    // the duration.
    int lastFrame = 0;
    if (auto* f = field(v, "animations")) {
        if (!f->is_object()) fail(path + "/animations", "expected an object");
        for (const auto& [name, range] : f->items()) {
            std::string ap = path + "/animations/" + name;
            const json& r = arrayOf(range, 2, ap);
            FrameRange fr{toFrame(r[0], ap + "[0]"), toFrame(r[1], ap + "[1]")};
            // Equal frames are allowed and make a range of one frame, which Timeline::play
            // finishes at once.
            if (fr.end < fr.start) fail(ap, "end frame before start frame");
            t.animations[name] = fr;
            lastFrame = std::max(lastFrame, fr.end);
        }
    }
    if (auto* f = field(v, "tracks")) {
        if (!f->is_array()) fail(path + "/tracks", "expected an array");
        for (size_t i = 0; i < f->size(); ++i) {
            t.tracks.push_back(readTrack((*f)[i], path + "/tracks[" + std::to_string(i) + "]"));
            lastFrame = std::max(lastFrame, t.tracks.back().lastFrame());
        }
    }
    t.duration = lastFrame;
    // A written duration can lengthen the timeline but not cut off its content: with a last key at
    // 45, a duration of 40 gives 45 and one of 60 gives 60.
    if (auto* f = field(v, "duration")) t.duration = std::max(toFrame(*f, path + "/duration"), lastFrame);
    return t;
}

// t is not limited to 0..1, so an ease that overshoots carries the result past b.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Returns nullopt for both malformed JSON and JSON that breaks the scene rules. error may be null,
// and it is left untouched on success.
std::optional<SceneFileDesc> parseSceneFile(std::string_view text, std::string* error) {
    try {
        json doc = json::parse(text.begin(), text.end());
        if (!doc.is_object()) fail("document", "expected an object");
        const json* root = field(doc, "root");
        if (!root) fail("document", "\"root\" is required");
        SceneFileDesc out;
        out.root = readNode(*root, "root", 0);
        // Unlike other fields, a timeline written as null is treated as absent.
        if (auto* t = field(doc, "timeline"); t && !t->is_null()) out.timeline = readTimeline(*t, "timeline");
        return out;
    } catch (const ParseFailure& f) {
        if (error) *error = f.message;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

// Names must match exactly, including case. readTrack turns nullopt into an error that quotes the
// unknown name.
std::optional<TrackProperty> trackPropertyFromName(std::string_view name) {
    if (name == "position") return TrackProperty::Position;
    if (name == "scale") return TrackProperty::Scale;
    if (name == "rotation") return TrackProperty::Rotation;
    if (name == "opacity") return TrackProperty::Opacity;
    if (name == "visible") return TrackProperty::Visible;
    if (name == "color") return TrackProperty::Color;
    if (name == "picture") return TrackProperty::Picture;
    return std::nullopt;
}

// --- track sampling --------------------------------------------------------------------------------

std::optional<TrackValue> TrackDesc::sample(int frame) const {
    // Before its first key a track has no value, and applyTrack then leaves the node as it is.
    if (keys.empty() || frame < keys.front().frame) return std::nullopt;
    // The last key at or before `frame`.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const TrackKey& k) { return f < k.frame; });
    // prev is valid because the check above guarantees a key at or before frame. When several keys
    // share a frame, the last of them in file order is taken.
    const TrackKey& from = *std::prev(next);
    // Past the last key its value holds. Flags and picture names cannot be blended, so they hold
    // until the next key.
    if (next == keys.end() || property == TrackProperty::Visible || property == TrackProperty::Picture)
        return from.value;
    const TrackKey& to = *next;
    // to.frame is always above frame, and so above from.frame, which keeps the divisor positive.
    // With keys 0 at frame 10 and 100 at frame 20, frame 15 gives 0.5, which a linear ease turns
    // into 50.
    float t = static_cast<float>(from.ease(double(frame - from.frame) / double(to.frame - from.frame)));
    TrackValue out;
    for (size_t i = 0; i < out.numbers.size(); ++i)
        out.numbers[i] = lerp(from.value.numbers[i], to.value.numbers[i], t);
    // applyTrack casts these to uint8_t, so they must be whole and in range. Going from 200 to 250
    // with an eased t of 1.2 gives 260, which becomes 255.
    if (property == TrackProperty::Opacity || property == TrackProperty::Color)
        for (float& n : out.numbers) n = std::clamp(std::round(n), 0.0f, 255.0f);
    return out;
}

}  // namespace bc
