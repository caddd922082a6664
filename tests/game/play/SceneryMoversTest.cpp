/*
 * Checks two pieces of moving scenery over simulated frames: a pattern that scrolls its image's
 * texture offset, and a combiner that folds child triangles into the mesh on its own object. Both
 * tests build their objects in code, add the component under test last, step the frames and read
 * the resulting render data. The combiner gathers its sources as it is added, so the child
 * triangles must exist before it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/play/MeshCombiner.h"
#include "game/play/PatternMoving.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;

class SceneryMoversTest : public testsupport::EngineFixture {
protected:
    /// A triangle renderer child of `parent` at `at`, in `color`.
    engine::MeshRenderer* Triangle(engine::GameObject* parent, Vec2 at, engine::Color color) {
        auto* mesh = engine::GameObject::Create("star", parent)->AddComponent<engine::MeshRenderer>();
        mesh->transform()->SetLocalPosition({at.x, at.y, 0});
        mesh->vertices = {{{0, 0}, engine::Color::White()},
                          {{1, 0}, engine::Color::White()},
                          {{0, 1}, engine::Color::White()}};
        mesh->indices = {0, 1, 2};
        // The vertices stay white and the tint sits in the renderer's colour alone, so a merged
        // vertex with alpha 0.5 can only have got it from here.
        mesh->color = color;
        return mesh;
    }
};

TEST_F(SceneryMoversTest, APatternMovesByItsAxisEveryFrameAndWrapsRound) {
    struct Case {
        const char* what;
        Vec2 axis;
        int frames;
        Vec2 offset;
    };
    // A physics step is 0.02 s: each frame moves the pattern by a fiftieth of its axis.
    const Case cases[] = {
        {"still", {0, 0}, 30, {0, 0}},
        {"to the right and up", {0.5f, 0.25f}, 10, {0.1f, 0.05f}},
        {"round past a whole picture", {10, -5}, 7, {0.4f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* object = engine::GameObject::Create("pattern");
        auto* image = object->AddComponent<engine::Image>();
        object->AddComponent<game::PatternMoving>()->axis = c.axis;
        Frames(c.frames);
        // The offset wraps into 0 to 1: 10 * 0.02 * 7 = 1.4 leaves 0.4, and -5 * 0.02 * 7 = -0.7
        // comes round to 0.3.
        EXPECT_NEAR(image->textureOffset.x, c.offset.x, 1e-4f);
        EXPECT_NEAR(image->textureOffset.y, c.offset.y, 1e-4f);
        engine::Destroy(object);
        Frames(1, 0);
    }
}

TEST_F(SceneryMoversTest, MeshesAreMergedAtTheirPosesInPlaceEveryFrame) {
    auto* sky = engine::GameObject::Create("sky");
    sky->transform()->SetPosition({10, 0, 0});
    auto* merged = sky->AddComponent<engine::MeshRenderer>();
    engine::MeshRenderer* first = Triangle(sky, {1, 2}, engine::Color::White());
    engine::MeshRenderer* second = Triangle(sky, {-3, 0}, {1, 1, 1, 0.5f});
    auto* combiner = sky->AddComponent<game::MeshCombiner>();
    ASSERT_EQ(combiner->meshFilters.size(), 2u);
    EXPECT_FALSE(first->enabled()) << "only the merged mesh draws";
    Frames(1);
    // Two triangles give six vertices, and the second one's indices 0, 1, 2 are shifted by the
    // first one's three vertices to 3, 4, 5.
    ASSERT_EQ(merged->vertices.size(), 6u);
    EXPECT_EQ(merged->indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Corner (1, 0) of the triangle at (1, 2) lands on (2, 2); in world space the sky's own x of
    // 10 would make it (12, 2).
    EXPECT_EQ(merged->vertices[1].position, (Vec2{2, 2})) << "in the sky's own space";
    EXPECT_EQ(merged->vertices[3].position, (Vec2{-3, 0}));
    EXPECT_FLOAT_EQ(merged->vertices[4].color.a, 0.5f) << "each source's colour comes along";

    const engine::MeshVertex* storage = merged->vertices.data();
    second->transform()->SetLocalPosition({0, 5, 0});
    Frames(1);
    EXPECT_EQ(merged->vertices[3].position, (Vec2{0, 5})) << "a moved source moves in the merged mesh";
    EXPECT_EQ(merged->vertices.data(), storage) << "the merged mesh is reused, not made anew";

    // With no sources left, combining must empty the mesh rather than leave the last frame's
    // triangles in it.
    combiner->meshFilters.clear();
    combiner->CombineMeshes();
    EXPECT_TRUE(merged->vertices.empty());
    EXPECT_TRUE(merged->indices.empty());
}

}  // namespace
