/*
 * Implements 2D affine matrices and the conversion between local and world poses. World values are
 * not cached: a query walks up the parents recursively, so it reflects the latest local values and
 * costs more the deeper the object sits. Positions send x and y through the matrices but add z up
 * the chain, while rotation() and lossyScale() combine angles and scales without a matrix. The
 * setters undo the parent's part to find the local value.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// The product applies `o` first and this matrix second, so a parent's matrix belongs on the left
// of its child's.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};  // a zero scale collapses space; no inverse exists
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The translation is sent through the inverted linear part and negated: scale 2 with tx 10
    // gives r.a 0.5 and r.tx -5, which takes x = 14 back to 2.
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::TRS(Vec2 p, float rotationDegrees, Vec2 s) {
    float rad = rotationDegrees * math::DEG_TO_RAD;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scale acts first, then rotation, then translation: (1, 0) with scale (2, 1), 90 degrees and
    // p (5, 0) lands at about (5, 2).
    return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, p.x, p.y};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject_->parent();
    return p ? p->transform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(localPosition_.xy(), localRotation_, localScale_.xy());
}

Affine2D Transform::WorldMatrix() const {
    Transform* p = parent();
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
    Transform* p = parent();
    if (!p) return localPosition_;
    Vec2 xy = p->WorldMatrix().Apply(localPosition_.xy());
    return {xy.x, xy.y, p->position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    if (!p) {
        localPosition_ = world;
        return;
    }
    Vec2 xy = p->WorldMatrix().Inverse().Apply(world.xy());
    localPosition_ = {xy.x, xy.y, world.z - p->position().z};
}

float Transform::rotation() const {
    Transform* p = parent();
    // Angles add up without wrapping, so 270 under a parent at 180 reads as 450.
    return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* p = parent();
    localRotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return localScale_;
    Vec3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::CopyPoseFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace engine
