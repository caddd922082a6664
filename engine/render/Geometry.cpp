/*
 * Rejects shapes that cannot show by testing all their vertices against each screen edge, without
 * looking for exact overlap.
 */
#include "engine/render/Geometry.h"

namespace engine {

bool OutsideScreen(std::span<const Vertex> vertices, SizeInt screen) {
    bool left = true, right = true, above = true, below = true;
    for (const Vertex& v : vertices) {
        left = left && v.position.x < 0;
        right = right && v.position.x > static_cast<float>(screen.width);
        above = above && v.position.y < 0;
        below = below && v.position.y > static_cast<float>(screen.height);
    }
    // No vertices at all leaves every flag true, so counts as outside.
    return left || right || above || below;
}

}  // namespace engine
