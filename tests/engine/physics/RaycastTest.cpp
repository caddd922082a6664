/*
 * Checks what rays, point queries and box queries find among colliders of different shapes, layers
 * and states. Each test builds colliders and normally runs a step so that they are in the world,
 * then compares the hit with a distance worked out by hand. The whole-world ray and the ray among
 * a list gathered beforehand have to agree. Broken shapes and ray values must give a plain miss.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/physics/PolygonCollider2D.h"
#include "support/PhysicsFixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::ColliderShape;
using engine::GameObject;
using engine::LayerBit;
using engine::LayerMask;
using engine::PolygonCollider2D;
using engine::Vec2;

namespace {

// These are layer indices, not masks; LayerBit turns one into a mask, and several masks are joined
// with |.
constexpr int CAT = 1, COVER = 2, BIRD = 3;

class RaycastTest : public testsupport::PhysicsFixture {
protected:
    // Turns a miss into the word "nothing" so that a test can compare one string. The pointer
    // belongs to the hit object's name, so it is good only while that object lives and keeps its
    // name.
    const char* HitName(Vec2 origin, Vec2 direction, float distance, LayerMask mask = engine::ALL_LAYERS) {
        std::optional<engine::RaycastHit2D> hit = physics.Raycast(origin, direction, distance, mask);
        return hit ? hit->collider->gameObject()->name.c_str() : "nothing";
    }
};

// On a miss `expected` is "nothing" and `expectedDistance` is not looked at.
struct RayCase {
    const char* name;
    Vec2 direction;
    float distance;
    LayerMask mask;
    const char* expected;
    float expectedDistance;
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class RaycastMaskTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastMaskTest, ClosestColliderOnTheMaskIsHit) {
    // Along +x: a trigger box (cover) at 2, a circle (cat) at 4, a solid box (cover) at 6.
    Box("near", {2, 0}, {1, 1}, true, COVER);
    GameObject* mid = GameObject::Create("mid");
    mid->transform()->SetPosition({4, 0});
    mid->AddComponent<CircleCollider2D>()->layer = CAT;
    Box("far", {6, 0}, {1, 1}, false, COVER);
    // On the cat's layer but 5 units above the ray, so it would show up only if a query ignored
    // position.
    Box("elsewhere", {4, 5}, {1, 1}, false, CAT);
    Step();

    const RayCase& c = GetParam();
    std::optional<engine::RaycastHit2D> hit = physics.Raycast({0, 0}, c.direction, c.distance, c.mask);
    // The conditional gives a std::string on both branches, so this compares the text and not two
    // pointers.
    ASSERT_EQ(hit ? hit->collider->gameObject()->name : "nothing", c.expected);

    // The same ray among the colliders near it meets the same collider at the same point.
    std::vector<Collider2D*> near;
    // The area covers the whole ray and keeps out the box at y = 5, so at most three colliders
    // remain, fewer when the mask drops some.
    physics.OverlapBounds({-10, -1}, {10, 1}, c.mask, near);
    EXPECT_LE(near.size(), 3u);
    std::optional<engine::RaycastHit2D> among = physics.RaycastAmong(near, {0, 0}, c.direction, c.distance);
    ASSERT_EQ(among.has_value(), hit.has_value());
    if (hit) {
        // Exact equality is meant here: both casts must give the same numbers, not just close
        // ones.
        EXPECT_EQ(among->collider, hit->collider);
        EXPECT_EQ(among->point, hit->point);
        EXPECT_EQ(among->normal, hit->normal);
        EXPECT_EQ(among->distance, hit->distance);
    }
    if (!hit) return;
    EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-4f);
    EXPECT_NEAR(hit->point.x, c.expectedDistance, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0, 1e-4f);
    // The fraction is relative to the length of the cast: a hit at 3.5 on a 10-unit ray gives
    // 0.35.
    EXPECT_NEAR(hit->fraction, c.expectedDistance / c.distance, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
}

// Faces lie half a unit before the centres: the near box at 2 - 0.5 = 1.5 and the circle at 4 -
// 0.5 = 3.5. A length of 3.4 therefore just misses the circle, and a direction of length 5 must
// not stretch the distance.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastMaskTest,
    ::testing::Values(RayCase{"AllLayersHitTheNearTrigger", {1, 0}, 10, engine::ALL_LAYERS, "near", 1.5f},
                      RayCase{"CoverOnlyHitsTheNearTrigger", {1, 0}, 10, LayerBit(COVER), "near", 1.5f},
                      RayCase{"CatOnlySkipsTheCover", {1, 0}, 10, LayerBit(CAT), "mid", 3.5f},
                      RayCase{"LongDirectionIsNormalised", {5, 0}, 10, LayerBit(CAT), "mid", 3.5f},
                      RayCase{"ShortRayStopsBeforeTheCat", {1, 0}, 3.4f, LayerBit(CAT), "nothing", 0},
                      RayCase{"LayerWithNoCollider", {1, 0}, 10, LayerBit(BIRD), "nothing", 0},
                      RayCase{"EmptyMask", {1, 0}, 10, 0, "nothing", 0},
                      RayCase{"Backwards", {-1, 0}, 10, engine::ALL_LAYERS, "nothing", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, CoverBlocksTheRayUntilItIsMovedAway) {
    Box("cat", {0, 0}, {1, 1}, false, CAT);
    BoxCollider2D* cover = Box("cover", {0, 2}, {2, 1}, false, COVER);
    const LayerMask vision = LayerBit(CAT) | LayerBit(COVER);
    Step();
    EXPECT_STREQ(HitName({0, 5}, {0, -1}, 10, vision), "cover");
    EXPECT_STREQ(HitName({0, 5}, {0, -1}, 10, LayerBit(CAT)), "cat");

    cover->transform()->SetPosition({5, 2});
    Frames(1, 0.001);  // no physics step: the first query of the frame sees the move
    EXPECT_STREQ(HitName({0, 5}, {0, -1}, 10, vision), "cat");
    // A second move within the same frame, after a query has already run. SyncTransforms brings it
    // into the world without waiting for a step or a new frame.
    cover->transform()->SetPosition({0, 2});
    physics.SyncTransforms();
    EXPECT_STREQ(HitName({0, 5}, {0, -1}, 10, vision), "cover");
}

class StartledBirdTest : public RaycastTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartledBirdTest, StartledBirdLetsTheLaterRaysOfTheConeThrough) {
    const bool amongNearby = GetParam();
    Box("cat", {0, 0}, {1, 1}, false, CAT);
    BoxCollider2D* bird = Box("bird", {0, 2}, {0.5f, 0.5f}, true, BIRD);
    Box("far", {30, 0}, {1, 1}, false, COVER);
    const LayerMask vision = LayerBit(CAT) | LayerBit(COVER) | LayerBit(BIRD);
    Step();
    std::vector<Collider2D*> near;
    // The list is gathered once, before the bird is switched off, and still names the bird during
    // the later rays. The box at x = 30 is outside the area, which leaves two.
    physics.OverlapBounds({-1, -6}, {1, 6}, vision, near);
    EXPECT_EQ(near.size(), 2u);
    int birdHits = 0, catHits = 0;
    for (int ray = 0; ray < 101; ++ray) {
        std::optional<engine::RaycastHit2D> hit = amongNearby ? physics.RaycastAmong(near, {0, 5}, {0, -1}, 10)
                                                              : physics.Raycast({0, 5}, {0, -1}, 10, vision);
        ASSERT_TRUE(hit);
        if (hit->collider == bird) {
            ++birdHits;
            // From the next ray on the bird must be passed over, even though it is still in
            // `near`. So of 101 equal rays the first hits the bird and the other 100 the cat.
            bird->SetEnabled(false);  // the bird flies off
        } else {
            ++catHits;
        }
    }
    EXPECT_EQ(birdHits, 1);
    EXPECT_EQ(catHits, 100);
}

INSTANTIATE_TEST_SUITE_P(Casts, StartledBirdTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AmongNearby" : "InTheWholeWorld"; });

struct ShapeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything; they reach
    // the parent through the object.
    void (*build)(GameObject* object);
    float expectedDistance;  ///< along +x from (-10, 0)
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class ShapeTest : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, RaysMeetTheShapeInWorldSpace) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("shape", parent);
    GetParam().build(object);
    Step();
    std::optional<engine::RaycastHit2D> hit = physics.Raycast({-10, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, GetParam().expectedDistance, 1e-3f);
    // The hit point has to lie on the surface: a step of 0.05 along the ray is inside the shape,
    // and the same step back is outside.
    EXPECT_EQ(physics.OverlapPoint(hit->point + Vec2{0.05f, 0}), hit->collider);
    EXPECT_EQ(physics.OverlapPoint(hit->point - Vec2{0.05f, 0}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"ScaledBox",
                  [](GameObject* o) {
                      // Width 2 * 1.5 = 3 puts the left face at -1.5, which is 8.5 from the start.
                      o->AddComponent<BoxCollider2D>()->size = {2, 1};
                      o->transform()->SetLocalScale({1.5f, 1, 1});
                  },
                  8.5f},
        ShapeCase{"RotatedBox",
                  [](GameObject* o) {
                      // Turned by 90 degrees the short side lies along the ray: the left face is
                      // at -0.5.
                      o->AddComponent<BoxCollider2D>()->size = {4, 1};
                      o->transform()->SetLocalRotation(90);
                  },
                  9.5f},
        ShapeCase{"CircleWithOffsetUnderScaledParent",
                  [](GameObject* o) {
                      auto* circle = o->AddComponent<CircleCollider2D>();
                      circle->offset = {1, 0};
                      // The parent's scale doubles both offset and radius: centre at 2, radius 1,
                      // left edge at 1, so 11 from the start.
                      o->parent()->transform()->SetLocalScale({2, 2, 1});
                  },
                  11},
        ShapeCase{"PolygonWithAPointInside",
                  [](GameObject* o) {
                      // The point (0, 0) lies inside the triangle of the other three. The left
                      // edge runs from (-1, -1) to (0, 1) and crosses y = 0 at x = -0.5.
                      o->AddComponent<PolygonCollider2D>()->points = {{-1, -1}, {0, 0}, {1, -1}, {0, 1}};
                  },
                  9.5f},
        ShapeCase{"PolygonMirroredByScale",
                  [](GameObject* o) {
                      // Mirroring moves the edge at x = 2 to x = -2 and turns the counterclockwise
                      // order of the points into a clockwise one, which the shape has to cope
                      // with.
                      o->AddComponent<PolygonCollider2D>()->points = {{1, -1}, {2, -1}, {2, 1}};
                      o->transform()->SetLocalScale({-1, 1, 1});
                  },
                  8.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, BadShapesAndRaysMeetNothingAndAbortNothing) {
    auto polygon = [](const char* name, std::vector<Vec2> points) {
        GameObject* o = GameObject::Create(name);
        auto* p = o->AddComponent<PolygonCollider2D>();
        p->points = std::move(points);
        return p;
    };
    PolygonCollider2D* tooMany = polygon("nine", {{0, -1}, {1, -1}, {2, -1}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}});
    PolygonCollider2D* line = polygon("line", {{-1, 0}, {0, 0}, {1, 0}});
    PolygonCollider2D* welded = polygon("welded", {{0, 0}, {0.001f, 0}, {0, 0.001f}});
    // A box of zero height, which has no area to hit.
    Box("flat", {0, 0}, {2, 0});
    GameObject* badLayer = GameObject::Create("badLayer");
    badLayer->SetActive(false);  // as a template sets its fields before the object goes live
    badLayer->AddComponent<BoxCollider2D>()->layer = 40;
    badLayer->SetActive(true);
    Step();

    for (PolygonCollider2D* p : {tooMany, line, welded}) {
        EXPECT_EQ(p->ShapeFor({1, 1}).kind, ColliderShape::Kind::Invalid) << p->gameObject()->name;
    }
    // All the bad shapes sit around the origin, and the two rays cross it along both axes, so any
    // shape that got into the world would be hit.
    EXPECT_STREQ(HitName({-5, 0}, {1, 0}, 10), "nothing");
    EXPECT_STREQ(HitName({0, 5}, {0, -1}, 10, engine::ALL_LAYERS), "nothing");
    // A good box in the same place proves that the world still works, so each miss below comes
    // from the ray's own values.
    Box("fine", {0, 0}, {1, 1});
    Step();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_STREQ(HitName({-5, 0}, {1, 0}, 10), "fine");
    // A direction of zero length cannot be normalised.
    EXPECT_STREQ(HitName({-5, 0}, {0, 0}, 10), "nothing");
    EXPECT_STREQ(HitName({-5, 0}, {1, 0}, 0), "nothing");
    EXPECT_STREQ(HitName({-5, 0}, {1, 0}, -1), "nothing");
    EXPECT_STREQ(HitName({-5, 0}, {1, 0}, nan), "nothing");
    EXPECT_STREQ(HitName({-5, 0}, {1, 0}, inf), "nothing");
    EXPECT_STREQ(HitName({nan, 0}, {1, 0}, 10), "nothing");
    // Positive, yet too short to count: squared in float it underflows to 0, and added to -5 it
    // changes nothing.
    EXPECT_STREQ(HitName({-5, 0}, {1, 0}, 1e-30f), "nothing");
}

}  // namespace
