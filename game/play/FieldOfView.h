#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Collider2D;
class GameObject;
class Physics;
}  // namespace engine

namespace game {

class PlayerController;
class RealBirdObject;

/// One vision cone of the watcher: a fan of RAY_COUNT rays cast late in every frame from
/// `origin`, starting at `startingAngle` and turning clockwise through `fov` degrees. Each
/// ray stops at the first collider on `layerMask` it meets; the cone's mesh is rebuilt from
/// where the rays end, so it visibly stops at cover. A ray that meets the level's cat first
/// loses the run; one that meets a bird first startles it.
///
/// `origin` and the rays are in world coordinates wherever the cone's object sits; the mesh
/// is mapped into that object's space for drawing. The mesh buffers are sized once, so a
/// rebuild allocates nothing. The rays are tested only against the colliders inside the
/// cone's bounds, each looked at once a frame for being the cat or a bird.
class FieldOfView : public engine::Behaviour {
public:
    static constexpr int RAY_COUNT = 101;
    /// The apex and one end point per ray (the fan), an inner and an outer point per ray (the
    /// bright rim at the rays' ends), and three points for each of the two bright sides.
    static constexpr int VERTEX_COUNT = 1 + 3 * RAY_COUNT + 6;
    /// Distance (world units) of the cone's opening after SetOrigin with a reset.
    static constexpr float RESET_VIEW_DISTANCE = 0.5f;

    FieldOfView() = default;
    FieldOfView(const FieldOfView& other);

    // Serialized fields.
    /// The collider layers the rays can meet.
    engine::LayerMask layerMask = engine::ALL_LAYERS;
    /// Opening of the cone, degrees.
    float fov = 40;
    /// Length of the rays, world units.
    float viewDistance = RESET_VIEW_DISTANCE;
    /// Apex of the cone, world coordinates.
    engine::Vec3 origin;
    /// Direction of the first ray, degrees counter-clockwise from +x; the others follow clockwise.
    float startingAngle = 0;
    /// The cone's fill: warm yellow, translucent.
    engine::Color fillColor{1.0f, 0.84f, 0.35f, 0.35f};
    /// The rim along the far end of the rays, brighter than the fill.
    engine::Color edgeColor{1.0f, 0.93f, 0.6f, 0.75f};
    /// Depth of the rim, world units.
    float edgeWidth = 0.15f;

    /// Draws the cone: the mesh renderer on the same object, found (or added) in Awake.
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    /// The child "triangle", a decoration turned with the cone; may be absent.
    engine::Ref<engine::GameObject> triangle;

    void VisitFields(engine::FieldVisitor& v) override;

    /// Moves the apex; with `resetViewDistance` the cone starts short again.
    void SetOrigin(engine::Vec3 newOrigin, bool resetViewDistance);
    void SetFoV(float newFov) { fov = newFov; }
    void UpdateFov(float delta) { fov += delta; }
    void SetViewDistance(float distance) { viewDistance = distance; }
    void UpdateViewDistance(float delta) { viewDistance += delta; }
    void SetStartAngle(float angle) { startingAngle = angle; }
    void UpdateAngle(float delta) { startingAngle += delta; }
    /// Centres the cone on `aimDirection`.
    void SetAimDirection(engine::Vec3 aimDirection);
    float GetStartAngle() const { return startingAngle; }
    engine::Vec3 GetOrigin() const { return origin; }
    float GetFov() const { return fov; }
    /// Tints the whole cone.
    void SetMaterial(engine::Color material);
    /// Turns the decoration, if there is one, to `degrees` about z.
    void SetTriangleRotation(float degrees);

    /// Casts the rays and rebuilds the mesh now; LateUpdate does it every frame.
    void Rebuild();

    /// The unit direction of angle `degrees`, in single precision.
    static engine::Vec3 GetVectorFromAngle(float degrees);
    /// The angle of `direction` in [0, 360) degrees; 0 for a vector of length at most 0.00001.
    static float GetAngleFromVectorFloat(engine::Vec3 direction);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// A collider inside the cone's bounds this frame, and what it is once a ray met it.
    struct Nearby {
        engine::Collider2D* collider;
        bool known = false;
        PlayerController* cat = nullptr;
        RealBirdObject* bird = nullptr;
    };

    /// Fills nearby_ with the colliders the rays of this frame may meet.
    void FindNearby(engine::Physics& physics, engine::Vec2 apex);
    /// Reacts to what a ray met first: the level's cat is seen, a bird flies off.
    void OnRayHit(engine::Collider2D& collider);

    std::array<engine::Vec2, RAY_COUNT> directions_{};
    std::vector<engine::Collider2D*> nearbyColliders_;
    std::vector<Nearby> nearby_;
    void BuildTriangles(engine::MeshRenderer& mesh) const;
    void PaintVertices(engine::MeshRenderer& mesh) const;
};

}  // namespace game
