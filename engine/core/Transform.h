#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// A 2D affine map: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;

    static Affine2D TRS(Vec2 position, float rotationDegrees, Vec2 scale);
};

/// Pose of a game object relative to its parent: position, rotation about z in degrees,
/// scale. World values are derived through the parent chain on each call.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    virtual ~Transform() = default;

    GameObject* gameObject() const { return gameObject_; }
    /// The parent's transform, or nullptr at a root.
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale as seen through the parents' scales (rotation ignored).
    Vec3 lossyScale() const;

    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    /// Copies the pose (not the hierarchy) of another transform.
    virtual void CopyPoseFrom(const Transform& other);

private:
    GameObject* gameObject_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
