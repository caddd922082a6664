/*
 * Checks the pose of a Skeleton without any renderer: bone transforms, the draw items its slots
 * give, skins and the return to the setup pose. A Skeleton is built on shared SkeletonData, its
 * bones and slots are changed directly, and the result is read from world transforms or from
 * CollectDrawItems. Slot attachments are only names, which the worn skin turns into sprites, so
 * the same pose can give different lists under different skins.
 */
#include "engine/anim/Skeleton.h"

#include <gtest/gtest.h>

#include "TestSkeletons.h"
#include "engine/platform/LogCapture.h"

namespace engine {
namespace {

// Gives the sprite names in draw order, copied into strings because the draw items end with this
// call.
std::vector<std::string> Sprites(const Skeleton& skeleton) {
    std::vector<SkeletonDrawItem> items;
    skeleton.CollectDrawItems({}, items);
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const auto& item : items)
        names.emplace_back(item.sprite);
    return names;
}

void ExpectPoint(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
}

TEST(Skeleton, WorldTransformsComposeThroughParents) {
    // The first check makes no update call, so construction has to leave the world transforms
    // ready to use.
    Skeleton skeleton(animtest::Load(animtest::RIG));
    // The arm stands at x 1 turned up a quarter turn, so the hand, 2 along the arm, is at (1, 2).
    ExpectPoint(skeleton.FindBone("hand")->world.Apply({0, 0}), {1, 2});

    Bone& root = *skeleton.FindBone("root");
    root.x = 5;
    root.rotation = 90;
    // Bone fields are plain values, so the world transforms must be worked out again after a
    // change. The quarter turn takes the hand from (1, 2) to (-2, 1), and the root's x of 5 moves
    // it to (3, 1).
    skeleton.UpdateWorldTransform();
    ExpectPoint(skeleton.FindBone("hand")->world.Apply({0, 0}), {3, 1});
}

TEST(Skeleton, DrawsVisibleSlotsInDrawOrderThroughTheSkin) {
    Skeleton skeleton(animtest::Load(animtest::RIG));
    // Only the default skin: the arm has no attachment there, so it draws nothing.
    EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Sprites/plate", "Sprites/hand_default"}));

    ASSERT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(Sprites(skeleton),
              (std::vector<std::string>{"Sprites/plate", "Sprites/arm_red", "Sprites/hand_red"}));

    std::vector<SkeletonDrawItem> items;
    // An item's transform maps a unit square centred on the origin, so (0.5, 0.5) is its top right
    // corner. Scaled by 4 x 2 that is (2, 1), and the shift of 10 is added last.
    skeleton.CollectDrawItems(Affine2D::TRS({10, 0}, 0, {1, 1}), items);
    // The plate is 4 x 2 around the root: its top right corner lands at (12, 1).
    ExpectPoint(items[0].world.Apply({0.5f, 0.5f}), {12, 1});
    EXPECT_EQ(items[1].color, (Color{1, 0, 0, 128.0f / 255.0f}));

    // Two separate ways for a slot to draw nothing: no opacity, or no attachment name.
    skeleton.FindSlot("hand")->color.a = 0;
    skeleton.FindSlot("back")->attachment.clear();
    EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Sprites/arm_red"}));
}

TEST(Skeleton, CombinedSkinsResolveFromBothAndTheSecondWins) {
    auto data = animtest::Load(animtest::RIG);
    struct Case {
        const char* first;
        const char* second;
        std::vector<std::string> sprites;
    };
    // Neither "red" nor "glove" has a plate, yet it is drawn, because a slot not found in the worn
    // skin falls back to the data's default skin. Both have a hand, which shows whose entry was
    // kept.
    const Case cases[] = {
        {"red", "glove", {"Sprites/plate", "Sprites/arm_red", "Sprites/hand_glove"}},
        {"glove", "red", {"Sprites/plate", "Sprites/arm_red", "Sprites/hand_red"}},
        {"default", "glove", {"Sprites/plate", "Sprites/hand_glove"}},
    };
    for (const Case& c : cases) {
        auto combined = std::make_shared<Skin>("custom_skin");
        combined->AddSkin(*data->FindSkin(c.first));
        combined->AddSkin(*data->FindSkin(c.second));
        Skeleton skeleton(data);
        skeleton.SetSkin(combined);
        EXPECT_EQ(Sprites(skeleton), c.sprites) << c.first << " + " << c.second;
        EXPECT_EQ(skeleton.skin()->name(), "custom_skin");
    }
}

TEST(Skeleton, UnknownSkinLogsOnceAndKeepsTheSkinWorn) {
    Skeleton skeleton(animtest::Load(animtest::RIG));
    skeleton.SetSkin("red");
    LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("blue"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Test/rig: no skin \"blue\""}));
    EXPECT_EQ(skeleton.skin()->name(), "red");

    // A skeleton without data refuses a skin and gives no draw items, so it can stand in before
    // anything is loaded.
    Skeleton empty;
    EXPECT_FALSE(empty.SetSkin("red"));
    EXPECT_EQ(Sprites(empty), std::vector<std::string>{});
}

TEST(Skeleton, SetupPoseRestoresSlotsAloneOrEverything) {
    Skeleton skeleton(animtest::Load(animtest::RIG));
    // These references are read again after both resets, so the resets must write into the
    // existing bones and slots and not rebuild the lists.
    Bone& arm = *skeleton.FindBone("arm");
    Slot& hand = *skeleton.FindSlot("hand");
    arm.rotation = 10;
    hand.attachment.clear();
    hand.color = Color::Black();

    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(hand.attachment, "hand");
    EXPECT_EQ(hand.color, Color::White());
    EXPECT_FLOAT_EQ(arm.rotation, 10);

    skeleton.SetToSetupPose();
    EXPECT_FLOAT_EQ(arm.rotation, 90);
}

}  // namespace
}  // namespace engine
