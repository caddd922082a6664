/*
 * Runs each property tween on a fresh set of subjects and compares the final channels with exact
 * expected values. A table row pairs a function that starts one tween with one that reads the
 * property back in the space the tween works in. Reading all channels, not only the driven ones,
 * shows a tween that writes too much. A second reading halfway catches one that jumps straight to
 * its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {

using TweensTest = testsupport::TweenFixture;

/// What the tweens of one case act on.
struct Subjects {
    Subjects() {
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalPosition({10, 20, 1});
        parent->transform()->SetLocalScale({2, 2, 1});
        node = GameObject::Create("child", parent)->transform();
        // Different values on each axis make swapped channels show up. The colour below is chosen
        // the same way.
        node->SetLocalPosition({1, 2, 3});
        // Anchored positions belong to a rect transform, so this object has to be created with
        // that kind.
        rect = GameObject::Create("rect", nullptr, GameObject::TransformKind::Rect)->rectTransform();
        rect->anchoredPosition = {5, 6};
    }
    // Getter and setter capture this, so the subjects must stay alive and in place until the
    // colour tweens are done.
    std::function<Color()> Getter() {
        return [this] { return color; };
    }
    std::function<void(Color)> Setter() {
        return [this](Color c) { color = c; };
    }

    Transform* node;  ///< under a moved and scaled parent, so world and local differ
    RectTransform* rect;
    Color color{0.2f, 0.4f, 0.6f, 0.8f};
};

using Channels = std::vector<float>;

// World space tells Move from LocalMove. MoveX to 16 has to set local x to (16 - 10) / 2 = 3;
// writing 16 as a local value would read as 10 + 16 * 2 = 42 here.
Channels World(Subjects& s) {
    Vec3 p = s.node->position();
    return {p.x, p.y, p.z};
}
// Reads the position before the parent's offset and scale are applied, so the local kinds must
// give their target numbers unchanged.
Channels Local(Subjects& s) {
    Vec3 p = s.node->localPosition();
    return {p.x, p.y, p.z};
}
Channels Scale(Subjects& s) {
    Vec3 v = s.node->localScale();
    return {v.x, v.y, v.z};
}
Channels Anchored(Subjects& s) {
    return {s.rect->anchoredPosition.x, s.rect->anchoredPosition.y};
}
// Includes the colour channels beside alpha, so a fade that touched red, green or blue would be
// seen.
Channels Colour(Subjects& s) {
    return {s.color.r, s.color.g, s.color.b, s.color.a};
}

// Plain function pointers suffice because the lambdas in the table capture nothing and receive
// their subjects as an argument.
struct KindCase {
    const char* name;
    void (*start)(Subjects&);
    Channels (*read)(Subjects&);
    Channels end;  ///< what read() gives once the tween is done
};

// Each kind must write its own property, only the channels it names, in the right space.
TEST_F(TweensTest, EachKindDrivesItsOwnPropertyAndChannels) {
    // The child starts at world (12, 24, 4): parent (10, 20, 1) plus local (1, 2, 3) scaled by 2.
    // Ends are compared exactly: a finished tween sits on its end value, not a rounding off.
    // clang-format off
    const KindCase cases[] = {
        {"Move xy", [](Subjects& s) { Tweens::Move(s.node, Vec2{0, 0}, 0.2f); }, World, {0, 0, 4}},
        {"Move xyz", [](Subjects& s) { Tweens::Move(s.node, Vec3{0, 0, 9}, 0.2f); }, World, {0, 0, 9}},
        {"MoveX", [](Subjects& s) { Tweens::MoveX(s.node, 16, 0.2f); }, World, {16, 24, 4}},
        {"MoveY", [](Subjects& s) { Tweens::MoveY(s.node, 30, 0.2f); }, World, {12, 30, 4}},
        {"LocalMove xy", [](Subjects& s) { Tweens::LocalMove(s.node, Vec2{7, 8}, 0.2f); }, Local, {7, 8, 3}},
        {"LocalMove xyz", [](Subjects& s) { Tweens::LocalMove(s.node, Vec3{7, 8, 9}, 0.2f); }, Local,
         {7, 8, 9}},
        {"LocalMoveX", [](Subjects& s) { Tweens::LocalMoveX(s.node, -1, 0.2f); }, Local, {-1, 2, 3}},
        {"LocalMoveY", [](Subjects& s) { Tweens::LocalMoveY(s.node, -2, 0.2f); }, Local, {1, -2, 3}},
        {"AnchorPos", [](Subjects& s) { Tweens::AnchorPos(s.rect, {-5, -6}, 0.2f); }, Anchored, {-5, -6}},
        {"AnchorPosX", [](Subjects& s) { Tweens::AnchorPosX(s.rect, 50, 0.2f); }, Anchored, {50, 6}},
        {"AnchorPosY", [](Subjects& s) { Tweens::AnchorPosY(s.rect, -0.3f, 0.2f); }, Anchored, {5, -0.3f}},
        {"Scale uniform", [](Subjects& s) { Tweens::Scale(s.node, 3, 0.2f); }, Scale, {3, 3, 3}},
        {"Scale xyz", [](Subjects& s) { Tweens::Scale(s.node, Vec3{2, 3, 4}, 0.2f); }, Scale, {2, 3, 4}},
        {"ScaleX", [](Subjects& s) { Tweens::ScaleX(s.node, 0.1f, 0.2f); }, Scale, {0.1f, 1, 1}},
        {"ScaleY", [](Subjects& s) { Tweens::ScaleY(s.node, 0.5f, 0.2f); }, Scale, {1, 0.5f, 1}},
        {"Colour", [](Subjects& s) { Tweens::To(s.Getter(), s.Setter(), Color{1, 0, 0.5f, 0}, 0.2f); },
         Colour, {1, 0, 0.5f, 0}},
        {"Fade", [](Subjects& s) { Tweens::Fade(s.Getter(), s.Setter(), 0.25f, 0.2f); },
         Colour, {0.2f, 0.4f, 0.6f, 0.25f}},
    };
    // clang-format on
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New subjects for each row keep one tween's result from becoming the next one's start.
        Subjects subjects;
        c.start(subjects);
        // The duration of 0.2 s is 12 frames at 60 a second, so two runs of six reach the middle
        // and then the end.
        Frames(6);  // half way
        const Channels before = c.read(subjects);
        Frames(6);
        // Nothing may still be running here, since the subjects that the tweens write to go away
        // at the end of this pass.
        EXPECT_EQ(tweens.activeCount(), 0u);
        const Channels after = c.read(subjects);
        // Stops on a length mismatch, so the loop below cannot index past the expected channels.
        ASSERT_EQ(after.size(), c.end.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], c.end[i]) << "channel " << i;
        EXPECT_NE(before, after) << "reached its end before its duration";
    }
}

}  // namespace
