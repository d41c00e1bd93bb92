#include "TriangleRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ModulatedBlend.h"
#include "PixelLoop.h"

namespace bc {

namespace {

// SDL places triangle corners on a grid of half pixels: whole-pixel corners times two, so that pixel
// centres (odd numbers) can be tested against the edges in integers.
struct Point {
    int x, y;
};

// Corners further out than this would overflow the 32-bit edge arithmetic SDL uses; such batches
// are left to SDL.
constexpr float kMaxCoordinate = 4096.0f;

inline int64_t cross(Point a, Point b, int64_t cx, int64_t cy) {
    return int64_t(b.x - a.x) * (cy - a.y) - int64_t(b.y - a.y) * (cx - a.x);
}

// Whether edge a-b is a top or left edge, which owns the pixel centres lying exactly on it.
bool ownsCentresOnIt(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floorDiv(int64_t n, int64_t d) {  // d > 0
    const int64_t q = n / d;
    return q * d > n ? q - 1 : q;
}

struct Triangle {
    // The pixels tested: the corners' bounding box clipped to the frame, in frame pixels.
    int left = 0, top = 0, width = 0, height = 0;
    // The three edge functions at the centre of the box's top-left pixel, their steps one pixel
    // right and one pixel down, and what is added to each before the inside test (0 or -1).
    int64_t edge[3]{}, stepX[3]{}, stepY[3]{}, bias[3]{};
    int64_t area = 0;
    // Texel column and row, times area, as linear functions of the first two edge functions.
    int64_t columnFrom0 = 0, columnFrom1 = 0, columnBase = 0;
    int64_t rowFrom0 = 0, rowFrom1 = 0, rowBase = 0;
    uint8_t colour[4]{};
};

const float* at(const float* base, int stride, size_t i) {
    return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(base) + i * size_t(stride));
}

bool sameVertex(const RasterVertices& v, size_t i, size_t j) {
    const float *p = at(v.xy, v.xyStride, i), *q = at(v.xy, v.xyStride, j);
    const float *s = at(v.uv, v.uvStride, i), *t = at(v.uv, v.uvStride, j);
    return p[0] == q[0] && p[1] == q[1] && s[0] == t[0] && s[1] == t[1] &&
           std::memcmp(v.colour + i * size_t(v.colourStride), v.colour + j * size_t(v.colourStride), 4) == 0;
}

// SDL's software renderer looks at each triangle with the one before: when they share two corners and
// make an evenly coloured axis-aligned rectangle, it copies the rectangle instead. Which pairs it takes
// follows its own walk through the batch, repeated here.
bool sdlTakesARectangle(const RasterVertices& v) {
    int prev[3] = {-1, -1, -1};
    auto x = [&](int k) { return at(v.xy, v.xyStride, size_t(k))[0]; };
    auto y = [&](int k) { return at(v.xy, v.xyStride, size_t(k))[1]; };
    auto colour = [&](int k) {
        uint32_t c;
        std::memcpy(&c, v.colour + size_t(k) * size_t(v.colourStride), 4);
        return c;
    };
    for (size_t t = 0; t + 3 <= v.count; t += 3) {
        int k[3];
        for (int i = 0; i < 3; ++i) {
            k[i] = int(t) + i;  // a corner equal to one of the previous triangle's counts as that one
            if (prev[0] == -1) continue;
            for (int p : prev)
                if (sameVertex(v, size_t(p), t + size_t(i))) {
                    k[i] = p;
                    break;
                }
        }
        if (prev[0] != -1) {
            int shared = 0;
            for (int p : prev) shared += (p == k[0] || p == k[1] || p == k[2]) ? 1 : 0;
            if (shared == 2) {
                const float x0 = x(k[0]), y0 = y(k[0]), x1 = x(k[1]), y1 = y(k[1]), x2 = x(k[2]), y2 = y(k[2]);
                int a, b;
                if (x0 <= x1 && y0 <= y1) a = (x0 <= x2 && y0 <= y2) ? k[0] : k[2];
                else a = (x1 <= x2 && y1 <= y2) ? k[1] : k[2];
                if (x0 >= x1 && y0 >= y1) b = (x0 >= x2 && y0 >= y2) ? k[0] : k[2];
                else b = (x1 >= x2 && y1 >= y2) ? k[1] : k[2];
                auto third = [&](const int* of) {
                    if (of[0] != a && of[0] != b) return of[0];
                    if (of[1] != a && of[1] != b) return of[1];
                    return of[2];
                };
                const int c = third(k), c2 = third(prev);
                auto rightAngleAt = [&](int corner) {
                    return (x(a) == x(corner) && y(b) == y(corner)) || (y(a) == y(corner) && x(b) == x(corner));
                };
                if (rightAngleAt(c) && rightAngleAt(c2) && colour(a) == colour(b) && colour(a) == colour(c) &&
                    colour(a) == colour(c2))
                    return true;
            }
        }
        std::copy(k, k + 3, prev);
    }
    return false;
}

// Intersects r with the rectangle (x, y, w, h) as SDL_IntersectRect does; false when nothing is left.
bool intersect(int& rx, int& ry, int& rw, int& rh, int x, int y, int w, int h) {
    if (rw <= 0 || rh <= 0 || w <= 0 || h <= 0) return false;
    const int right = std::min(rx + rw, x + w), bottom = std::min(ry + rh, y + h);
    rx = std::max(rx, x);
    ry = std::max(ry, y);
    rw = right - rx;
    rh = bottom - ry;
    return rw > 0 && rh > 0;
}

enum class Setup { Draw, Nothing, Unsupported };

// Works out a triangle the way SDL's triangle blitter sets it up, from the vertices as its renderer
// queues them: positions and texel coordinates truncated to whole numbers.
Setup setUp(const RasterVertices& v, size_t first, const RasterPicture& picture, const RasterFrame& frame,
            Triangle& tri) {
    Point d[3], s[3];
    for (int i = 0; i < 3; ++i) {
        const float* p = at(v.xy, v.xyStride, first + size_t(i));
        const float* t = at(v.uv, v.uvStride, first + size_t(i));
        if (!(std::fabs(p[0]) <= kMaxCoordinate && std::fabs(p[1]) <= kMaxCoordinate)) return Setup::Unsupported;
        if (!(t[0] >= 0.0f && t[0] <= 1.0f && t[1] >= 0.0f && t[1] <= 1.0f)) return Setup::Unsupported;
        d[i] = {int(p[0]) * 2, int(p[1]) * 2};
        s[i] = {int(t[0] * float(picture.width)), int(t[1] * float(picture.height))};
    }
    const uint8_t* c0 = v.colour + first * size_t(v.colourStride);
    if (std::memcmp(c0, c0 + v.colourStride, 4) != 0 || std::memcmp(c0, c0 + 2 * v.colourStride, 4) != 0)
        return Setup::Unsupported;
    std::memcpy(tri.colour, c0, 4);

    const int64_t signedArea = cross(d[0], d[1], d[2].x, d[2].y);
    if (signedArea == 0) return Setup::Nothing;

    // The largest texel coordinate the corners reach is one past the last texel; SDL steps it back.
    const int maxX = std::max({s[0].x, s[1].x, s[2].x}), minX = std::min({s[0].x, s[1].x, s[2].x});
    const int maxY = std::max({s[0].y, s[1].y, s[2].y}), minY = std::min({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
        if (maxX > minX && p.x == maxX) --p.x;
        if (maxY > minY && p.y == maxY) --p.y;
        if (p.x >= picture.width || p.y >= picture.height) return Setup::Unsupported;
    }

    const int minDx = std::min({d[0].x, d[1].x, d[2].x}), maxDx = std::max({d[0].x, d[1].x, d[2].x});
    const int minDy = std::min({d[0].y, d[1].y, d[2].y}), maxDy = std::max({d[0].y, d[1].y, d[2].y});
    tri.left = minDx / 2;
    tri.top = minDy / 2;
    tri.width = (maxDx - minDx) / 2;
    tri.height = (maxDy - minDy) / 2;
    if (!intersect(tri.left, tri.top, tri.width, tri.height, 0, 0, frame.width, frame.height) ||
        !intersect(tri.left, tri.top, tri.width, tri.height, frame.clipX, frame.clipY, frame.clipWidth,
                   frame.clipHeight))
        return Setup::Nothing;

    const bool clockwise = signedArea > 0;
    const int64_t sign = clockwise ? 1 : -1;
    tri.area = signedArea * sign;
    const int64_t cx = int64_t(tri.left) * 2 + 1, cy = int64_t(tri.top) * 2 + 1;
    const int edges[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const Point a = d[edges[i][0]], b = d[edges[i][1]];
        tri.edge[i] = cross(a, b, cx, cy) * sign;
        tri.stepX[i] = int64_t(a.y - b.y) * 2 * sign;
        tri.stepY[i] = int64_t(b.x - a.x) * 2 * sign;
        tri.bias[i] = ownsCentresOnIt(a, b, clockwise) ? 0 : -1;
    }
    // SDL keeps texel coordinate times area in 32 bits; where that would overflow, SDL is left to it.
    const int64_t baseX = int64_t(s[2].x) * tri.area, baseY = int64_t(s[2].y) * tri.area;
    if (baseX > INT32_MAX || baseY > INT32_MAX) return Setup::Unsupported;
    tri.columnFrom0 = s[0].x - s[2].x;
    tri.columnFrom1 = s[1].x - s[2].x;
    tri.columnBase = baseX;
    tri.rowFrom0 = s[0].y - s[2].y;
    tri.rowFrom1 = s[1].y - s[2].y;
    tri.rowBase = baseY;
    return Setup::Draw;
}

// Steps n / d (floored) along a line exactly: quotient and remainder, moved by a constant each step, so
// that no step divides. The carry is taken without a branch, as it comes irregularly.
template <typename Int>
struct Stepper {
    Int quotient = 0, remainder = 0, stepQuotient = 0, stepRemainder = 0, divisor = 1;
    Stepper() = default;
    Stepper(int64_t start, int64_t step, int64_t d) : divisor(Int(d)) {
        restart(start);
        stepQuotient = Int(floorDiv(step, d));
        stepRemainder = Int(step - int64_t(stepQuotient) * d);
    }
    // Goes on from `start`, with the same step.
    void restart(int64_t start) {
        // Starts inside a triangle are never negative and mostly fit 32 bits, whose division is the
        // cheaper one.
        if (start >= 0 && start <= int64_t(UINT32_MAX)) {
            const uint32_t q = uint32_t(start) / uint32_t(divisor);
            quotient = Int(q);
            remainder = Int(uint32_t(start) - q * uint32_t(divisor));
        } else {
            quotient = Int(floorDiv(start, divisor));
            remainder = Int(start - int64_t(quotient) * divisor);
        }
    }
    void next() {
        remainder += stepRemainder;
        const Int carry = remainder >= divisor ? 1 : 0;
        remainder -= divisor & -carry;
        quotient += stepQuotient + carry;
    }
};

// Eight steppers of one line side by side, for eight pixels in a row: lane k is k steps ahead of the
// first, and every lane moves eight steps at a time. Unsigned, as the remainders stay below twice a
// divisor that fits 31 bits.
typedef uint32_t Lanes __attribute__((vector_size(32)));
constexpr int kLanes = int(sizeof(Lanes) / 4);

struct LaneStepper {
    Lanes aheadQuotient{}, aheadRemainder{};  // lane k's lead on the first: k steps
    uint32_t stepQuotient = 0, stepRemainder = 0, divisor = 1;  // eight steps
    Lanes quotient{}, remainder{};

    LaneStepper(int64_t step, int64_t d) : divisor(uint32_t(d)) {
        for (int k = 0; k < kLanes; ++k) {
            const int64_t q = floorDiv(step * k, d);
            aheadQuotient[k] = uint32_t(q);
            aheadRemainder[k] = uint32_t(step * k - q * d);
        }
        const int64_t q = floorDiv(step * kLanes, d);
        stepQuotient = uint32_t(q);
        stepRemainder = uint32_t(step * kLanes - q * d);
    }
    // The lanes from the first one's quotient and remainder.
    BC_PIXEL_INLINE void start(uint32_t firstQuotient, uint32_t firstRemainder) {
        remainder = firstRemainder + aheadRemainder;
        const Lanes carry = (Lanes)(remainder >= divisor);  // all bits set where true
        remainder -= divisor & carry;
        quotient = firstQuotient + aheadQuotient - carry;
    }
    BC_PIXEL_INLINE void next() {
        remainder += stepRemainder;
        const Lanes carry = (Lanes)(remainder >= divisor);
        remainder -= divisor & carry;
        quotient += stepQuotient - carry;
    }
};

BC_PIXEL_LOOP void draw(const Triangle& tri, const RasterPicture& picture, bool additive, const RasterFrame& frame,
                        std::vector<uint32_t>& texels) {
    // Inside edge i means edge[i] + bias[i] + x * stepX[i] >= 0 for the pixel x of the row: x from
    // -floor(value / stepX) on where stepX > 0, up to floor(value / -stepX) where it is negative, all of the
    // row or none where it is 0. The floored quotients move by a constant from row to row.
    Stepper<int64_t> bound[3];
    for (int i = 0; i < 3; ++i) {
        const int64_t step = tri.stepX[i] < 0 ? -tri.stepX[i] : tri.stepX[i];
        if (step != 0) bound[i] = Stepper<int64_t>(tri.edge[i] + tri.bias[i], tri.stepY[i], step);
    }
    int64_t edge[3] = {tri.edge[0], tri.edge[1], tri.edge[2]};
    // Texel column and row times area move by these for each pixel to the right.
    const int64_t columnStep = tri.stepX[0] * tri.columnFrom0 + tri.stepX[1] * tri.columnFrom1;
    const int64_t rowStep = tri.stepX[0] * tri.rowFrom0 + tri.stepX[1] * tri.rowFrom1;
    Stepper<int32_t> column(0, columnStep, tri.area), row(0, rowStep, tri.area);
    LaneStepper columns(columnStep, tri.area), rows(rowStep, tri.area);
    texels.resize(size_t(tri.width));
    uint32_t* out = texels.data();
    const auto* source = reinterpret_cast<const uint32_t*>(picture.pixels);
    const size_t width = size_t(picture.width);
    uint8_t* line = frame.pixels + size_t(tri.top) * size_t(frame.pitch) + size_t(tri.left) * 4;
    for (int y = 0; y < tri.height; ++y, line += frame.pitch) {
        // The pixels inside all three edges form one run [from, to) of the row.
        int64_t from = 0, to = tri.width;
        for (int i = 0; i < 3; ++i) {
            const int64_t step = tri.stepX[i];
            if (step > 0) from = std::max(from, -bound[i].quotient);
            else if (step < 0) to = std::min(to, bound[i].quotient + 1);
            else if (edge[i] + tri.bias[i] < 0) to = 0;
            if (step != 0) bound[i].next();
        }
        if (from < to) {
            const int64_t w0 = edge[0] + tri.stepX[0] * from, w1 = edge[1] + tri.stepX[1] * from;
            column.restart(w0 * tri.columnFrom0 + w1 * tri.columnFrom1 + tri.columnBase);
            row.restart(w0 * tri.rowFrom0 + w1 * tri.rowFrom1 + tri.rowBase);
            const int count = int(to - from);
            // The runs of the next rows lie about under this one; rows are too short for the processor to
            // fetch the frame ahead by itself, and one row's time is too short to wait for memory.
            for (int ahead = 1; ahead <= 2 && y + ahead < tri.height; ++ahead)
                for (int64_t at = from * 4; at < to * 4; at += 64)
                    __builtin_prefetch(line + ahead * frame.pitch + at, 1);
            // Eight texels' places at a time, then their fetches; lanes past the run are not fetched.
            columns.start(uint32_t(column.quotient), uint32_t(column.remainder));
            rows.start(uint32_t(row.quotient), uint32_t(row.remainder));
            for (int i = 0; i < count; i += kLanes) {
                const Lanes at = rows.quotient * uint32_t(width) + columns.quotient;
                const int n = std::min(kLanes, count - i);
                for (int k = 0; k < n; ++k) out[i + k] = source[at[k]];
                columns.next();
                rows.next();
            }
            blendModulated(reinterpret_cast<const uint8_t*>(out), line + from * 4, size_t(count), tri.colour, additive);
        }
        for (int i = 0; i < 3; ++i) edge[i] += tri.stepY[i];
    }
}

}  // namespace

bool drawTriangles(const RasterVertices& vertices, const RasterPicture& picture, bool additive,
                   const RasterFrame& frame) {
    if (!frame.pixels || !picture.pixels || picture.width <= 0 || picture.height <= 0) return false;
    if (sdlTakesARectangle(vertices)) return false;
    Triangle tri;
    for (size_t t = 0; t + 3 <= vertices.count; t += 3)
        if (setUp(vertices, t, picture, frame, tri) == Setup::Unsupported) return false;
    thread_local std::vector<uint32_t> texels;
    for (size_t t = 0; t + 3 <= vertices.count; t += 3)
        if (setUp(vertices, t, picture, frame, tri) == Setup::Draw) draw(tri, picture, additive, frame, texels);
    return true;
}

}  // namespace bc
