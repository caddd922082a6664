/*
 * Builds a vision cone in a physics scene and reads its mesh back to see where the rays end. The
 * fixture sets up one cone. The mesh tests then change its fields, the boxes around it or its
 * parent, step the physics so that the mesh is rebuilt, and compare vertices with points worked
 * out from an angle and a length. The setter tests read the fields straight back, without a step.
 * The last two tests need no scene, as they call the static angle helpers directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "game/play/FieldOfView.h"
#include "support/PhysicsFixture.h"

using engine::LayerBit;
using engine::Vec2;
using engine::Vec3;
using game::FieldOfView;

namespace {

// The cone's mask holds COVER alone, so a box on ELSEWHERE must let the rays through.
constexpr int COVER = 2, ELSEWHERE = 5;

/// A cone at (0, 5) looking straight down through 40 degrees, 8 units long.
class FieldOfViewTest : public testsupport::PhysicsFixture {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("cone");
        cone = object->AddComponent<FieldOfView>();
        cone->layerMask = LayerBit(COVER);
        cone->fov = 40;
        cone->SetOrigin({0, 5, 0}, false);
        cone->SetViewDistance(8);
        // Rays turn clockwise from here, so 40 degrees run from -70 to -110 with straight down
        // (-90) in the middle.
        cone->SetStartAngle(-70);
    }
    // Vertex 0 is the apex, so ray r ends at vertex 1 + r. The position is local to the cone's
    // object; a test that moves the object has to convert it first.
    Vec2 End(int ray) const { return mesh().vertices[1 + ray].position; }
    const engine::MeshRenderer& mesh() const { return *cone->MeshRenderer; }
    // For example, -90 degrees and length 8 give (0, 5) + (0, -1) * 8 = (0, -3).
    static Vec2 Expected(float angle, float length) {
        return Vec2{0, 5} + FieldOfView::GetVectorFromAngle(angle).xy() * length;
    }

    FieldOfView* cone = nullptr;
};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(FieldOfViewTest, RaysFanClockwiseFromTheStartingAngleToTheFullLength) {
    Step();
    ASSERT_EQ(mesh().vertices.size(), static_cast<size_t>(FieldOfView::VERTEX_COUNT));
    ExpectNear(mesh().vertices[0].position, {0, 5}, "apex");
    ExpectNear(End(0), Expected(-70, 8), "first ray");
    // Rays 0 to 100 lie 40 / 100 = 0.4 degrees apart, so ray 50 is at -70 - 20 = -90.
    ExpectNear(End(50), Expected(-90, 8), "middle ray");
    ExpectNear(End(100), Expected(-110, 8), "last ray");
    // The fan is the first 100 triangles, each from the apex to two neighbouring rays.
    ASSERT_GE(mesh().indices.size(), 300u);
    for (int t = 0; t < 100; ++t) {
        EXPECT_EQ(mesh().indices[3 * t], 0);
        EXPECT_EQ(mesh().indices[3 * t + 1], t + 1);
        EXPECT_EQ(mesh().indices[3 * t + 2], t + 2);
    }
}

TEST_F(FieldOfViewTest, CoverOnTheMaskStopsTheRaysAndTheConeEndsThere) {
    // A box below the apex covering x in [-0.5, 0.5], top at y = 1; a box on another layer nearer.
    Box("cover", {0, 0.5f}, {1, 1}, false, COVER);
    // This box spans y from 2.9 to 3.1. If the mask were not applied, ray 50 would stop at 3.1
    // instead of 1.
    Box("ignored", {0, 3}, {4, 0.2f}, false, ELSEWHERE);
    Step();
    ExpectNear(End(50), {0, 1}, "straight down stops on the cover's top");
    // At the height of the cover's top, 4 units below the apex, this ray is 4 * tan(20) = 1.46 to
    // the side, well outside 0.5.
    ExpectNear(End(0), Expected(-70, 8), "the outer rays pass beside it");
    ExpectNear(End(100), Expected(-110, 8), "the outer rays pass beside it");
    // The rim follows the cut: its outer points are the ray ends, its inner ones just before.
    const Vec2 outer = mesh().vertices[1 + 2 * FieldOfView::RAY_COUNT + 50].position;
    // After the apex and the ray ends come two rings with one vertex per ray, inner then outer, so
    // + 50 picks the same ray in both.
    const Vec2 inner = mesh().vertices[1 + FieldOfView::RAY_COUNT + 50].position;
    ExpectNear(outer, {0, 1}, "rim outer");
    // The ray points straight down, so stepping back towards the apex by edgeWidth raises y by
    // that much.
    ExpectNear(inner, {0, 1 + cone->edgeWidth}, "rim inner");
}

TEST_F(FieldOfViewTest, ConeFollowsItsFieldsEachFrameInTheSameBuffers) {
    Step();
    const void* vertices = mesh().vertices.data();
    const void* indices = mesh().indices.data();
    // The three calls add to the current values: length 8 + 2 = 10, start -70 + 10 = -60, width 40
    // - 20 = 20, which puts the last ray at -80.
    cone->UpdateViewDistance(2);
    cone->UpdateAngle(10);
    cone->UpdateFov(-20);
    Step(3);
    ExpectNear(End(0), Expected(-60, 10), "first ray");
    ExpectNear(End(100), Expected(-80, 10), "last ray");
    // Equal addresses show that three more rebuilds did not reallocate the vertex or index
    // storage.
    EXPECT_EQ(mesh().vertices.data(), vertices);
    EXPECT_EQ(mesh().indices.data(), indices);
}

TEST_F(FieldOfViewTest, ConeOnAMovedObjectStillReachesTheSameWorldPoints) {
    engine::GameObject* holder = engine::GameObject::Create("watcher");
    holder->transform()->SetPosition({-2, 3});
    // Offset and scale would shift and double the cone if world points were stored as vertices, so
    // the results are compared after TransformPoint.
    holder->transform()->SetLocalScale({2, 2, 1});
    cone->gameObject()->SetParent(holder);
    Box("cover", {0, 0.5f}, {1, 1}, false, COVER);
    Step();
    const engine::Transform& drawnAt = *cone->transform();
    ExpectNear(drawnAt.TransformPoint(mesh().vertices[0].position), {0, 5}, "apex");
    ExpectNear(drawnAt.TransformPoint(End(50)), {0, 1}, "stopped by the cover");
    ExpectNear(drawnAt.TransformPoint(End(0)), Expected(-70, 8), "full length");
}

TEST_F(FieldOfViewTest, ResettingTheOriginShortensTheCone) {
    cone->SetOrigin({1, 2, -0.02f}, true);
    EXPECT_EQ(cone->GetOrigin(), (Vec3{1, 2, -0.02f}));
    EXPECT_FLOAT_EQ(cone->viewDistance, FieldOfView::RESET_VIEW_DISTANCE);
    // Passing false moves the origin but leaves the view distance as it was.
    cone->SetOrigin({3, 2, 0}, false);
    EXPECT_FLOAT_EQ(cone->viewDistance, FieldOfView::RESET_VIEW_DISTANCE);
}

TEST_F(FieldOfViewTest, AimingCentresTheConeOnTheDirection) {
    cone->SetAimDirection({0, -3, 0});
    // (0, -3) points at 270 degrees. Half the width is added because the fan turns clockwise, so
    // it starts at 290 and its middle ray is back at 270, the same as -90.
    EXPECT_FLOAT_EQ(cone->GetStartAngle(), 270 + 20);
    Step();
    ExpectNear(End(50), Expected(-90, 8), "middle ray");
}

TEST_F(FieldOfViewTest, InactiveConeLeavesItsMeshAlone) {
    Step();
    cone->gameObject()->SetActive(false);
    // A rebuild would swing the first ray to 0 degrees, so finding it still at -70 shows that none
    // took place.
    cone->SetStartAngle(0);
    Step();
    ExpectNear(End(0), Expected(-70, 8), "first ray");
}

struct AngleCase {
    Vec3 direction;
    float angle;
};

TEST(FieldOfViewAngles, AngleOfAVectorLiesInZeroTo360) {
    // Angles below the x axis come out as 180 to 360, not as negatives. The last two rows have no
    // usable direction and must give 0; taken literally, the tiny vector would give 45.
    const AngleCase cases[] = {
        {{2, 0, 0}, 0},
        {{0, 1, 0}, 90},
        {{-1, 0, 0}, 180},
        {{0, -1, 0}, 270},
        {{1, -1, 0}, 315},
        {{0, 0, 0}, 0},
        {{0.000001f, 0.000001f, 0}, 0},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(FieldOfView::GetAngleFromVectorFloat(c.direction), c.angle, 1e-4f)
            << c.direction.x << "," << c.direction.y;
    }
}

TEST(FieldOfViewAngles, DirectionOfAnAngleIsAUnitVector) {
    // Negative angles and angles past a full turn must work too: 405 gives the same direction as
    // 45.
    for (float angle : {-110.0f, -65.0f, 0.0f, 90.0f, 405.0f}) {
        const Vec3 d = FieldOfView::GetVectorFromAngle(angle);
        EXPECT_NEAR(d.x, std::cos(angle * engine::math::DEG_TO_RAD), 1e-6f);
        EXPECT_NEAR(d.y, std::sin(angle * engine::math::DEG_TO_RAD), 1e-6f);
        EXPECT_EQ(d.z, 0);
    }
}

}  // namespace
