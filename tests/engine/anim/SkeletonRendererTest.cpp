/*
 * Runs skeletons through whole frames and checks the draw calls that come out, in the world and on
 * a canvas. The tests add only a SkeletonAnimation or SkeletonGraphic and then expect the matching
 * renderer on the same object. Each slot carries a tag in the red channel of its colour, so the
 * tags read back from renderer.calls show which slots were drawn and in what order, while the
 * bounds of a call show where. Plain sprites and images with tags of their own mark the places
 * just before and after a skeleton.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonGraphicRenderer.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/RenderFixture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

/// Three slots tagged by the red channel of their colour (1, 2, 3), drawn with sprites of the
/// build's assets: a 2 x 1 plate on the root, an arm standing up from x 1, a hand at its tip.
constexpr const char* RIG = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 2}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "plate", "color": "01ffffff"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "02ffffff"},
    {"name": "hand", "bone": "hand", "attachment": "hand", "color": "03ffffff"}
  ],
  "skins": {"default": {
    "back": {"plate": {"sprite": "Sprites/crate", "width": 2, "height": 1}},
    "arm": {"arm": {"sprite": "Sprites/coin", "x": 1, "width": 2, "height": 0.5}},
    "hand": {"hand": {"sprite": "Sprites/moon", "width": 0.5, "height": 0.5}}
  }}
})";

/// A camera of 100 pixels per unit centred on the 540 x 960 screen, and the rig as an asset.
class SkeletonRendererTest : public testsupport::RenderFixture {
protected:
    // The rig must be on disk and the root set before a test makes a skeleton, since
    // "Skeletons/rig" is looked up under that root. An orthographicSize is half the visible
    // height, so 960 pixels over 2 x 4.8 units gives the 100 pixels per unit that the expected
    // bounds count on.
    void SetUp() override {
        folder.Write("Skeletons/rig.json", RIG);
        engine.resources().SetRoot(folder.Path());
        GameObject::Create("camera")->AddComponent<Camera>()->orthographicSize = 4.8f;
    }

    /// A sleeping template of the rig, as a template file would give.
    std::unique_ptr<GameObject> RigTemplate(int sortingOrder = 0) {
        // Path and sorting order are filled in while the object is detached, so Instantiate copies
        // a component that already has both. The caller owns the template and has to keep it until
        // the copies are made.
        std::unique_ptr<GameObject> prefab = GameObject::CreateDetached("rig");
        auto* skeleton = prefab->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataAsset = "Skeletons/rig";
        skeleton->sortingOrder = sortingOrder;
        return prefab;
    }

    SpriteRenderer* Sprite(uint8_t tag, int order) {
        auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
        sprite->SetSprite("Sprites/crate");
        // Dividing by 255 lets the tag come back unchanged as the red byte of the recorded call: 8
        // / 255 is read again as 8.
        sprite->color = {tag / 255.0f, 1, 1, 1};
        sprite->sortingOrder = order;
        return sprite;
    }

    // Red alone identifies a call, so a test that tints a skeleton and still reads tags must leave
    // the tint's red at 1.
    std::vector<int> DrawnTags() const {
        std::vector<int> tags;
        for (const auto& call : renderer.calls)
            tags.push_back(call.color.r);
        return tags;
    }

    tiptoe_test::TempFolder folder;
    // Declared after the folder, so it is destroyed before the folder and before the inherited
    // engine it was given.
    AnimationSystem animation{engine};
};

TEST_F(SkeletonRendererTest, SlotsAreDrawnInOrderWhereTheirBonesPutThem) {
    std::unique_ptr<GameObject> prefab = RigTemplate();
    GameObject* rig = Instantiate(*prefab);
    rig->transform()->SetPosition({1, 0});
    Frames(1);

    ASSERT_EQ(DrawnTags(), (std::vector<int>{1, 2, 3}));
    // Pixel bounds at 100 pixels per unit around the screen centre (270, 480), with y growing
    // downwards. The rig stands at x 1, so the plate is centred on 370; the arm's bone is one unit
    // further at 470, and its sprite sits 1 unit up the bone, at 480 - 100 = 380.
    struct Expected {
        Vec2 center;
        Vec2 size;
    };
    // The arm's bone turns its 2 x 0.5 sprite upright; the hand sits 2 units up the arm.
    const Expected expected[] = {{{370, 480}, {200, 100}}, {{470, 380}, {50, 200}}, {{470, 280}, {50, 50}}};
    for (size_t i = 0; i < 3; ++i) {
        const Rect& bounds = renderer.calls[i].bounds;
        EXPECT_NEAR(bounds.center().x, expected[i].center.x, 0.01f) << i;
        EXPECT_NEAR(bounds.center().y, expected[i].center.y, 0.01f) << i;
        EXPECT_NEAR(bounds.width, expected[i].size.x, 0.01f) << i;
        EXPECT_NEAR(bounds.height, expected[i].size.y, 0.01f) << i;
        EXPECT_NE(renderer.calls[i].texture, nullptr) << i;
    }
}

TEST_F(SkeletonRendererTest, CopiesGetOneRendererEachDrawTheirOwnPoseAndTakeTheSortingOrder) {
    std::unique_ptr<GameObject> prefab = RigTemplate(5);
    GameObject* first = Instantiate(*prefab);
    first->transform()->SetPosition({1, 0});
    // A copy of a live copy already has its renderer and must not gain a second.
    GameObject* second = Instantiate(*first);
    second->transform()->SetPosition({-1, 0});
    // Orders 4 and 6 lie on either side of the template's 5, so tag 8 must come before both rigs
    // and tag 9 after them.
    Sprite(8, 4);
    Sprite(9, 6);
    Frames(1);

    EXPECT_EQ(first->GetComponent<SkeletonRenderer>()->sortingOrder, 5);
    // Both rigs share order 5, and still the slots of one come out together before those of the
    // other instead of mixing.
    EXPECT_EQ(DrawnTags(), (std::vector<int>{8, 1, 2, 3, 1, 2, 3, 9}));
    // Calls 1 and 4 are the two plates: 270 + 100 for the rig at x 1 and 270 - 100 for the one at
    // x -1.
    EXPECT_NEAR(renderer.calls[1].bounds.center().x, 370, 0.01f);
    EXPECT_NEAR(renderer.calls[4].bounds.center().x, 170, 0.01f);
}

TEST_F(SkeletonRendererTest, NothingIsDrawnWhileInactiveOrHiddenAndAMissingSpriteIsReportedOnce) {
    std::unique_ptr<GameObject> prefab = RigTemplate();
    GameObject* rig = Instantiate(*prefab);
    rig->SetActive(false);
    Frames(1);
    EXPECT_TRUE(renderer.calls.empty());

    rig->SetActive(true);
    // A renderer colour with alpha 0 hides the whole skeleton, though the object is active again.
    rig->GetComponent<SkeletonRenderer>()->color = Color::Clear();
    Frames(1);
    EXPECT_TRUE(renderer.calls.empty());

    rig->GetComponent<SkeletonRenderer>()->color = Color::White();
    auto* skeleton = rig->GetComponent<SkeletonAnimation>();
    // Alpha 0 on one slot takes out that slot alone. The change to the live pose lasts through the
    // frame, as no animation has been started that could write the slot's colour.
    skeleton->skeleton().FindSlot("arm")->color.a = 0;
    Frames(1);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{1, 3}));

    folder.Write("Skeletons/ghost.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
        "skins": {"default": {"s": {"a": {"sprite": "Sprites/no_such_part"}}}}})");
    // With the rig put away, a call recorded from here on could come only from the ghost.
    rig->SetActive(false);
    auto* ghost = GameObject::Create("ghost")->AddComponent<SkeletonAnimation>();
    LogCapture capture;
    ghost->skeletonDataAsset = "Skeletons/ghost";
    // The path is set only after the component is on an active object, so the skeleton is read by
    // an explicit call.
    ghost->Initialize();
    // Three frames give the missing sprite several chances to be reported, and the log must still
    // hold one line. The check for no calls also needs the two recorded earlier to be gone by now.
    Frames(3);
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"sprite not found: Sprites/no_such_part"}));
}

TEST_F(SkeletonRendererTest, CanvasSkeletonIsDrawnInSiblingOrderAtItsPivotAndTint) {
    Canvas* canvas = MakeCanvas();
    auto image = [&](const char* name, uint8_t tag) {
        MakeBox(name, canvas->gameObject(), {}, {10, 10})->gameObject()->AddComponent<Image>()->color = {
            tag / 255.0f, 1, 1, 1};
    };
    image("below", 8);
    GameObject* holder = GameObject::Create("cat", canvas->gameObject(), GameObject::TransformKind::Rect);
    // The holder sleeps while its path and scale are set, so that both are in place when
    // activation brings the skeleton up. Making it between the two images fixes its place among
    // the siblings.
    holder->SetActive(false);
    auto* skeleton = holder->AddComponent<SkeletonGraphic>();
    skeleton->skeletonDataAsset = "Skeletons/rig";
    skeleton->pixelsPerUnit = 100;
    holder->SetActive(true);
    image("above", 9);
    auto* drawn = holder->GetComponent<SkeletonGraphicRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_FALSE(drawn->raycastTarget);
    drawn->color = {1, 1, 1, 0.5f};
    Frames(1);

    ASSERT_EQ(DrawnTags(), (std::vector<int>{8, 1, 2, 3, 9}));
    // Half the reference on this screen: the 200 x 100 canvas-unit plate is 100 x 50 pixels.
    const Rect& plate = renderer.calls[1].bounds;
    EXPECT_NEAR(plate.center().x, 270, 0.01f);
    EXPECT_NEAR(plate.center().y, 480, 0.01f);
    EXPECT_NEAR(plate.width, 100, 0.01f);
    EXPECT_NEAR(plate.height, 50, 0.01f);
    // Half of 255 is 127.5, which becomes 128; the slot's own alpha is ff and leaves the tint as
    // it is.
    EXPECT_EQ(renderer.calls[1].color.a, 128);
}

}  // namespace
}  // namespace engine
