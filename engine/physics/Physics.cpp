#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {

Physics* current = nullptr;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

/// Passes the collision engine's begin and end reports on; it forbids any change to the
/// world from inside them, so they are only counted.
class ContactRelay final : public b2ContactListener {
public:
    explicit ContactRelay(ContactTracker& tracker) : tracker_(tracker) {}
    void BeginContact(b2Contact* c) override {
        tracker_.Begin(*ColliderOf(c->GetFixtureA()), *ColliderOf(c->GetFixtureB()));
    }
    void EndContact(b2Contact* c) override {
        tracker_.End(*ColliderOf(c->GetFixtureA()), *ColliderOf(c->GetFixtureB()));
    }

private:
    ContactTracker& tracker_;
};

/// Colliders of one object never touch each other: they cannot move apart, so such a
/// contact would say nothing.
class SeparateObjectsOnly final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return ColliderOf(a)->gameObject() != ColliderOf(b)->gameObject();
    }
};

/// Keeps the nearest fixture on the mask: returning the fraction clips the ray there, and
/// -1 skips a fixture without clipping.
class ClosestHit final : public b2RayCastCallback {
public:
    explicit ClosestHit(LayerMask mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        if ((ColliderOf(f)->layerMask() & mask_) == 0) return -1;
        fixture = f;
        point = p;
        normal = n;
        this->fraction = fraction;
        return fraction;
    }

    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;

private:
    LayerMask mask_;
};

class BoundsQuery final : public b2QueryCallback {
public:
    BoundsQuery(LayerMask mask, std::vector<Collider2D*>& out) : mask_(mask), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        if (ColliderOf(f)->layerMask() & mask_) out_.push_back(ColliderOf(f));
        return true;
    }

private:
    LayerMask mask_;
    std::vector<Collider2D*>& out_;
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, LayerMask mask) : point_(point), mask_(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        if ((ColliderOf(f)->layerMask() & mask_) == 0 || !f->TestPoint(point_)) return true;
        found = ColliderOf(f);
        return false;
    }

    Collider2D* found = nullptr;

private:
    b2Vec2 point_;
    LayerMask mask_;
};

struct Pose {
    b2Vec2 position;
    float angle = 0;  ///< radians
    Vec2 scale;
    bool finite = false;
};

/// The pose of `t` relative to `stage`, an ancestor, the same way round as WorldMatrix.
Affine2D MatrixOnStage(const Transform& t, const Transform& stage) {
    const Transform* parent = t.parent();
    return parent == &stage ? t.LocalMatrix() : MatrixOnStage(*parent, stage) * t.LocalMatrix();
}

bool IsOnStage(const Transform& t, const Transform* stage) {
    for (const Transform* p = t.parent(); p && stage; p = p->parent()) {
        if (p == stage) return true;
    }
    return false;
}

/// Where the collider is in the collision world: relative to the stage (a translation of
/// world space), exactly so for colliders on it, which then keep their pose while it moves.
Pose PoseOf(const Collider2D& collider, const Transform* stage, Vec2 stageOffset) {
    const Transform* t = collider.transform();
    Vec2 position;
    if (IsOnStage(*t, stage)) {
        Affine2D onStage = MatrixOnStage(*t, *stage);
        position = {onStage.tx, onStage.ty};
    } else {
        Affine2D world = t->WorldMatrix();
        position = Vec2{world.tx, world.ty} - stageOffset;
    }
    Vec3 scale = t->lossyScale();
    Pose pose{{position.x, position.y}, t->rotation() * math::DEG_TO_RAD, {scale.x, scale.y}};
    pose.finite = pose.position.IsValid() && std::isfinite(pose.angle);
    return pose;
}

b2Fixture* CreateFixture(b2Body& body, const ColliderShape& shape, Collider2D& collider) {
    b2FixtureDef def;
    // Sensors report overlaps and push nothing; no density keeps mass out of the picture.
    def.isSensor = true;
    def.density = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    b2PolygonShape polygon;
    b2CircleShape circle;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            polygon.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToB2(shape.center), 0);
            def.shape = &polygon;
            break;
        case ColliderShape::Kind::Circle:
            circle.m_p = ToB2(shape.center);
            circle.m_radius = shape.radius;
            def.shape = &circle;
            break;
        case ColliderShape::Kind::Polygon: {
            b2Vec2 points[MAX_POLYGON_POINTS];
            for (int i = 0; i < shape.pointCount; ++i) points[i] = ToB2(shape.points[static_cast<size_t>(i)]);
            polygon.Set(points, shape.pointCount);
            def.shape = &polygon;
            break;
        }
        case ColliderShape::Kind::None:
        case ColliderShape::Kind::Invalid:
            return nullptr;
    }
    return body.CreateFixture(&def);
}

}  // namespace

struct Physics::World {
    struct Body {
        Collider2D* collider;
        b2Body* body;
        b2Fixture* fixture;  ///< null while the shape has no area
        ColliderShape shape;  ///< what the fixture was built from
    };

    World() {
        world.SetContactListener(&relay);
        world.SetContactFilter(&filter);
        // A sleeping pair would miss its end, and SetTransform wakes nothing.
        world.SetAllowSleeping(false);
        // Nothing moves by velocity, so there is no tunnelling to prevent.
        world.SetContinuousPhysics(false);
    }

    void Sync(Body& body);
    /// Reads where the stage is now; all bodies move by the change.
    void FollowStage();
    Vec2 ToWorld(b2Vec2 p) const { return FromB2(p) + stageOffset; }
    b2Vec2 FromWorld(Vec2 p) const { return ToB2(p - stageOffset); }
    void Rebuild(Body& body, const ColliderShape& shape);

    ContactTracker contacts;
    ContactRelay relay{contacts};
    SeparateObjectsOnly filter;
    b2World world{b2Vec2_zero};  ///< after the relay and filter it points to
    std::vector<Body> bodies;    ///< one per collider in the world
    int64_t querySyncFrame = -1;
    Ref<GameObject> stage;
    const Transform* stageTransform = nullptr;  ///< of `stage` as of the last sync
    Vec2 stageOffset;                           ///< world position of the stage as of the last sync
};

void Physics::World::FollowStage() {
    GameObject* object = stage.Get();
    stageTransform = object ? object->transform() : nullptr;
    stageOffset = stageTransform ? stageTransform->position().xy() : Vec2{};
}

void Physics::World::Sync(Body& body) {
    Pose pose = PoseOf(*body.collider, stageTransform, stageOffset);
    ColliderShape shape = body.collider->ShapeFor(pose.scale);
    if (!(shape == body.shape)) Rebuild(body, shape);
    // A pose gone to NaN would corrupt the broad phase; the body waits where it was.
    if (!pose.finite) return;
    if (pose.position == body.body->GetPosition() && pose.angle == body.body->GetAngle()) return;
    body.body->SetTransform(pose.position, pose.angle);
}

void Physics::World::Rebuild(Body& body, const ColliderShape& shape) {
    // Destroying the fixture ends its contacts and the new one begins them again in the
    // next step; the tracker nets the two out, so listeners hear nothing of it.
    if (body.fixture) body.body->DestroyFixture(body.fixture);
    body.shape = shape;
    body.fixture = CreateFixture(*body.body, shape, *body.collider);
    if (shape.kind == ColliderShape::Kind::Invalid) {
        Log::Error("collider on '" + body.collider->gameObject()->name +
                   "': a polygon needs 3 to 8 points that enclose an area");
    }
}

Physics::Physics() : world_(std::make_unique<World>()), previous_(current) { current = this; }

Physics::~Physics() {
    for (World::Body& body : world_->bodies) {
        body.collider->physics_ = nullptr;
        body.collider->slot_ = -1;
    }
    current = previous_;
}

Physics* Physics::Current() { return current; }

namespace {

/// Only a body that senses is dynamic: the collision engine never pairs two of the others.
b2BodyType BodyTypeOf(const Collider2D& collider) {
    return collider.isSensing() ? b2_dynamicBody : b2_staticBody;
}

}  // namespace

void Physics::Add(Collider2D& collider) {
    World& w = *world_;
    Pose pose = PoseOf(collider, w.stageTransform, w.stageOffset);
    b2BodyDef def;
    def.type = BodyTypeOf(collider);
    def.gravityScale = 0;
    def.allowSleep = false;
    if (pose.finite) {
        def.position = pose.position;
        def.angle = pose.angle;
    }
    collider.physics_ = this;
    collider.slot_ = static_cast<int>(w.bodies.size());
    w.bodies.push_back({&collider, w.world.CreateBody(&def), nullptr, {}});
    w.Sync(w.bodies.back());
    if (collider.layerMask() == 0) {
        Log::Error("collider on '" + collider.gameObject()->name + "': layer " + std::to_string(collider.layer) +
                   " is outside 0..31, no ray will meet it");
    }
}

void Physics::UpdateSensing(Collider2D& collider) {
    // Changing the type ends the body's contacts and the next step begins them again; the
    // tracker nets the two out, as for a rebuilt shape. Only a placement makes the collision
    // engine look for new pairs at the start of the next step, not at its end.
    b2Body* body = world_->bodies[static_cast<size_t>(collider.slot_)].body;
    body->SetType(BodyTypeOf(collider));
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

void Physics::Remove(Collider2D& collider) {
    World& w = *world_;
    auto slot = static_cast<size_t>(collider.slot_);
    w.contacts.Forget(collider);
    w.world.DestroyBody(w.bodies[slot].body);
    if (slot + 1 != w.bodies.size()) {
        w.bodies[slot] = w.bodies.back();
        w.bodies[slot].collider->slot_ = static_cast<int>(slot);
    }
    w.bodies.pop_back();
    collider.physics_ = nullptr;
    collider.slot_ = -1;
}

void Physics::FixedStep() {
    SyncTransforms();
    world_->world.Step(FrameTimer::FIXED_DELTA_TIME, 1, 1);
    world_->contacts.Dispatch();
}

void Physics::SyncTransforms() {
    world_->FollowStage();
    for (World::Body& body : world_->bodies) world_->Sync(body);
}

void Physics::SetStage(GameObject* stage) {
    world_->stage = stage;
    // Queries of this frame must see the world laid out anew.
    world_->querySyncFrame = -1;
    SyncTransforms();
}

void Physics::SyncForQuery() {
    if (!Engine::Exists()) return;
    int64_t frame = Engine::Get().timer().frameCount;
    if (frame == world_->querySyncFrame) return;
    world_->querySyncFrame = frame;
    SyncTransforms();
}

namespace {

/// The segment a ray covers, or nullopt for one the collision engine cannot take.
std::optional<b2RayCastInput> RayInput(Vec2 origin, Vec2 direction, float distance) {
    float length = direction.Length();
    if (!(length > 0) || !(distance > 0) || !std::isfinite(distance)) return std::nullopt;
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = input.p1 + distance / length * ToB2(direction);
    input.maxFraction = 1;
    // The collision engine asserts on a ray it cannot tell from a point.
    if (!input.p1.IsValid() || !input.p2.IsValid() || !((input.p2 - input.p1).LengthSquared() > 0))
        return std::nullopt;
    return input;
}

/// Whether the part of the ray still in play passes through `box`: a cheap test that
/// spares most shapes the exact one.
bool RayMeetsBox(const b2RayCastInput& ray, const b2AABB& box) {
    // Shapes touch their bounds; the slack keeps a grazing hit from being lost to rounding.
    constexpr float SLACK = 1e-4f;
    const b2Vec2 d = ray.p2 - ray.p1;
    float enter = 0, leave = ray.maxFraction;
    for (int axis = 0; axis < 2; ++axis) {
        const float from = axis == 0 ? ray.p1.x : ray.p1.y, along = axis == 0 ? d.x : d.y;
        const float low = (axis == 0 ? box.lowerBound.x : box.lowerBound.y) - SLACK;
        const float high = (axis == 0 ? box.upperBound.x : box.upperBound.y) + SLACK;
        if (along == 0) {
            if (from < low || from > high) return false;
            continue;
        }
        float t1 = (low - from) / along, t2 = (high - from) / along;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

std::optional<RaycastHit2D> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    SyncForQuery();
    std::optional<b2RayCastInput> ray = RayInput(origin - world_->stageOffset, direction, distance);
    if (!ray) return std::nullopt;
    ClosestHit hit(layerMask);
    world_->world.RayCast(&hit, ray->p1, ray->p2);
    if (!hit.fixture) return std::nullopt;
    return RaycastHit2D{ColliderOf(hit.fixture), world_->ToWorld(hit.point), FromB2(hit.normal),
                        hit.fraction * distance, hit.fraction};
}

Collider2D* Physics::OverlapPoint(Vec2 point, LayerMask layerMask) {
    SyncForQuery();
    b2Vec2 p = world_->FromWorld(point);
    if (!p.IsValid()) return nullptr;
    PointQuery query(p, layerMask);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    world_->world.QueryAABB(&query, box);
    return query.found;
}

void Physics::OverlapBounds(Vec2 min, Vec2 max, LayerMask layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    SyncForQuery();
    b2AABB box;
    box.lowerBound = world_->FromWorld(min);
    box.upperBound = world_->FromWorld(max);
    if (!box.IsValid()) return;
    BoundsQuery query(layerMask, out);
    world_->world.QueryAABB(&query, box);
}

std::optional<RaycastHit2D> Physics::RaycastAmong(std::span<Collider2D* const> candidates, Vec2 origin,
                                                  Vec2 direction, float distance) {
    SyncForQuery();
    std::optional<b2RayCastInput> ray = RayInput(origin - world_->stageOffset, direction, distance);
    if (!ray) return std::nullopt;
    // As the collision engine's own ray cast: each hit clips the ray, and the point is
    // found from the fraction the same way.
    Collider2D* closest = nullptr;
    b2RayCastOutput best{};
    for (Collider2D* candidate : candidates) {
        if (candidate->physics_ != this) continue;
        b2Fixture* fixture = world_->bodies[static_cast<size_t>(candidate->slot_)].fixture;
        b2RayCastOutput output;
        if (!fixture || !RayMeetsBox(*ray, fixture->GetAABB(0)) || !fixture->RayCast(&output, *ray, 0)) continue;
        closest = candidate;
        best = output;
        ray->maxFraction = output.fraction;
        if (output.fraction == 0) break;
    }
    if (!closest) return std::nullopt;
    const float fraction = best.fraction;
    const b2Vec2 point = (1.0f - fraction) * ray->p1 + fraction * ray->p2;
    return RaycastHit2D{closest, world_->ToWorld(point), FromB2(best.normal), fraction * distance, fraction};
}

size_t Physics::colliderCount() const { return world_->bodies.size(); }

size_t Physics::touchingPairCount() const { return world_->contacts.pairCount(); }

}  // namespace engine
