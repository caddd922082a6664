/*
 * Rebuilds a fan mesh each late update, in the object's local space, from rays cast in world
 * space.
 */
#include "app/demo/ConeCaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace app {

void ConeCaster::LateUpdate() {
    auto* mesh = gameObject()->GetComponent<engine::MeshRenderer>();
    engine::Physics* physics = engine::Physics::Current();
    // Two rays are the minimum because the spread is divided by rays - 1.
    if (!mesh || !physics || rays < 2) return;
    const engine::Vec2 eye = transform()->position().xy();
    const engine::Affine2D toLocal = transform()->WorldMatrix().Inverse();
    mesh->Clear();
    mesh->vertices.push_back({{0, 0}, innerColor});
    for (int i = 0; i < rays; ++i) {
        // With direction -90, width 40 and 101 rays, the angles run from -110 to -70 in steps of
        // 0.4.
        float degrees =
            direction - width * 0.5f + width * static_cast<float>(i) / static_cast<float>(rays - 1);
        engine::Vec2 dir{std::cos(degrees * engine::math::DEG_TO_RAD),
                         std::sin(degrees * engine::math::DEG_TO_RAD)};
        std::optional<engine::RaycastHit2D> hit = physics->Raycast(eye, dir, reach, coverMask);
        engine::Vec2 end = hit ? hit->point : eye + dir * reach;
        mesh->vertices.push_back({toLocal.Apply(end), edgeColor});
        // Vertex 0 is the eye and ray i is vertex i + 1, so this joins it to the previous ray.
        if (i > 0) mesh->AddTriangle(0, i, i + 1);
    }
}

}  // namespace app
