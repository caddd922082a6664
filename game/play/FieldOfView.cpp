/*
 * Casts a fan of rays from a world-space apex late in every frame, shapes the mesh from where they
 * end, and reacts when one meets the cat or a bird first. Awake writes the colours and triangle
 * indices; Rebuild then moves only vertex positions, so all three rely on the one index layout
 * given by the constants below. Within a rebuild the directions come first, because FindNearby
 * builds its query box from them, and the raycasts then run against the colliders it collected.
 * Changes to apex, angle, opening or length show at the next rebuild.
 */
#include "game/play/FieldOfView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/serial/FieldVisitor.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/RealBirdObject.h"

namespace game {

namespace {

// With 101 rays the blocks are: apex 0, ray ends 1 to 101, inner rim 102 to 202, outer rim 203 to
// 303, sides 304 to 306 and 307 to 309. That fills VERTEX_COUNT, 310.
constexpr int APEX = 0;
constexpr int FIRST_END = 1;
constexpr int FIRST_RIM_INNER = FIRST_END + FieldOfView::RAY_COUNT;
// These share the ray ends' positions but need vertices of their own: a vertex holds one colour,
// and fill and rim differ there.
constexpr int FIRST_RIM_OUTER = FIRST_RIM_INNER + FieldOfView::RAY_COUNT;
/// Two side bands, along the first and the last ray: apex, ray end, a point inside the fan.
constexpr int FIRST_SIDE = FIRST_RIM_OUTER + FieldOfView::RAY_COUNT;
constexpr int LAST_SIDE = FIRST_SIDE + 3;

std::vector<std::int32_t> LayersOf(engine::LayerMask mask) {
    std::vector<std::int32_t> layers;
    for (int layer = 0; layer < engine::LAYER_COUNT; ++layer) {
        if (mask & engine::LayerBit(layer)) layers.push_back(layer);
    }
    return layers;
}

// Repeated layers do no harm, as the bits are or-ed together.
engine::LayerMask MaskOf(const std::vector<std::int32_t>& layers) {
    engine::LayerMask mask = 0;
    for (std::int32_t layer : layers) {
        // A number out of range has no bit, so it is reported and adds nothing while the rest of
        // the list still counts.
        if (engine::LayerBit(layer) == 0)
            engine::Log::Error("vision cone: layer " + std::to_string(layer) + " is not 0..31");
        mask |= engine::LayerBit(layer);
    }
    return mask;
}

}  // namespace

// Copies the settings only. The renderer, the decoration and the per-frame lists stay empty, so
// the copy binds its own in Awake instead of drawing into the source's mesh.
FieldOfView::FieldOfView(const FieldOfView& other)
    : Behaviour(other),
      layerMask(other.layerMask),
      fov(other.fov),
      viewDistance(other.viewDistance),
      origin(other.origin),
      startingAngle(other.startingAngle),
      fillColor(other.fillColor),
      edgeColor(other.edgeColor),
      edgeWidth(other.edgeWidth) {}

void FieldOfView::VisitFields(engine::FieldVisitor& v) {
    // Content lists layer numbers; a bit mask would be unreadable in a template.
    std::vector<std::int32_t> layers = LayersOf(layerMask);
    v.Field("layerMask", layers);
    if (v.IsReading()) layerMask = MaskOf(layers);
    v.Field("fov", fov);
    v.Field("fillColor", fillColor);
    v.Field("edgeColor", edgeColor);
    v.Field("edgeWidth", edgeWidth);
}

void FieldOfView::Awake() {
    engine::MeshRenderer* mesh = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!mesh) mesh = gameObject()->AddComponent<engine::MeshRenderer>();
    MeshRenderer = mesh;
    triangle = gameObject()->Find("triangle");
    // Must come before PaintVertices, which writes by index into this buffer.
    mesh->vertices.assign(VERTEX_COUNT, engine::MeshVertex{});
    PaintVertices(*mesh);
    BuildTriangles(*mesh);
}

void FieldOfView::PaintVertices(engine::MeshRenderer& mesh) const {
    engine::Color innerRim = edgeColor;
    innerRim.a = 0;  // the rim fades in towards the far end of the rays
    for (int i = 0; i < FIRST_RIM_INNER; ++i)
        mesh.vertices[i].color = fillColor;
    for (int i = 0; i < RAY_COUNT; ++i) {
        mesh.vertices[FIRST_RIM_INNER + i].color = innerRim;
        mesh.vertices[FIRST_RIM_OUTER + i].color = edgeColor;
    }
    // The third point of each side band is transparent, so the bright edge fades into the fan.
    for (int side : {FIRST_SIDE, LAST_SIDE}) {
        mesh.vertices[side].color = edgeColor;
        mesh.vertices[side + 1].color = edgeColor;
        mesh.vertices[side + 2].color = innerRim;
    }
}

void FieldOfView::BuildTriangles(engine::MeshRenderer& mesh) const {
    mesh.indices.clear();
    // 101 rays leave 100 gaps: 100 fan triangles, then 200 for the rim and 2 for the sides.
    for (int i = FIRST_END; i < FIRST_END + RAY_COUNT - 1; ++i)
        mesh.AddTriangle(APEX, i, i + 1);
    for (int i = 0; i < RAY_COUNT - 1; ++i) {
        int inner = FIRST_RIM_INNER + i, outer = FIRST_RIM_OUTER + i;
        mesh.AddTriangle(inner, outer, outer + 1);
        mesh.AddTriangle(inner, outer + 1, inner + 1);
    }
    for (int side : {FIRST_SIDE, LAST_SIDE})
        mesh.AddTriangle(side, side + 1, side + 2);
}

void FieldOfView::LateUpdate() {
    Rebuild();
}

void FieldOfView::Rebuild() {
    engine::MeshRenderer* mesh = MeshRenderer.Get();
    // Without a buffer of exactly this size the writes below could run past its end.
    if (!mesh || static_cast<int>(mesh->vertices.size()) != VERTEX_COUNT) return;
    engine::Physics* physics = engine::Physics::Current();
    const engine::Vec2 apex = origin.xy();
    // Rays are cast in the world; the mesh is drawn at the cone object's pose.
    const engine::Affine2D toLocal = transform()->WorldMatrix().Inverse();
    mesh->vertices[APEX].position = toLocal.Apply(apex);
    float angle = startingAngle;
    for (engine::Vec2& direction : directions_) {
        direction = GetVectorFromAngle(angle).xy();
        // The rays have 100 gaps between them: a fov of 40 gives steps of 0.4 degrees, so a start
        // at -65 ends at -105.
        angle -= fov / (RAY_COUNT - 1);
    }
    if (physics) FindNearby(*physics, apex);
    for (int i = 0; i < RAY_COUNT; ++i) {
        const engine::Vec2 direction = directions_[static_cast<size_t>(i)];
        float length = viewDistance;
        std::optional<engine::RaycastHit2D> hit;
        // Without physics each ray keeps its full length and the cone is still drawn.
        if (physics) hit = physics->RaycastAmong(nearbyColliders_, apex, direction, viewDistance);
        if (hit) {
            length = hit->distance;
            OnRayHit(*hit->collider);
        }
        const engine::Vec2 end = hit ? hit->point : apex + direction * viewDistance;
        // The rim is never deeper than the ray is long, or its inner point would land behind the
        // apex: a hit at 0.05 cuts a width of 0.15 to 0.05.
        const float rim = std::fmin(edgeWidth, std::fmax(length, 0.0f));
        mesh->vertices[FIRST_END + i].position = toLocal.Apply(end);
        mesh->vertices[FIRST_RIM_OUTER + i].position = toLocal.Apply(end);
        mesh->vertices[FIRST_RIM_INNER + i].position = toLocal.Apply(end - direction * rim);
        if (i == 0 || i == RAY_COUNT - 1) {
            // Into the fan: clockwise of the first ray, counter-clockwise of the last.
            const float turn = (i == 0) == (fov >= 0) ? 1.0f : -1.0f;
            // For a fov of 40 and a first ray pointing down, (0, -1), this gives (-1, 0), which is
            // clockwise of it. A negative fov opens the fan the other way and flips the sign at
            // both ends.
            const engine::Vec2 inward{direction.y * turn, -direction.x * turn};
            const int side = i == 0 ? FIRST_SIDE : LAST_SIDE;
            mesh->vertices[side].position = toLocal.Apply(apex);
            mesh->vertices[side + 1].position = toLocal.Apply(end);
            mesh->vertices[side + 2].position = toLocal.Apply(end + inward * rim);
        }
    }
}

void FieldOfView::FindNearby(engine::Physics& physics, engine::Vec2 apex) {
    // A little room around the fan: the rays' ends are found by the physics' own arithmetic.
    constexpr float MARGIN = 0.01f;
    // A box that holds the apex and a ray's far end holds the whole ray, so testing end points is
    // enough.
    engine::Vec2 low = apex, high = apex;
    for (const engine::Vec2& direction : directions_) {
        const engine::Vec2 end = apex + direction * viewDistance;
        low = {std::fmin(low.x, end.x), std::fmin(low.y, end.y)};
        high = {std::fmax(high.x, end.x), std::fmax(high.y, end.y)};
    }
    // The layer mask is applied here; the raycasts take only the resulting list.
    physics.OverlapBounds(low - engine::Vec2{MARGIN, MARGIN}, high + engine::Vec2{MARGIN, MARGIN}, layerMask,
                          nearbyColliders_);
    // Started afresh at each rebuild, so no cat or bird pointer is carried over from an earlier
    // one.
    nearby_.clear();
    for (engine::Collider2D* collider : nearbyColliders_) nearby_.push_back({collider});
}

// Runs for each ray that hits, so a cat met by 20 rays is reported 20 times in one rebuild; only
// the component lookup is done once per collider.
void FieldOfView::OnRayHit(engine::Collider2D& collider) {
    auto found = std::find_if(nearby_.begin(), nearby_.end(), [&](const Nearby& n) { return n.collider == &collider; });
    if (found == nearby_.end()) return;
    Nearby& seen = *found;
    if (!seen.known) {
        seen.known = true;
        engine::GameObject* object = collider.gameObject();
        // The collider may sit on a child object, hence the search upwards. What is neither cat
        // nor bird is plain cover and just ends the ray.
        seen.cat = object->GetComponentInParent<PlayerController>();
        if (!seen.cat) seen.bird = object->GetComponentInParent<RealBirdObject>();
    }
    if (seen.cat) {
        // The cat of a bonus street is never caught.
        if (!seen.cat->travelCharacter) GameplayController::Instance()->OnPlayerLose(true);
    } else if (seen.bird) {
        seen.bird->OnAction();
    }
}

void FieldOfView::SetOrigin(engine::Vec3 newOrigin, bool resetViewDistance) {
    origin = newOrigin;
    if (resetViewDistance) viewDistance = RESET_VIEW_DISTANCE;
}

void FieldOfView::SetAimDirection(engine::Vec3 aimDirection) {
    // The rays turn clockwise from the first, so that one starts half the opening ahead: aiming
    // straight down, 270, with a fov of 40 starts at 290 and ends at 250.
    startingAngle = GetAngleFromVectorFloat(aimDirection) + fov / 2;
}

void FieldOfView::SetMaterial(engine::Color material) {
    if (engine::MeshRenderer* mesh = MeshRenderer.Get()) mesh->color = material;
}

void FieldOfView::SetTriangleRotation(float degrees) {
    if (engine::GameObject* decoration = triangle.Get()) decoration->transform()->SetLocalRotation(degrees);
}

engine::Vec3 FieldOfView::GetVectorFromAngle(float degrees) {
    const float radians = degrees * (engine::math::PI / 180.0f);
    return {std::cos(radians), std::sin(radians), 0};
}

float FieldOfView::GetAngleFromVectorFloat(engine::Vec3 direction) {
    const float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (length <= 0.00001f) return 0;
    float angle = std::atan2(direction.y / length, direction.x / length) * (180.0f / engine::math::PI);
    // atan2 yields -180 to 180; straight down comes out as -90 and becomes 270.
    if (angle < 0) angle += 360;
    return angle;
}

}  // namespace game
