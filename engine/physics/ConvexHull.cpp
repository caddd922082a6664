#include "engine/physics/ConvexHull.h"

#include <algorithm>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float DistanceSquared(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

/// Drops points that lie within `weldDistance` of one kept before them.
int Weld(const Vec2* points, int count, float weldDistance, Vec2* out) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        bool near = std::any_of(out, out + kept, [&](Vec2 k) {
            return DistanceSquared(k, points[i]) < weldDistance * weldDistance;
        });
        if (!near) out[kept++] = points[i];
    }
    return kept;
}

/// Insertion sort: at most a handful of points, and no allocation.
void SortByXThenY(Vec2* points, int count) {
    auto before = [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    for (int i = 1; i < count; ++i) {
        Vec2 p = points[i];
        int j = i;
        for (; j > 0 && before(p, points[j - 1]); --j) points[j] = points[j - 1];
        points[j] = p;
    }
}

}  // namespace

int ConvexHull(const Vec2* points, int count, float weldDistance, std::array<Vec2, MAX_POLYGON_POINTS>& out) {
    std::array<Vec2, MAX_POLYGON_POINTS> sorted;
    int n = Weld(points, std::min(count, MAX_POLYGON_POINTS), weldDistance, sorted.data());
    if (n < 3) return 0;
    SortByXThenY(sorted.data(), n);

    // Andrew's monotone chain: the lower hull left to right, then the upper hull back.
    std::array<Vec2, 2 * MAX_POLYGON_POINTS> hull;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
        hull[k++] = sorted[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
        hull[k++] = sorted[i];
    }
    int corners = k - 1;  // the last point repeats the first
    if (corners < 3) return 0;
    std::copy(hull.begin(), hull.begin() + corners, out.begin());
    return corners;
}

float PolygonArea(const Vec2* points, int count) {
    float twice = 0;
    for (int i = 0; i < count; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % count];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

}  // namespace engine
