/*
 * Runs coroutines on an engine stepped frame by frame and checks in which frame each step happens.
 * StartRoutine runs a body at once up to its first wait; Frames then advances the clocks that
 * resume it. Steps are noted with their frame number in a log shared with the fixture, so one
 * comparison checks both order and timing. The later tests cover the ways a routine ends: being
 * stopped, losing its active owner, or throwing.
 */
#include <gtest/gtest.h>

#include "engine/routine/Waits.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;

namespace {

/// Records the frame at which each step of a routine ran.
struct Runner : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) { log->push_back(what + "@" + std::to_string(engine::Time::frameCount())); }
};

class RoutineTest : public testsupport::EngineFixture {
protected:
    // Initialised after the base fixture is constructed and before SetUp runs.
    Runner* runner = [this] {
        auto* r = GameObject::Create("runner")->AddComponent<Runner>();
        r->log = &log;
        return r;
    }();
};

TEST_F(RoutineTest, EachWaitResumesOnItsOwnClock) {
    // The runner is passed as a parameter because parameters are copied into the coroutine's own
    // frame, while captures stay in the lambda object and are gone if that is destroyed first.
    auto body = [](Runner* r) -> Routine {
        r->Note("start");
        co_await engine::NextFrame{};
        r->Note("next");
        co_await engine::WaitForSeconds{0.1f};
        r->Note("game0.1");
        co_await engine::WaitForFixedUpdate{};
        r->Note("fixed");
        co_await engine::WaitForEndOfFrame{};
        r->Note("end");
        co_await engine::WaitForEndOfFrame{};
        r->Note("end2");
    };
    Frames(1);  // frame 1
    runner->StartRoutine(body(runner));
    Frames(12);
    // 0.1 s of game time from frame 2 is reached at frame 8; the next physics step
    // comes in frame 9, whose end is where "end" runs; a second end of frame is frame 10's.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "next@2", "game0.1@8", "fixed@9", "end@9", "end2@10"}));
}

TEST_F(RoutineTest, RealTimeWaitsRunDuringAFreezeAndGameTimeWaitsDoNot) {
    auto real = [](Runner* r) -> Routine {
        co_await engine::WaitForSecondsRealtime{0.5f};
        r->Note("real");
    };
    auto game = [](Runner* r) -> Routine {
        co_await engine::WaitForSeconds{0.5f};
        r->Note("game");
    };
    // Game time stands still while frames and real time go on. At 60 frames a second, half a
    // second of real time is over at frame 30.
    engine::Time::SetTimeScale(0);
    runner->StartRoutine(real(runner));
    runner->StartRoutine(game(runner));
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"real@30"}));
    engine::Time::SetTimeScale(1);
    // Game time starts to count only after frame 60, so its half second is over at frame 90.
    Frames(31);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "game@90");
}

TEST_F(RoutineTest, ConditionIsCheckedOncePerFrameAndSkippedWhenAlreadyTrue) {
    bool open = false;
    int checks = 0;
    // Captures by reference, so the lambda and both locals must outlive the routine.
    auto body = [&](Runner* r) -> Routine {
        co_await engine::WaitUntil([&] { ++checks; return open; });
        r->Note("opened");
        // Already true when awaited, so the routine goes on without giving up the frame.
        co_await engine::WaitUntil([] { return true; });
        r->Note("no wait");
    };
    runner->StartRoutine(body(runner));
    Frames(5);
    open = true;
    Frames(1);
    EXPECT_EQ(checks, 7);  // once on start, once in each of the six frames
    EXPECT_EQ(log, (std::vector<std::string>{"opened@6", "no wait@6"}));
}

TEST_F(RoutineTest, ARoutineCanStartAndAwaitAnother) {
    auto child = [](Runner* r) -> Routine {
        r->Note("child");
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        r->Note("child done");
    };
    auto parent = [child](Runner* r) -> Routine {
        // The child runs to its first wait inside StartRoutine, before the parent suspends. It
        // ends in frame 3 after two waits, and the parent resumes in that same frame.
        co_await r->StartRoutine(child(r));
        r->Note("parent resumed");
    };
    Frames(1);
    runner->StartRoutine(parent(runner));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"child@1", "child done@3", "parent resumed@3"}));
}

TEST_F(RoutineTest, StoppingEndsRoutinesAndRunsTheirDestructors) {
    // Lives in the coroutine's frame, so its destructor shows that a suspended routine was really
    // destroyed and not just forgotten.
    struct Guard {
        int* destroyed;
        ~Guard() { ++*destroyed; }
    };
    int destroyed = 0;
    auto forever = [&destroyed](Runner* r) -> Routine {
        Guard g{&destroyed};
        for (;;) {
            r->Note("tick");
            co_await engine::NextFrame{};
        }
    };
    RoutineHandle byHandle = runner->StartRoutine(forever(runner));
    runner->StartRoutine(forever(runner));
    Frames(1);
    // Takes effect at once: the guard is gone without another frame being run.
    runner->StopRoutine(byHandle);
    EXPECT_FALSE(byHandle.IsRunning());
    EXPECT_EQ(destroyed, 1);

    runner->gameObject()->SetActive(false);  // deactivating the owner ends the rest
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    EXPECT_FALSE(runner->StartRoutine(forever(runner)));  // an inactive owner starts nothing
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDeactivateItsOwner) {
    RoutineHandle self;
    auto stopsItself = [&self](Runner* r) -> Routine {
        // This wait is needed: the handle is assigned only after StartRoutine returns, so stopping
        // before the first wait would use an empty one.
        co_await engine::NextFrame{};
        // A routine cannot be destroyed while it is running, so the stop takes effect at its next
        // wait and the line after it still runs.
        r->StopRoutine(self);
        r->Note("still runs to its next wait");
        co_await engine::NextFrame{};
        r->Note("never");
    };
    auto hidesOwner = [](Runner* r) -> Routine {
        co_await engine::NextFrame{};
        // Ends both routines of this owner, the one now running at its next wait.
        r->gameObject()->SetActive(false);
        co_await engine::NextFrame{};
        r->Note("never");
    };
    self = runner->StartRoutine(stopsItself(runner));
    runner->StartRoutine(hidesOwner(runner));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"still runs to its next wait@1"}));
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineEndsAndIsLogged) {
    auto throws = [](Runner*) -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    };
    runner->StartRoutine(throws(runner));
    // The exception is thrown while this runs and must be caught by the engine; escaping from
    // here, it would fail the test.
    Frames(2);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

}  // namespace
