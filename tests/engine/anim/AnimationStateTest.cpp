/*
 * Plays the small rig's animations through an AnimationState and checks the poses, the track times
 * and the notices sent. The fixture's listeners turn each notice into a string in one list, so
 * comparing that list checks both what was sent and in what order. A test puts animations on
 * tracks, advances them with Run and then reads a bone or the current entry. The step lengths are
 * binary fractions such as 0.25, which add up exactly in float, so a boundary at 1 s is hit and
 * not narrowly missed.
 */
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include "TestSkeletons.h"
#include "engine/anim/Skeleton.h"
#include "engine/platform/LogCapture.h"

namespace engine {
namespace {

using Notes = std::vector<std::string>;

/// A rig, its state, and every notice the state sends, as "start:move", "event:move:mid", ...
class AnimationStateTest : public ::testing::Test {
protected:
    // These listeners are added before the test body runs, so one that a test adds to the same
    // signal is called after them. That is why "complete:move" is noted before a test's own
    // listener replaces the animation.
    AnimationStateTest() {
        state.onStart.AddListener([this](TrackEntry& e) { notes.push_back("start:" + e.animationName()); });
        state.onComplete.AddListener(
            [this](TrackEntry& e) { notes.push_back("complete:" + e.animationName()); });
        state.onEnd.AddListener([this](TrackEntry& e) { notes.push_back("end:" + e.animationName()); });
        state.onEvent.AddListener([this](TrackEntry& e, const AnimationEvent& ev) {
            notes.push_back("event:" + e.animationName() + ":" + ev.name);
        });
    }

    /// Advances `frames` updates of `seconds` each, posing the skeleton after each.
    void Run(int frames, float seconds) {
        // Apply follows Update so that the skeleton shows the time just reached. A count of 0
        // leaves everything as it was.
        for (int i = 0; i < frames; ++i) {
            state.Update(seconds);
            state.Apply(skeleton);
        }
    }
    float RootX() { return skeleton.FindBone("root")->x; }

    // Must stay above skeleton and state: members are initialised in the order they are declared,
    // and both take data in their initialisers.
    std::shared_ptr<const SkeletonData> data = animtest::Load(animtest::RIG);
    Skeleton skeleton{data};
    AnimationState state{data};
    Notes notes;
};

TEST_F(AnimationStateTest, LoopOfOneSecondCompletesEverySecond) {
    state.SetAnimation(0, "move", true);
    std::vector<int> completedAtFrame;
    // Multiplying by 4 turns seconds into a count of quarter-second frames, so 2 s gives 8. The
    // values keep rising because trackTime runs on across loops and does not wrap.
    state.onComplete.AddListener([&](TrackEntry&) {
        completedAtFrame.push_back(static_cast<int>(state.GetCurrent(0)->trackTime() * 4));
    });
    Run(12, 0.25f);
    EXPECT_EQ(completedAtFrame, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(state.GetCurrent(0)->completedCount(), 3);
}

TEST_F(AnimationStateTest, PosesInterpolateLinearOrStepped) {
    struct Case {
        const char* animation;
        bool loop;
        float time;
        float x;
    };
    // Without a loop, 3 s still gives the last key's 10. With one, 1.25 s wraps to 0.25 s and
    // gives 2.5. The stepped key holds 0 until the next key at 1 s.
    const Case cases[] = {
        {"move", false, 0, 0},    {"move", false, 0.25f, 2.5f}, {"move", false, 0.5f, 5},
        {"move", false, 1, 10},   {"move", false, 3, 10},       {"move", true, 1.25f, 2.5f},
        {"step", false, 0.5f, 0}, {"step", false, 1, 10},       {"step", false, 1.5f, 10},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left in the bones, so a stale x cannot pass for a fresh
        // one.
        skeleton.SetToSetupPose();
        state.SetAnimation(0, c.animation, c.loop);
        Run(1, c.time);
        EXPECT_FLOAT_EQ(RootX(), c.x) << c.animation << " at " << c.time << (c.loop ? " looping" : "");
    }
}

TEST_F(AnimationStateTest, OneShotHoldsItsLastFrameCompletesOnceAndEndsWhenReplaced) {
    state.SetAnimation(0, "move", false);
    // Eight frames make 2 s, twice the length of "move", so a second complete notice would show up
    // in the list.
    Run(8, 0.25f);
    EXPECT_FLOAT_EQ(RootX(), 10);
    EXPECT_EQ(state.GetCurrent(0)->animationTime(), 1);
    state.SetAnimation(0, "wave", false);
    EXPECT_EQ(notes, (Notes{"start:move", "event:move:begin", "event:move:mid", "event:move:last",
                            "complete:move", "end:move", "start:wave"}));
}

TEST_F(AnimationStateTest, EventsFireOncePerPassWhateverTheFrameLength) {
    // Three passes of a loop, cut into frames of many lengths, including frames that cross the
    // seam exactly, land on it, or span several passes at once.
    const Notes pass{"event:move:begin", "event:move:mid", "event:move:last", "complete:move"};
    // The list stops at the third complete even though the track stands at exactly 3 s: a "begin"
    // on the seam belongs to the next pass and is sent only once time moves beyond it.
    Notes expected{"start:move"};
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), pass.begin(), pass.end());

    for (float frame : {0.25f, 0.375f, 0.5f, 0.125f, 1.0f, 1.5f, 3.0f}) {
        // The tracks are cleared before the notes because ending the previous round's entry can
        // itself send a notice.
        state.ClearTracks();
        notes.clear();
        state.SetAnimation(0, "move", true);
        // Each length divides 3 s exactly (3 / 0.375 = 8), so the cast drops nothing and each
        // round covers three full passes.
        Run(static_cast<int>(3.0f / frame), frame);
        EXPECT_EQ(notes, expected) << "frames of " << frame << " s";
    }
}

TEST_F(AnimationStateTest, ListenerMayStartAnotherAnimationOnComplete) {
    TrackEntry* move = state.SetAnimation(0, "move", false);
    Notes order;
    // The entry's own signal is raised before the state's, as the expected order shows.
    move->onComplete.AddListener([&](TrackEntry&) { order.push_back("entry"); });
    state.onComplete.AddListener([&](TrackEntry& e) {
        order.push_back("state");
        if (e.animationName() == "move") state.SetAnimation(0, "wave", true);
    });
    // One long step: the loop-free move ends at 1 s and the rest of the step is not replayed.
    Run(1, 1.5f);
    // Had the 0.5 s left over from the first step gone to "wave", its track time would now be 0.75
    // and not 0.25.
    Run(1, 0.25f);

    EXPECT_EQ(order, (Notes{"entry", "state"}));
    EXPECT_EQ(notes, (Notes{"start:move", "event:move:begin", "event:move:mid", "event:move:last",
                            "complete:move", "end:move", "start:wave"}));
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "wave");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0.25f);
}

TEST_F(AnimationStateTest, ReplacingALoopFromItsCompleteDropsTheRestOfItsStep) {
    state.onComplete.AddListener([&](TrackEntry& e) {
        if (e.animationName() == "move") state.SetAnimation(0, "lift", true);
    });
    state.SetAnimation(0, "move", true);
    Run(1, 1.75f);  // the second pass's "begin" and "mid" were due, but move has ended
    EXPECT_EQ(notes, (Notes{"start:move", "event:move:begin", "event:move:mid", "event:move:last",
                            "complete:move", "end:move", "start:lift"}));
}

TEST_F(AnimationStateTest, QueuedAnimationTakesOverAfterTheDelay) {
    struct Case {
        bool firstLoops;
        float addedAt;  ///< seconds into the first animation
        float delay;
        float takesOverAt;
    };
    const Case cases[] = {
        {false, 0, 0, 1},          // at the end
        {false, 0, -0.5f, 0.5f},   // before the end
        {false, 0, 0.25f, 0.25f},  // positive: from the start of the first
        {true, 1.5f, 0, 2},        // looping: at the next loop end
    };
    for (const Case& c : cases) {
        state.SetAnimation(0, "move", c.firstLoops);
        // Converts seconds to frames of 0.125 s: 1.5 s is 12 frames, and 0 s runs none.
        Run(static_cast<int>(c.addedAt * 8), 0.125f);
        state.AddAnimation(0, "wave", false, c.delay);
        float elapsed = c.addedAt;
        // The 5 s limit makes a takeover that never comes fail the check below instead of looping
        // for ever.
        while (state.GetCurrent(0)->animationName() == "move" && elapsed < 5) {
            Run(1, 0.125f);
            elapsed += 0.125f;
        }
        EXPECT_FLOAT_EQ(elapsed, c.takesOverAt) << "delay " << c.delay;
        EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0) << "delay " << c.delay;
    }
}

TEST_F(AnimationStateTest, QueuedAnimationCarriesTheRestOfTheStepAndDelayOnAnEmptyTrackWaits) {
    state.SetAnimation(0, "move", false);
    state.AddAnimation(0, "step", false, 0);
    // The step passes the end of "move" at 1 s and hands the remaining 0.25 s to the queued entry,
    // unlike an animation set from a complete listener, which starts at 0.
    Run(1, 1.25f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "step");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0.25f);

    // With nothing playing on track 1, the delay is a plain wait: after 0.25 s the entry is still
    // at 0, and after 0.75 s it has run 0.75 - 0.5 = 0.25 s.
    TrackEntry* lift = state.AddAnimation(1, "lift", false, 0.5f);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(lift->trackTime(), 0);
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(lift->trackTime(), 0.25f);
}

TEST_F(AnimationStateTest, ClearTrackEndsTheCurrentAndDropsTheQueued) {
    state.SetAnimation(0, "move", false);
    state.AddAnimation(0, "wave", false, 0);
    state.ClearTrack(0);
    // Two seconds would be long enough for "wave" to start if it were still queued.
    Run(8, 0.25f);
    EXPECT_EQ(notes, (Notes{"start:move", "end:move"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, UnknownNameOrTrackLogsOneLineAndChangesNothing) {
    TrackEntry* move = state.SetAnimation(0, "move", true);
    LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "jmp", false), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "jmp", false, 0), nullptr);
    // Tracks run from 0 to MAX_TRACKS - 1, so MAX_TRACKS itself is already out of range.
    EXPECT_EQ(state.SetAnimation(-1, "move", false), nullptr);
    EXPECT_EQ(state.SetAnimation(AnimationState::MAX_TRACKS, "move", false), nullptr);
    EXPECT_EQ(log.Errors(), (Notes{"Test/rig: no animation \"jmp\"", "Test/rig: no animation \"jmp\"",
                                   "Animation track -1 out of range for \"move\"",
                                   "Animation track 16 out of range for \"move\""}));
    EXPECT_EQ(state.GetCurrent(0), move);
    EXPECT_EQ(notes, (Notes{"start:move"}));

    AnimationState empty;
    EXPECT_EQ(empty.SetAnimation(0, "move", false), nullptr);
}

TEST_F(AnimationStateTest, TimeScalesOfStateAndEntryMultiply) {
    struct Case {
        float stateScale;
        float entryScale;
        float trackTime;
    };
    // Four steps of 0.25 s make 1 s, so scales 0.5 and 4 give 1 x 0.5 x 4 = 2 s.
    for (Case c : {Case{1, 1, 1}, Case{0.5f, 1, 0.5f}, Case{0.5f, 4, 2}, Case{0, 1, 0}, Case{1, 0, 0}}) {
        state.ClearTracks();
        notes.clear();
        state.timeScale = c.stateScale;
        state.SetAnimation(0, "move", true)->timeScale = c.entryScale;
        Run(4, 0.25f);
        EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), c.trackTime)
            << c.stateScale << " x " << c.entryScale;
        // Not even "begin", keyed at 0 s, is sent while time stands still; "start" comes from
        // setting the animation.
        if (c.trackTime == 0) {
            EXPECT_EQ(notes, (Notes{"start:move"})) << "a frozen state sends nothing";
        }
    }
}

// "move" alone would put the root at x 5, but the key in "lift" leaves x at its default 0. The arm
// adds 45 degrees to its 90 in the setup pose, and a null attachment key empties the slot. The
// colour key has no alpha digits, so alpha becomes 1 in place of the slot's own.
TEST_F(AnimationStateTest, HigherTracksPoseOverLowerOnesAndSlotTimelinesApply) {
    state.SetAnimation(0, "move", false);
    state.SetAnimation(1, "lift", false);
    state.SetAnimation(2, "wave", false);
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(RootX(), 0);  // lift keys the root too, over move
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->y, 3);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 135);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment, "");
    EXPECT_EQ(skeleton.FindSlot("arm")->color, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine
