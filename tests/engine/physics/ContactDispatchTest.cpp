/*
 * Checks which contact callbacks colliders hear, and in what order, while they move, change scale,
 * are switched off or get destroyed. The tests change objects through their transforms and
 * components, call Step, and compare what the recorders logged, in lines such as
 * "a:TriggerEnter:b" (listener, event, partner). The step that starts a trigger contact logs both
 * an enter and a stay. Logs add up until a test clears them, so a later expectation can repeat
 * earlier lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "support/PhysicsFixture.h"

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Vec2;
using testsupport::CallLog;
using testsupport::ContactRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class ContactDispatchTest : public testsupport::PhysicsFixture {
protected:
    /// A unit box with a recorder that writes into `into`.
    BoxCollider2D* Listened(const char* name, Vec2 position, bool trigger, CallLog& into, bool scenery = false) {
        BoxCollider2D* box = Box(name, position, {1, 1}, trigger, 0, scenery);
        box->gameObject()->AddComponent<ContactRecorder>(&into, name);
        return box;
    }
    // Sets the transform directly, without a velocity; the contacts catch up in the next Step.
    static void MoveTo(Collider2D* c, Vec2 p) { c->transform()->SetPosition(p); }

    CallLog logA, logB, logC;  ///< one per object: the order between two objects is the collision engine's
};

// Unit boxes: at 0.9 apart they overlap, at 1.1 they are 0.1 apart (near enough for the
// collision engine to keep the contact and test the shapes), at 1.2 and beyond they are clear.
struct PairCase {
    const char* name;
    bool aTrigger, bTrigger;
    bool overlapAtSpawn;
    // GoogleTest finds this by argument lookup and prints the case name on a failure in place of
    // the raw bytes of the struct.
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class ContactPairTest : public ContactDispatchTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairTest, EnterStayAndExitFollowTheContact) {
    const PairCase& c = GetParam();
    Listened("a", {0, 0}, c.aTrigger, logA);
    // At 0.5 the boxes overlap from the first step on; at 2.1 there is a gap of 1.1 between them.
    BoxCollider2D* b = Listened("b", c.overlapAtSpawn ? Vec2{0.5f, 0} : Vec2{2.1f, 0}, c.bTrigger, logB);
    if (!c.overlapAtSpawn) {
        // Coming closer without touching must log nothing. The last stop, 1.2, still leaves a gap
        // of 0.2.
        for (float x : {1.8f, 1.5f, 1.2f}) {
            MoveTo(b, {x, 0});
            Step();
        }
        EXPECT_THAT(logA, IsEmpty());
        MoveTo(b, {0.9f, 0});
    }
    // The first of these steps gives enter and stay, the second one more stay. The two steps at
    // 1.1 then give a single exit, and the last step at 0.9 a new enter and stay.
    Step(2);
    MoveTo(b, {1.1f, 0});
    Step(2);
    MoveTo(b, {0.9f, 0});
    Step();

    // One trigger in the pair is enough for both sides to hear trigger events.
    if (c.aTrigger || c.bTrigger) {
        EXPECT_THAT(logA, ElementsAre("a:TriggerEnter:b", "a:TriggerStay:b", "a:TriggerStay:b", "a:TriggerExit:b",
                                      "a:TriggerEnter:b", "a:TriggerStay:b"));
        EXPECT_THAT(logB, ElementsAre("b:TriggerEnter:a", "b:TriggerStay:a", "b:TriggerStay:a", "b:TriggerExit:a",
                                      "b:TriggerEnter:a", "b:TriggerStay:a"));
    } else {
        // Two solids log enters alone, with no stay. The second enter shows that the contact did
        // end at a distance of 1.1, although the collision engine may still have kept the pair.
        EXPECT_THAT(logA, ElementsAre("a:CollisionEnter:b", "a:CollisionEnter:b"));
        EXPECT_THAT(logB, ElementsAre("b:CollisionEnter:a", "b:CollisionEnter:a"));
    }
}

// All four mixes of trigger and solid run both ways, moving in and overlapping at the start. The
// case names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, ContactPairTest,
                         ::testing::Values(PairCase{"TriggerMeetsSolidMoving", true, false, false},
                                           PairCase{"SolidMeetsTriggerMoving", false, true, false},
                                           PairCase{"TwoTriggersMoving", true, true, false},
                                           PairCase{"TwoSolidsMoving", false, false, false},
                                           PairCase{"TriggerMeetsSolidAtSpawn", true, false, true},
                                           PairCase{"SolidMeetsTriggerAtSpawn", false, true, true},
                                           PairCase{"TwoTriggersAtSpawn", true, true, true},
                                           PairCase{"TwoSolidsAtSpawn", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactDispatchTest, TeleportedAwayGetsItsExitInTheNextStep) {
    Listened("a", {0, 0}, true, logA);
    BoxCollider2D* b = Listened("b", {0.5f, 0}, false, logB);
    Step();
    MoveTo(b, {100, 0});
    // The jump skips every distance between touching and far away. The first step has to deliver
    // the exit and the second must not repeat it.
    Step(2);
    EXPECT_THAT(logA, ElementsAre("a:TriggerEnter:b", "a:TriggerStay:b", "a:TriggerExit:b"));
    EXPECT_THAT(logB, ElementsAre("b:TriggerEnter:a", "b:TriggerStay:a", "b:TriggerExit:a"));
    EXPECT_EQ(physics.touchingPairCount(), 0u);
}

// The toggle gets both the root and the collider, so that one test body can switch at the
// collider, at its object or at the object's parent.
struct SwitchCase {
    const char* name;
    std::function<void(GameObject* root, Collider2D* collider, bool on)> toggle;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class SwitchOffTest : public ContactDispatchTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchOffTest, PartnerHearsTheExitAndTheSwitchedOffSideHearsNothing) {
    Listened("a", {0, 0}, true, logA);
    // Built by hand because b needs a parent here, which is what the DeactivateParent case
    // switches.
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("b", root);
    child->AddComponent<ContactRecorder>(&logB, "b");
    child->transform()->SetPosition({0.5f, 0});
    auto* b = child->AddComponent<BoxCollider2D>();
    Step();
    logA.clear();
    logB.clear();

    GetParam().toggle(root, b, false);
    // The collider leaves the world at the switch itself, before any step runs; only the news to
    // the partner waits for the next step.
    EXPECT_FALSE(b->isInWorld());
    Step(2);
    EXPECT_THAT(logA, ElementsAre("a:TriggerExit:b"));
    // This holds for DisableCollider too, where b's object and its recorder are still active: the
    // silence follows from the collider being off, not from the listener being off.
    EXPECT_THAT(logB, IsEmpty());

    GetParam().toggle(root, b, true);
    Step();
    // logA was not cleared after the first half, so its exit is still the first entry. Switching
    // back on starts a new contact with its own enter.
    EXPECT_THAT(logA, ElementsAre("a:TriggerExit:b", "a:TriggerEnter:b", "a:TriggerStay:b"));
    EXPECT_THAT(logB, ElementsAre("b:TriggerEnter:a", "b:TriggerStay:a"));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchOffTest,
    ::testing::Values(SwitchCase{"DisableCollider", [](GameObject*, Collider2D* c, bool on) { c->SetEnabled(on); }},
                      SwitchCase{"DeactivateObject",
                                 [](GameObject*, Collider2D* c, bool on) { c->gameObject()->SetActive(on); }},
                      SwitchCase{"DeactivateParent", [](GameObject* root, Collider2D*, bool on) { root->SetActive(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

// No step runs between off and on, so the overlap looks unbroken from one step to the next. The
// old contact must still be closed for a before the new one opens, or a would hear two enters in a
// row. The side that was switched, b, is told of the new enter without an exit.
TEST_F(ContactDispatchTest, SwitchedOffAndOnBeforeAStepIsHeardAsExitThenEnter) {
    Listened("a", {0, 0}, true, logA);
    BoxCollider2D* b = Listened("b", {0.5f, 0}, false, logB);
    Step();
    logA.clear();
    logB.clear();
    b->SetEnabled(false);
    b->SetEnabled(true);
    Step();
    EXPECT_THAT(logA, ElementsAre("a:TriggerExit:b", "a:TriggerEnter:b", "a:TriggerStay:b"));
    EXPECT_THAT(logB, ElementsAre("b:TriggerEnter:a", "b:TriggerStay:a"));
}

struct DestroyCase {
    const char* name;
    std::function<void(Collider2D* collider)> destroy;
    friend void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }
};

class DestroyDuringContactTest : public ContactDispatchTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyDuringContactTest, DestroyedColliderIsForgottenAtTheEndOfTheFrame) {
    Listened("a", {0, 0}, true, logA);
    BoxCollider2D* b = Listened("b", {0.5f, 0}, false, logB);
    Step();
    logA.clear();
    GetParam().destroy(b);
    Step();  // destruction waits for the end of this frame; the contact goes on until then
    EXPECT_THAT(logA, ElementsAre("a:TriggerStay:b"));
    Step(2);  // nothing names the freed collider, not even an exit
    EXPECT_THAT(logA, ElementsAre("a:TriggerStay:b"));
    // Only a's collider is left in the world.
    EXPECT_EQ(physics.colliderCount(), 1u);
    EXPECT_EQ(physics.touchingPairCount(), 0u);
}

// Destroying the object takes its recorder along; destroying just the collider leaves the object
// and its recorder alive. What the partner hears must be the same in both cases.
INSTANTIATE_TEST_SUITE_P(Destroys, DestroyDuringContactTest,
                         ::testing::Values(DestroyCase{"Object", [](Collider2D* c) { engine::Destroy(c->gameObject()); }},
                                           DestroyCase{"Collider", [](Collider2D* c) { engine::Destroy(c); }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Acts on the collider it meets, as a switch or a trap does.
class OnEnter : public engine::Behaviour, public engine::ContactListener {
public:
    explicit OnEnter(std::function<void(Collider2D&)> act) : act_(std::move(act)) {}

protected:
    // Runs while contacts are being handed out, so `act_` changes or destroys colliders in the
    // middle of a dispatch.
    void OnTriggerEnter2D(Collider2D& other) override { act_(other); }

private:
    std::function<void(Collider2D&)> act_;
};

TEST_F(ContactDispatchTest, CallbackSwitchingPartnersOffEndsTheirContactsAtOnce) {
    // Switcher first, recorder second on a: the recorder still hears the enter in progress.
    GameObject* a = Box("a", {0, 0}, {1, 1}, true)->gameObject();
    a->AddComponent<OnEnter>([](Collider2D& other) { other.SetEnabled(false); });
    a->AddComponent<ContactRecorder>(&logA, "a");
    Listened("b", {0.5f, 0}, false, logB);
    Listened("c", {-0.5f, 0}, false, logC);
    Step();
    // No stays: both partners were switched off before the stays went out. Whether b and
    // c heard their enter depends on which side of each pair the collision engine put first.
    EXPECT_THAT(logA, UnorderedElementsAre("a:TriggerEnter:b", "a:TriggerEnter:c"));
    // Each partner heard its enter or nothing at all; a stay or an exit in either log would fail
    // here.
    for (const CallLog* log : {&logB, &logC}) {
        EXPECT_LE(log->size(), 1u);
        for (const std::string& entry : *log) EXPECT_THAT(entry, ::testing::HasSubstr("TriggerEnter:a"));
    }
    logA.clear();
    // Copies of the logs, since it is not known beforehand whether they hold an enter. They must
    // be unchanged after the next steps, because a side that was switched off hears no exit.
    CallLog heardB = logB, heardC = logC;
    Step(2);
    // The exits come one step after the enters, and once each although two steps run.
    EXPECT_THAT(logA, UnorderedElementsAre("a:TriggerExit:b", "a:TriggerExit:c"));
    EXPECT_EQ(logB, heardB);
    EXPECT_EQ(logC, heardC);
}

class OwnSwitchTest : public ContactDispatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OwnSwitchTest, CallbackSwitchingItsOwnColliderOffLeavesItsPartnerConsistent) {
    // The order of creation decides which side of the pair the collision engine lists
    // first, so the two cases cover a partner that was and one that was not told yet.
    const bool partnerFirst = GetParam();
    // Only one of the two creation points runs, either before or after a is made.
    if (partnerFirst) Listened("b", {0.5f, 0}, false, logB);
    GameObject* a = Box("a", {0, 0}, {1, 1}, true)->gameObject();
    // The callback ignores its partner and switches off a's own collider. It captures the pointer
    // by value, as it runs later, during Step.
    a->AddComponent<OnEnter>([a](Collider2D&) { a->GetComponent<BoxCollider2D>()->SetEnabled(false); });
    a->AddComponent<ContactRecorder>(&logA, "a");
    if (!partnerFirst) Listened("b", {0.5f, 0}, false, logB);
    Step(3);
    // The recorder still gets the enter that was under way, but no stay and no exit, since its own
    // collider is off by then.
    EXPECT_THAT(logA, ElementsAre("a:TriggerEnter:b"));
    // A partner that heard the enter hears the exit; one that did not hears neither.
    if (!logB.empty()) {
        EXPECT_THAT(logB, ElementsAre("b:TriggerEnter:a", "b:TriggerExit:a"));
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, OwnSwitchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PartnerFirst" : "SwitcherFirst"; });

// Unlike a partner that is switched off, one that is destroyed lives on until the end of the
// frame. So both stays of the first step still go out, and the later steps log nothing, not even
// exits. The one collider left at the end is a's.
TEST_F(ContactDispatchTest, CallbackDestroyingItsPartnerLeavesNothingDangling) {
    GameObject* a = Box("a", {0, 0}, {1, 1}, true)->gameObject();
    a->AddComponent<OnEnter>([](Collider2D& other) { engine::Destroy(other.gameObject()); });
    a->AddComponent<ContactRecorder>(&logA, "a");
    Listened("b", {0.5f, 0}, false, logB);
    Listened("c", {-0.5f, 0}, false, logC);
    Step(3);
    EXPECT_THAT(logA, UnorderedElementsAre("a:TriggerEnter:b", "a:TriggerEnter:c", "a:TriggerStay:b",
                                           "a:TriggerStay:c"));
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(ContactDispatchTest, WorldScaleResizesTheShapeWithoutRestartingTheContact) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", parent);
    a->AddComponent<BoxCollider2D>()->isTrigger = true;
    a->AddComponent<ContactRecorder>(&logA, "a");
    // At scale 1 box a reaches to 0.5 and b starts at 0.7, so the first step finds a gap.
    Listened("b", {1.2f, 0}, false, logB);
    Step();
    EXPECT_THAT(logA, IsEmpty());

    parent->transform()->SetLocalScale({2, 1, 1});  // a reaches to 1.0, b starts at 0.7
    Step();
    // a now reaches to 1.1 and the overlap goes on. A new shape taken for a new contact would show
    // as an extra exit and enter; one more stay is all that may be logged.
    parent->transform()->SetLocalScale({2.2f, 1, 1});  // rebuilt while touching
    Step();
    // a shrinks to a reach of 0.25, well short of 0.7, which ends the contact.
    parent->transform()->SetLocalScale({0.5f, 1, 1});
    Step();
    EXPECT_THAT(logA, ElementsAre("a:TriggerEnter:b", "a:TriggerStay:b", "a:TriggerStay:b", "a:TriggerExit:b"));
}

TEST_F(ContactDispatchTest, OnlyActiveEnabledListenersOnTheCollidersObjectHear) {
    BoxCollider2D* a = Listened("a", {0, 0}, true, logA);
    // The disabled recorder and the one on the child write into the same logA, so a single line
    // from either would break the exact list below.
    a->gameObject()->AddComponent<ContactRecorder>(&logA, "off")->SetEnabled(false);
    GameObject::Create("child", a->gameObject())->AddComponent<ContactRecorder>(&logA, "child");
    // A second collider on b's object touches a too, but never b's first collider.
    BoxCollider2D* b = Listened("b", {0.5f, 0}, false, logB);
    b->gameObject()->AddComponent<BoxCollider2D>()->size = {2, 2};
    Step();
    // The log names objects, not colliders, so the two contacts with b's two colliders read alike.
    // Both enters come before the first stay.
    EXPECT_THAT(logA, ElementsAre("a:TriggerEnter:b", "a:TriggerEnter:b", "a:TriggerStay:b", "a:TriggerStay:b"));
    EXPECT_EQ(physics.touchingPairCount(), 2u);
}

TEST_F(ContactDispatchTest, SceneryTouchesOnlyWhatSensesUntilItsBodyIsSwitchedOff) {
    BoxCollider2D* a = Listened("a", {0, 0}, true, logA, true);
    // a and b overlap by half a unit and both are triggers, but as scenery they must not pair with
    // each other. The two touching pairs counted below are a with c and b with c.
    Listened("b", {0.5f, 0}, true, logB, true);
    BoxCollider2D* c = Listened("c", {0.25f, 0}, false, logC);
    Step();
    EXPECT_THAT(logA, ElementsAre("a:TriggerEnter:c", "a:TriggerStay:c"));
    EXPECT_THAT(logB, ElementsAre("b:TriggerEnter:c", "b:TriggerStay:c"));
    EXPECT_EQ(physics.touchingPairCount(), 2u);

    // Scenery moved onto scenery still meets nothing; a body switched off stops sensing.
    MoveTo(a, {0.4f, 0});
    // At 0.4 box a still overlaps c at 0.25, so the exit below comes from switching the body off
    // and not from the move.
    c->gameObject()->GetComponent<engine::Rigidbody2D>()->SetEnabled(false);
    Step();
    EXPECT_THAT(logA, ElementsAre("a:TriggerEnter:c", "a:TriggerStay:c", "a:TriggerExit:c"));
    EXPECT_EQ(physics.touchingPairCount(), 0u);

    // A listener added to an object that already heard contacts hears the next ones.
    c->gameObject()->AddComponent<ContactRecorder>(&logC, "late");
    // Drops what c heard in the first half, leaving only the contacts that start again when the
    // body is switched on.
    logC.clear();
    c->gameObject()->GetComponent<engine::Rigidbody2D>()->SetEnabled(true);
    Step();
    EXPECT_THAT(logC, UnorderedElementsAre("c:TriggerEnter:a", "late:TriggerEnter:a", "c:TriggerEnter:b",
                                           "late:TriggerEnter:b", "c:TriggerStay:a", "late:TriggerStay:a",
                                           "c:TriggerStay:b", "late:TriggerStay:b"));
}

class StageTest : public ContactDispatchTest, public ::testing::WithParamInterface<bool> {};

// A street scrolling under a cat that stays put, laid out on its stage or in world space:
// the same contacts, the same ray hits, all in world coordinates.
TEST_P(StageTest, ScenerySeenFromItsStageMeetsWhatItWouldInWorldSpace) {
    GameObject* street = GameObject::Create("street");
    street->transform()->SetPosition({100, 0});
    // With the parameter true the street becomes the physics stage; otherwise it is an ordinary
    // parent. Nothing else differs, so the same expectations check both layouts.
    if (GetParam()) physics.SetStage(street);
    BoxCollider2D* cover = Listened("cover", {0, 0}, true, logA, true);
    cover->gameObject()->SetParent(street, false);
    cover->transform()->SetLocalPosition({-97, 0, 0});  // world (3, 0)
    Listened("cat", {0, 0}, false, logB);
    Step();
    // The ray meets the cat's left face at x = -0.5, long before the cover, which starts at x =
    // 2.5.
    std::optional<engine::RaycastHit2D> hit = physics.Raycast({-5, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name, "cat");
    EXPECT_THAT(logA, IsEmpty());

    // The cover's world x is the street's minus 97: 2.0, then 1.6, then 0.5. Unit boxes touch
    // below 1.0, so only the last step starts the contact.
    for (float x : {99.0f, 98.6f, 97.5f}) {
        street->transform()->SetPosition({x, 0});
        Step();
    }
    EXPECT_THAT(logA, ElementsAre("cover:TriggerEnter:cat", "cover:TriggerStay:cat"));
    std::vector<Collider2D*> near;
    // The query starts at x = 0.8. The cat ends at 0.5 and is left out, while the cover spans 0 to
    // 1.0 and is found.
    physics.OverlapBounds({0.8f, -1}, {10, 1}, engine::ALL_LAYERS, near);
    EXPECT_THAT(near, ElementsAre(cover));
    hit = physics.RaycastAmong(near, {5, 0}, {-1, 0}, 20);
    ASSERT_TRUE(hit);
    // Coming from the right, the ray meets the cover's right face at 0.5 + 0.5 = 1.0 in world
    // space.
    EXPECT_NEAR(hit->point.x, 1.0f, 1e-4f);
    EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), cover);
}

INSTANTIATE_TEST_SUITE_P(Layouts, StageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnTheStage" : "InWorldSpace"; });

}  // namespace
