#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

/// Where a ray met a collider. `collider` is valid until that collider is destroyed;
/// keep a Ref to hold on to it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          ///< world coordinates
    Vec2 normal;         ///< the surface normal at `point`, unit length
    float distance = 0;  ///< world units from the ray's origin
    float fraction = 0;  ///< `distance` over the ray's length, 0..1
};

}  // namespace engine
