// The parsed content of a scene file (".csb"): a node tree and an optional timeline, as plain data.
//
// Parsing is separate from building nodes so the format can be checked, cached and fuzzed without
// a scene graph. docs/scene-format.md describes the text format.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Easing.h"
#include "engine/Types.h"

namespace bc {

/// What a node of a scene file becomes.
enum class SceneNodeKind { Group, Sprite, Particle, File };

/// One node as written in the file. Optional fields are those the file may leave out; for an embedded
/// file ("file" kind) only the fields actually written are laid over the embedded root.
struct SceneNodeDesc {
    /// Child name used by lookups and timeline paths.
    std::optional<std::string> name;
    /// What the node becomes (a group unless the file says otherwise).
    SceneNodeKind kind = SceneNodeKind::Group;
    std::string picture;  ///< sprite picture
    std::string file;     ///< particle file or embedded scene file
    /// Position in the parent's space, design units.
    std::optional<float> x, y;
    /// Anchor point, 0..1 of the content size.
    std::optional<Vec2> anchor;
    /// Content size in design units.
    std::optional<Size> size;
    /// Scale factors along x and y.
    std::optional<Vec2> scale;
    /// Rotation in degrees, clockwise.
    std::optional<float> rotation;
    /// Opacity 0..255, cascading to the children.
    std::optional<uint8_t> opacity;
    /// Tint, cascading to the children.
    std::optional<Color3B> color;
    /// Whether the node is drawn.
    std::optional<bool> visible;
    /// Local z-order among the siblings.
    std::optional<int> z;
    /// Integer tag.
    std::optional<int> tag;
    /// Additive blending for a sprite or particle system.
    std::optional<bool> additive;
    /// Child nodes, in file order.
    std::vector<SceneNodeDesc> children;
};

/// A property a timeline track animates.
enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible, Color, Picture };

/// The value of a key; which member is meaningful depends on the track's property.
struct TrackValue {
    std::array<float, 3> numbers{};  ///< position/scale: x, y; rotation/opacity: [0]; color: r, g, b
    bool flag = false;               ///< visible
    std::string text;                ///< picture
};

/// One key of a track: the value at `frame` and the curve towards the next key.
struct TrackKey {
    /// Frame the key sits on.
    int frame = 0;
    /// The property's value at that frame.
    TrackValue value;
    ease::Fn ease = ease::linear;  ///< curve towards the next key
};

/// The keys of one property of one node, addressed by a path relative to the timeline's node.
struct TrackDesc {
    std::string node;  ///< child names joined by '/', "" for the timeline's own node
    /// The property the keys animate.
    TrackProperty property = TrackProperty::Position;
    std::vector<TrackKey> keys;  ///< sorted by frame, never empty

    /// The value at `frame`, or none before the first key. Between keys numeric properties follow the
    /// earlier key's ease; visible and picture hold the earlier key. After the last key it holds.
    std::optional<TrackValue> sample(int frame) const;
    /// Frame of the first key.
    int firstFrame() const { return keys.front().frame; }
    /// Frame of the last key.
    int lastFrame() const { return keys.back().frame; }
};

/// A named frame range, both ends inclusive.
struct FrameRange {
    /// First frame of the range.
    int start = 0;
    /// Last frame of the range.
    int end = 0;
    /// Equal when both ends match.
    constexpr bool operator==(const FrameRange&) const = default;
};

/// The fastest timeline a file may declare: far beyond any real animation, and low enough that one
/// frame is always a time step the clock can tell apart.
inline constexpr float kMaxTimelineFps = 1000;

/// The timeline part of a scene file.
struct TimelineDesc {
    /// Frames per second, above 0 and at most kMaxTimelineFps.
    float fps = 30;
    int duration = 0;  ///< last frame
    /// The named frame ranges, by name.
    std::map<std::string, FrameRange> animations;
    /// Every animated property of every node.
    std::vector<TrackDesc> tracks;
};

/// A whole scene file.
struct SceneFileDesc {
    /// The root node and its subtree.
    SceneNodeDesc root;
    /// The timeline, when the file has one.
    std::optional<TimelineDesc> timeline;
};

/// Parses scene-file text. On failure returns none and, when `error` is given, a short reason naming
/// the offending field. Never throws.
std::optional<SceneFileDesc> parseSceneFile(std::string_view text, std::string* error = nullptr);

/// The property with the given scene-file name ("position", "scale"...), or none.
std::optional<TrackProperty> trackPropertyFromName(std::string_view name);

}  // namespace bc
