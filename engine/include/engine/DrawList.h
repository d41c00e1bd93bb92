// What one frame draws: batches of textured triangles in design units, in final draw order.
//
// Nodes record into the list while the director visits the scene; the list is then sorted by global z
// (stably) and the backend draws it as it stands, knowing nothing of nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace bc {

/// How a batch is combined with what is already drawn.
enum class BlendMode { Normal, Additive };

/// One corner of a triangle: position in design units, texture coordinates (0..1, v down), colour.
struct Vertex {
    /// Position in design units.
    Vec2 position;
    /// Texture coordinates, 0..1 (v down).
    float u = 0, v = 0;
    /// Vertex colour and opacity, 0..255 each.
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// A run of triangles sharing one texture (or none: solid colour) and one blend mode.
struct DrawCommand {
    std::shared_ptr<const Texture> texture;  ///< null draws the vertex colours alone
    /// How the batch combines with what is drawn before it.
    BlendMode blend = BlendMode::Normal;
    /// Global z of the batch (lower draws first).
    float globalZ = 0;
    std::vector<Vertex> vertices;  ///< three per triangle
};

/// The draw commands of one frame.
class DrawList {
  public:
    /// An empty list with a stamp of its own.
    DrawList();
    /// Empties the list and starts a new visit (a new stamp for node draw ranks).
    void clear();
    /// Global z for the commands recorded next (set by the visit).
    void setGlobalZ(float z) { globalZ_ = z; }
    /// Global z given to commands recorded next.
    float globalZ() const { return globalZ_; }
    /// Appends triangles (three vertices each); joins the previous batch when it is compatible.
    void addTriangles(std::shared_ptr<const Texture> texture, BlendMode blend, const Vertex* vertices,
                      size_t count);
    /// Appends a quad given as bottom-left, bottom-right, top-right, top-left.
    void addQuad(std::shared_ptr<const Texture> texture, BlendMode blend, const Vertex (&corners)[4]);
    /// Appends a solid rectangle already transformed by `world` (a rectangle in local space).
    void addRect(const Affine& world, const Rect& local, Color3B color, uint8_t opacity,
                 BlendMode blend = BlendMode::Normal);
    /// Orders commands by global z, keeping recording order among equal z.
    void sortByGlobalZ();

    /// The recorded commands, in draw order once sorted.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    /// Total vertices of every command.
    size_t vertexCount() const;
    /// True when nothing is recorded.
    bool empty() const { return commands_.empty(); }

    /// Identifies the current visit; nodes remember it with their rank.
    uint64_t stamp() const { return stamp_; }
    /// Hands out visit order numbers (increasing in tree draw order).
    uint64_t nextOrder() { return ++order_; }

  private:
    std::vector<DrawCommand> commands_;
    float globalZ_ = 0;
    uint64_t stamp_ = 0;
    uint64_t order_ = 0;
};

}  // namespace bc
