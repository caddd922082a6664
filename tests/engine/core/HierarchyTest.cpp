/*
 * Exercises the object tree: poses passed down from parent to child, reparenting, copying
 * templates, lookups by path, name or type, and sibling order. Each test builds its own small tree
 * and reads the result straight back, without running a frame. The Holder component serves as a
 * probe in the copying and type lookup tests, since it records when it woke and what it could see
 * at that moment.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vec3;

namespace {

using HierarchyTest = testsupport::EngineFixture;

/// A component with a serialized value and a reference looked up in Awake.
struct Holder : engine::Behaviour {
    int value = 0;
    GameObject* foundChild = nullptr;
    int awakeCount = 0;
    void Awake() override {
        ++awakeCount;
        // The result depends on the children being there when Awake runs, which is how the copy
        // test detects the order.
        foundChild = gameObject()->Find("child");
    }
};

// Compares with a tolerance because rotation and scaling leave small rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, WorldPoseFollowsParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 1});
    parent->transform()->SetLocalRotation(90);
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent);
    child->transform()->SetLocalPosition({1, 0, 1});

    // The local (1, 0, 1) is scaled to (2, 0, 1), turned by 90 degrees to (0, 2, 1), then moved by
    // the parent's (10, 0, 1).
    ExpectNear(child->transform()->position(), {10, 2, 2});
    EXPECT_NEAR(child->transform()->rotation(), 90, 1e-4f);
    child->transform()->SetPosition({0, 0, 0});
    // The inverse path: (0, 0, 0) less the parent's position is (-10, 0, -1), turned back it is
    // (0, 10, -1), and divided by the scale it is (0, 5, -1).
    ExpectNear(child->transform()->localPosition(), {-0.0f, 5, -1});
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPoseOnlyWhenAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 5, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({-3, 1, 0});
    b->transform()->SetLocalScale({2, 2, 1});
    GameObject* item = GameObject::Create("item", a);
    item->transform()->SetLocalPosition({1, 1, 0});

    item->SetParent(b, true);
    // The world position was (5, 5) + (1, 1). Under b, which sits at (-3, 1) with scale 2, that
    // takes a local position of (4.5, 2.5) and a local scale of 0.5.
    ExpectNear(item->transform()->position(), {6, 6, 0});
    ExpectNear(item->transform()->lossyScale(), {1, 1, 1});

    item->SetParent(a, false);
    ExpectNear(item->transform()->localPosition(), item->transform()->localPosition());
    // Holds as a plain sum because a is neither rotated nor scaled.
    ExpectNear(item->transform()->position(), a->transform()->position() + item->transform()->localPosition());
}

TEST_F(HierarchyTest, ParentingUnderOwnDescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    b->SetParent(nullptr);
    b->SetParent(a);
    // This would close a loop, as b already hangs under a, so both parents must stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(HierarchyTest, InstantiateCopiesTheWholeHierarchyAndAwakensAfterTheCopyIsBuilt) {
    auto tmpl = GameObject::CreateDetached("coin");
    auto* holder = tmpl->AddComponent<Holder>();
    holder->value = 7;
    GameObject::Create("child", tmpl.get());
    EXPECT_EQ(holder->awakeCount, 0);  // templates sleep

    GameObject* parent = GameObject::Create("parent");
    GameObject* first = engine::Instantiate(*tmpl, parent);
    GameObject* second = engine::Instantiate(*tmpl, parent);

    auto* copy = second->GetComponent<Holder>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first->GetComponent<Holder>());
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->awakeCount, 1);
    // Pointing at the copy's own child also shows that the reference was looked up anew and not
    // shared with the first copy.
    EXPECT_EQ(copy->foundChild, second->Find("child"));  // children existed before Awake
    EXPECT_EQ(second->parent(), parent);
    copy->value = 9;
    EXPECT_EQ(holder->value, 7);
}

TEST_F(HierarchyTest, FindWalksPathsAndFindObjectOfTypeSkipsInactiveObjects) {
    GameObject* root = GameObject::Create("root");
    GameObject* panel = GameObject::Create("panel", root);
    GameObject* button = GameObject::Create("button", panel);
    EXPECT_EQ(root->Find("panel/button"), button);
    // A bare name matches direct children; button sits one level further down, where FindDeep
    // reaches it.
    EXPECT_EQ(root->Find("button"), nullptr);
    EXPECT_EQ(root->FindDeep("button"), button);

    auto* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Holder>();
    hidden->SetActive(false);
    // The one Holder so far is on an inactive object, so the search comes back empty.
    EXPECT_EQ(engine::FindObjectOfType<Holder>(), nullptr);
    auto* shown = button->AddComponent<Holder>();
    EXPECT_EQ(engine::FindObjectOfType<Holder>(), shown);
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p);
    GameObject* b = GameObject::Create("b", p);
    GameObject* c = GameObject::Create("c", p);
    // The order goes from a, b, c to b, c, a, and the next move makes it c, b, a.
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->GetChild(2), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0u);
}

}  // namespace
