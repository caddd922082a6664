/*
 * Steps the engine frame by frame and checks when tweens start, loop, complete and end. Tweens are
 * made through the static helpers, advance as frames run, and are followed through handles, target
 * kills and the manager's active count. Much of the code covers callbacks that kill, complete or
 * start tweens while the manager is still running them, and targets destroyed under a running
 * tween. Frames last 1/60 s, so 30 frames make the usual half-second tween.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Time;
using engine::Transform;
using engine::Tween;
using engine::Tweens;

namespace {

using TweenManagerTest = testsupport::TweenFixture;

TEST_F(TweenManagerTest, StartValuesAreReadWhenTheDelayEnds) {
    Transform* t = GameObject::Create("box")->transform();
    t->SetLocalPosition({7, 1});
    Tweens::LocalMoveY(t, 3, 0.5f).SetDelay(0.25f);
    // The delay of 0.25 s is 15 frames, so after 10 the tween has not begun.
    Frames(10);
    EXPECT_EQ(t->localPosition().y, 1) << "moved during its delay";
    t->SetLocalPosition({7, 2});  // game code moves it before the tween begins
    // Five frames finish the delay and 15 play half of the 0.5 s. Out-quadratic is at 0.75 by
    // then, so y is 2 + (3 - 2) * 0.75 = 2.75. Had the start been read at creation, it would be 1
    // + 2 * 0.75 = 2.5.
    Frames(5 + 15);
    EXPECT_NEAR(t->localPosition().y, 2.75f, 1e-3f) << "half way, out-quadratic by default";
    Frames(15);
    EXPECT_EQ(t->localPosition().y, 3.0f);
    EXPECT_EQ(t->localPosition().x, 7.0f);
}

TEST_F(TweenManagerTest, ZeroDurationJumpsToTheEndOnTheNextUpdate) {
    Transform* t = GameObject::Create("box")->transform();
    int calls = 0;
    Tweens::LocalMoveX(t, 5, 0).OnComplete([&] { ++calls; });
    Tweens::DelayedCall(0, [&] { ++calls; });
    // Even a tween without duration waits for the next update and does not write while it is being
    // created.
    EXPECT_EQ(t->localPosition().x, 0);
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

struct LoopCase {
    int loops;
    LoopType type;
    int sampleFrame;  ///< frames of 1/60 s; each loop is 30
    float sample;     ///< the value there
    float end;        ///< the value once done
};

TEST_F(TweenManagerTest, FiniteLoopsRestartOrTurnAndEndAfterTheirCount) {
    // A yoyo runs backwards on every second loop. Frame 40 of the second case is 10 frames into
    // the way back, so the value is 1 - 10/30 = 2/3. An even count therefore ends at 0 and an odd
    // one at 1.
    const LoopCase cases[] = {
        {2, LoopType::Restart, 45, 0.5f, 1},
        {2, LoopType::Yoyo, 40, 2.0f / 3, 0},
        {3, LoopType::Yoyo, 75, 0.5f, 1},
        {0, LoopType::Yoyo, 15, 0.5f, 1},  // 0 counts as one play
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        float value = 0;
        int steps = 0, completions = 0;
        Tween tween =
            Drive(value, 1, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completions;
            });
        Frames(c.sampleFrame);
        EXPECT_NEAR(value, c.sample, 1e-3f);
        EXPECT_EQ(completions, 0);
        // Runs exactly the frames that remain. For three loops sampled at frame 75 that is 30 * 3
        // - 75 = 15.
        Frames(30 * std::max(c.loops, 1) - c.sampleFrame);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, std::max(c.loops, 1));
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenManagerTest, InfiniteLoopKeepsGoingUntilCompleted) {
    float value = 0;
    int steps = 0, completions = 0;
    Tween tween =
        Drive(value, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
    Seconds(10.25);  // 20 loops and a half
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(steps, 20);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(completions, 0);
    // An endless tween has no last loop to reach, so completing it by hand settles it on the end
    // value, 1, and reports completion once.
    tween.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// Pause menus set the time scale to 0 and animate on real time.
TEST_F(TweenManagerTest, UnscaledTweensAndCallsRunWhileTimeIsFrozen) {
    float scaled = 0, unscaled = 0;
    bool scaledCall = false, unscaledCall = false;
    Drive(scaled, 1, 0.5f);
    Drive(unscaled, 1, 0.5f).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { scaledCall = true; });
    Tweens::DelayedCall(0.5f, [&] { unscaledCall = true; }, true);
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_FALSE(scaledCall);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(unscaledCall);

    Time::SetTimeScale(2);
    // At double speed, 0.25 s of real time covers the full 0.5 s of the scaled tween and call,
    // which made no progress while frozen.
    Seconds(0.25);
    EXPECT_EQ(scaled, 1);
    EXPECT_TRUE(scaledCall);
}

TEST_F(TweenManagerTest, KillTargetStopsItsTweensOnlyAndCompletesOnlyWhenAsked) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "no complete");
        Transform* a = GameObject::Create("a")->transform();
        Transform* b = GameObject::Create("b")->transform();
        int completions = 0;
        Tweens::LocalMoveX(a, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Tweens::Scale(a, 2, 1).OnComplete([&] { ++completions; });
        Tween other = Tweens::LocalMoveX(b, 4, 1);
        Seconds(0.5);

        // Kill returns how many tweens it ended: the move and the scale on a, but not the move on
        // b.
        EXPECT_EQ(Tweens::Kill(a, complete), 2);
        EXPECT_EQ(completions, complete ? 2 : 0);
        EXPECT_FALSE(Tweens::IsTweening(a));
        // Without completion the linear move stays where half of its second took it, at 2. With
        // completion it jumps to 4.
        EXPECT_NEAR(a->localPosition().x, complete ? 4.0f : 2.0f, 1e-3f);
        Seconds(1);
        EXPECT_EQ(completions, complete ? 2 : 0);
        EXPECT_NEAR(a->localPosition().x, complete ? 4.0f : 2.0f, 1e-3f);
        EXPECT_EQ(b->localPosition().x, 4) << "another target's tween was stopped";
        EXPECT_FALSE(other.IsActive());
    }
}

// A bounce: each leg moves and squashes; its completion stops what is left on the target
// (the squash) and starts the next leg.
TEST_F(TweenManagerTest, CompletionMayStartTheNextTweenOnTheSameTarget) {
    Transform* t = GameObject::Create("ball")->transform();
    std::vector<float> legEnds;
    // The completion runs after leg has returned, so x is captured by value. The function itself
    // is captured by reference and must outlive the tweens that call it.
    std::function<void(float)> leg = [&](float x) {
        Tweens::LocalMoveX(t, x, 0.25f).OnComplete([&, x] {
            legEnds.push_back(t->localPosition().x);
            Tweens::Kill(t);
            if (x < 3) leg(x + 1);
        });
        // The squash lasts 1 s and the move only 0.25 s, so the squash is still running when the
        // completion kills what is left on the target.
        Tweens::ScaleY(t, 0.5f, 1);
    };
    leg(1);
    Seconds(0.25);
    EXPECT_EQ(legEnds, std::vector<float>{1});
    EXPECT_EQ(t->localPosition().x, 1) << "the next leg moved in the pass that started it";
    Frames(1);
    EXPECT_GT(t->localPosition().x, 1);
    Seconds(0.5);
    EXPECT_EQ(legEnds, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(tweens.activeCount(), 0u);

    // Completing by target runs completions that start tweens on that target: those live.
    Tween elsewhere = Tweens::DelayedCall(5, [] {});
    // Completing this leg moves the ball to 2, and its completion kills the squash and starts leg
    // 3. The two tweens of leg 3 and the unrelated call make the three still active.
    leg(2);
    Tweens::Kill(t, true);
    EXPECT_EQ(t->localPosition().x, 2);
    EXPECT_EQ(tweens.activeCount(), 3u);
    EXPECT_TRUE(elsewhere.IsActive());
    Seconds(0.25);
    EXPECT_EQ(t->localPosition().x, 3);
}

TEST_F(TweenManagerTest, CallbacksMayEndTheirOwnTween) {
    float a = 0, b = 0, seen = 0;
    int updates = 0, completions = 0;
    // The handle is declared before the callback that captures it by reference, so by the first
    // update it refers to the finished tween.
    Tween killsItself;
    // Enough captures that the callable lives on the heap, so running it after its tween
    // was freed would show.
    killsItself = Drive(a, 1, 1).OnUpdate([&] {
        // The third update kills the tween, yet the rest of the callback still runs. That makes
        // updates 3 and seen the value after three frames, 3/60.
        if (updates == 2) killsItself.Kill();
        ++updates;
        seen = a;
    });
    Tween completesItself;
    completesItself = Drive(b, 1, 0.25f)
                          .SetLoops(4, LoopType::Yoyo)
                          .OnStepComplete([&] { completesItself.Complete(); })
                          .OnComplete([&] {
                              ++completions;
                              // Killing with completion from inside the completion must not report
                              // it a second time.
                              completesItself.Kill(true);
                              // New tweens take the freed slot and grow the table meanwhile.
                              for (int i = 0; i < 40; ++i) Tweens::DelayedCall(1, [] {});
                          });
    Seconds(1);
    EXPECT_EQ(updates, 3);
    EXPECT_NEAR(seen, 3 / 60.0f, 1e-4f);
    EXPECT_EQ(a, seen);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(b, 0) << "an even yoyo ends where it began";
    // The calls start at 0.25 s and last 1 s, so all 40 are still waiting when the test's second
    // is over.
    EXPECT_EQ(tweens.activeCount(), 40u);
}

TEST_F(TweenManagerTest, DestroyedTargetEndsSilently) {
    GameObject* go = GameObject::Create("doomed");
    auto* component = go->AddComponent<testsupport::Recorder>();
    // Serves only as a key for finding tweens by target. The object behind it is gone when it is
    // used, so it must not be dereferenced.
    const Transform* gone = go->transform();
    float value = 0;
    int completions = 0;
    Tween move = Tweens::LocalMoveX(go->transform(), 4, 1).OnComplete([&] { ++completions; });
    Tween linked = Drive(value, 1, 1).SetLink(component).OnComplete([&] { ++completions; });
    Frames(3);
    engine::Destroy(go);
    Frames(1);  // the object goes at the end of this frame, after the tweens ran
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    const float frozen = value;
    // Completing one now must neither write to the freed transform nor report completion;
    // the other meets its dead object in its next update.
    EXPECT_EQ(Tweens::Kill(gone, true), 1);
    Seconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, CancelledDelayedCallNeverRuns) {
    int calls = 0;
    Tween call = Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // Adds 10 instead of 1, so the total shows which of the two calls ran.
    Tweens::DelayedCall(0.5f, [&] { calls += 10; });
    Seconds(0.25);
    call.Kill();
    EXPECT_FALSE(call.IsActive());
    Seconds(1);
    EXPECT_EQ(calls, 10);
    call.Kill();  // a stale handle does nothing, even once its slot is reused
    // This call may take the slot the killed one gave up, and the old handle must not reach it
    // there.
    Tween next = Tweens::DelayedCall(0.1f, [&] { ++calls; });
    call.Kill();
    EXPECT_TRUE(next.IsActive());
}

}  // namespace
