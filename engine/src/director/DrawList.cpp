/*
 * Collects a frame's geometry as batched triangle commands. addRect builds on addQuad and addQuad
 * on addTriangles, which alone appends to the command list. A frame is built as clear, then the
 * adds, then sortByGlobalZ; whatever is added after the sort stays at the end of the list until it
 * is sorted again.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <atomic>

namespace bc {
namespace {

// Stamps are unique across every list in the process, so a node's remembered stamp can only match the
// list that last drew it.
uint64_t freshStamp() {
    static std::atomic<uint64_t> counter{0};
    // The first stamp is 1, so the 0 that a dispatcher without a director uses matches no list.
    return ++counter;
}

}  // namespace

DrawList::DrawList() : stamp_(freshStamp()) {}

void DrawList::clear() {
    commands_.clear();
    globalZ_ = 0;
    order_ = 0;
    stamp_ = freshStamp();
}

void DrawList::addTriangles(std::shared_ptr<const Texture> texture, BlendMode blend, const Vertex* vertices,
                            size_t count) {
    if (!vertices || count < 3) return;
    // Drops an incomplete last triangle: 7 vertices become 6.
    count -= count % 3;
    // Only the last command may be extended, since joining an earlier one would change the
    // painting order: textures A, B, A make three commands.
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().blend != blend ||
        commands_.back().globalZ != globalZ_) {
        commands_.push_back(DrawCommand{std::move(texture), blend, globalZ_, {}});
    }
    auto& v = commands_.back().vertices;
    v.insert(v.end(), vertices, vertices + count);
}

void DrawList::addQuad(std::shared_ptr<const Texture> texture, BlendMode blend, const Vertex (&c)[4]) {
    // The corners must run around the outline, because the quad is split along the diagonal from
    // c[0] to c[2].
    const Vertex tri[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
    addTriangles(std::move(texture), blend, tri, 6);
}

void DrawList::addRect(const Affine& world, const Rect& local, Color3B color, uint8_t opacity,
                       BlendMode blend) {
    Vertex c[4];
    const Vec2 corners[4] = {{local.minX(), local.minY()},
                             {local.maxX(), local.minY()},
                             {local.maxX(), local.maxY()},
                             {local.minX(), local.maxY()}};
    for (int i = 0; i < 4; ++i) {
        c[i].position = world.apply(corners[i]);
        c[i].r = color.r;
        c[i].g = color.g;
        c[i].b = color.b;
        c[i].a = opacity;
    }
    addQuad(nullptr, blend, c);
}

void DrawList::sortByGlobalZ() {
    // The sort is stable so that commands with equal global Z keep the order they were added in.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
}

size_t DrawList::vertexCount() const {
    size_t n = 0;
    for (const auto& c : commands_) n += c.vertices.size();
    return n;
}

}  // namespace bc
