/*
 * Plays short scripts through a ScriptRunner against a small engine scene and checks the output,
 * the failure text and the frame in which things happened. Play parses the text, then alternates
 * the runner's BeforeFrame with one engine frame for as long as the runner says it is running.
 * Scene, fake host and output stream belong to the fixture, so a second Play in the same test
 * carries on with the time, objects and output the first one left.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/automation/ScriptHost.h"
#include "app/automation/ScriptRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/routine/Waits.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// Answers the runner's questions with fixed values and keeps the pauses and the last click for the
// tests to read. The 100 by 200 screen turns a script's fractions into round pixels: X 0.5 becomes
// 50. One object is interactable and one has a text, so scripts can meet both answers.
struct FakeHost : app::ScriptHost {
    std::vector<bool> pauses;
    float screenWidth() const override { return 100; }
    float screenHeight() const override { return 200; }
    void SetPaused(bool paused) override { pauses.push_back(paused); }
    std::string Screenshot(const std::string&) override { return ""; }
    std::string RecordJson() override { return R"({"gold":5})"; }
    std::string Click(GameObject& o) override {
        clicked = o.name;
        return "";
    }
    bool IsInteractable(GameObject& o) override { return o.name == "startBtn"; }
    std::vector<std::string> LayoutFaults() override { return {}; }
    std::string ScreenShape() const override { return "100x200"; }
    bool TextOf(GameObject& o, std::string& text) override {
        text = o.name == "goldTxt" ? "1 250" : "";
        return o.name == "goldTxt";
    }
    std::string clicked;
};

/// Shows its "popup" child half a second after it starts, and counts pointer edges.
struct Stage : engine::Behaviour {
    std::vector<std::string> edges;
    void Start() override {
        // The routine gets the stage as a parameter, which is copied into the coroutine's own
        // frame. A captured pointer would live in the lambda, a temporary that is gone by the time
        // the wait resumes.
        StartRoutine([](Stage* self) -> engine::Routine {
            co_await engine::WaitForSeconds{0.5f};
            self->gameObject()->Find("popup")->SetActive(true);
            engine::Log::Info("popup shown");
        }(this));
    }
    // Notes the frame number with each edge, so a test can tell in which frame the engine saw the
    // input and not just that it came.
    void Update() override {
        engine::Input& in = engine::Engine::Get().input();
        auto frame = std::to_string(engine::Time::frameCount());
        if (in.GetPointerDown()) {
            edges.push_back("down@" + frame +
                            " x=" + std::to_string(static_cast<int>(in.PointerPosition().x)));
        }
        if (in.GetPointerUp()) edges.push_back("up@" + frame);
        if (in.GetScroll() != 0) {
            edges.push_back("scroll@" + frame + " " + std::to_string(static_cast<int>(in.GetScroll())) +
                            " x=" + std::to_string(static_cast<int>(in.PointerPosition().x)));
        }
    }
};

class ScriptRunnerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("homeScreenPanel");
        // The button sits one level deeper than the scripts write it: homeScreenPanel/startBtn
        // leaves out "buttons", so a path has to match descendants and not just direct children.
        GameObject::Create("startBtn", GameObject::Create("buttons", root));
        GameObject::Create("goldTxt", root);
        GameObject::Create("popup", root)->SetActive(false);
        // The clip lasts 30 seconds, longer than these scripts run, so "music" does not fall
        // silent by itself. "jingle" gets a clip but is not started.
        GameObject::Create("music", root)
            ->AddComponent<engine::AudioSource>()
            ->SetClip(std::make_shared<engine::AudioClip>("tune", 30.0));
        GameObject::Create("jingle", root)
            ->AddComponent<engine::AudioSource>()
            ->SetClip(std::make_shared<engine::AudioClip>("jingle", 1.0));
        stage = root->AddComponent<Stage>();
        root->FindDeepComponent<engine::AudioSource>("music")->Play();
    }

    /// Runs the script to its end; returns the runner's final state.
    app::ScriptRunner::State Play(const std::string& text) {
        app::ParsedScript parsed = app::ParseScript(text);
        // An ASSERT would return without a value, which this function cannot do, so a parse error
        // is recorded and the run goes on.
        EXPECT_EQ(parsed.error, "");
        app::ScriptRunner runner(engine, host, parsed.commands, out, FRAME);
        app::ScriptRunner::State state;
        // The runner acts before the frame that shows the effect. When it stops running no further
        // frame follows, so a script whose last input matters has to end with "frames 1".
        while ((state = runner.BeforeFrame()) == app::ScriptRunner::State::Running)
            engine.Frame(FRAME);
        failure = runner.failure();
        return state;
    }

    FakeHost host;
    Stage* stage = nullptr;
    std::ostringstream out;
    std::string failure;
};

TEST_F(ScriptRunnerTest, PathsReachNestedObjectsAndExpectationsPass) {
    auto state = Play(
        "expect homeScreenPanel/startBtn active\n"
        "expect homeScreenPanel/startBtn interactable\n"
        "expect goldTxt text=1 250\n"
        "expect popup inactive\n"
        "expect music playing\n"
        "expect jingle silent\n"
        "wait-until homeScreenPanel/popup active 2\n"
        "click homeScreenPanel/startBtn\n"
        "record\n");
    EXPECT_EQ(state, app::ScriptRunner::State::Finished) << failure;
    EXPECT_EQ(host.clicked, "startBtn");
    EXPECT_EQ(out.str(), "{\"gold\":5}\n");
    // The popup appears after 0.5 seconds, which is 30 frames here, so wait-until cannot have
    // passed sooner.
    EXPECT_GE(engine::Time::frameCount(), 30);
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineAndWhatFailed) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The cases share one scene and its time adds up: 0.1 seconds in the first and 0.2 in the
    // wait-until make 0.3, still short of the 0.5 at which the popup appears. Longer waits here
    // would turn "popup is inactive" into a different result.
    const Case cases[] = {
        {"wait 0.1\nexpect popup active\n", "script:2: popup is inactive"},
        {"expect nowhere active\n", "script:1: no object at nowhere"},
        {"click homeScreenPanel/popup\n", "script:1: homeScreenPanel/popup is inactive"},
        {"expect goldTxt text=99\n", "script:1: goldTxt shows \"1 250\", not \"99\""},
        {"expect music silent\n", "script:1: music is playing"},
        {"expect jingle playing\n", "script:1: jingle is silent"},
        {"expect goldTxt playing\n", "script:1: goldTxt has no audio source"},
        {"wait-until popup active 0.2\n", "script:1: timed out waiting for popup to be active"},
        {"clock 2026-02-30T10:00:00\n", "script:1: clock: bad time '2026-02-30T10:00:00'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Play(c.script), app::ScriptRunner::State::Failed) << c.script;
        EXPECT_EQ(failure, c.failure);
    }
}

TEST_F(ScriptRunnerTest, WaitsCountFramesAndATapSpansTwoFrames) {
    Play("frames 3\ntap 0.5 0.25\nwait 0.5\nhold 0.1 0.5 0.1\nframes 1\nscroll 0.2 0.5 -2\nframes 1\n");
    // The tap adds no frame of its own. It presses before frame 4 and the wait begins in that same
    // frame, covering 4 to 33 while the release arrives in 5. The hold then covers 34 to 39, its
    // release falls in 40 and the scroll in 41.
    EXPECT_EQ(engine::Time::frameCount(), 3 + 30 + 6 + 1 + 1);
    ASSERT_EQ(stage->edges.size(), 5u);
    EXPECT_EQ(stage->edges[0], "down@4 x=50");
    EXPECT_EQ(stage->edges[1], "up@5");
    EXPECT_EQ(stage->edges[2], "down@34 x=10");
    EXPECT_EQ(stage->edges[3], "up@40");
    EXPECT_EQ(stage->edges[4], "scroll@41 -2 x=20") << "the wheel turns where the pointer was moved";
}

TEST_F(ScriptRunnerTest, ClockPauseAndLogCommandsReachTheApp) {
    engine.clock().Set(*engine::Clock::Parse("2026-12-23T10:00:00"));
    engine::Log::Info("before the script");
    Play("clock +90\npause\nresume\nlog\n");
    // 90 seconds after 10:00:00 is 10:01:30.
    EXPECT_EQ(engine.clock().Now().minute, 1);
    EXPECT_EQ(engine.clock().Now().second, 30);
    EXPECT_EQ(host.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(out.str(), "");  // only lines logged since the script started

    // The popup's routine reaches its half second during this wait. The second "log" adds nothing,
    // since a line already printed is not printed again.
    Play("wait 1\nlog\nlog\n");
    EXPECT_EQ(out.str(), "[info] popup shown\n");
}

TEST_F(ScriptRunnerTest, EchoPrintsTheRestOfItsLineWhereTheScriptHasGot) {
    // Blanks around the text and the trailing comment are dropped, while a bare "echo" still
    // prints an empty line. Echo takes no frame, so the count comes from "frames 1" alone.
    Play("echo  the home screen, up  # a mark\nframes 1\necho\n");
    EXPECT_EQ(out.str(), "the home screen, up\n\n");
    EXPECT_EQ(engine::Time::frameCount(), 1);
}

TEST_F(ScriptRunnerTest, AnIfRunsItsLinesOnlyWhileItsConditionHolds) {
    // Each taken branch prints a record; the popup shows half a second in.
    auto state = Play(
        "if popup active\nrecord\nend\n"                            // not yet: skipped
        "if popup inactive\nif startBtn interactable\nrecord\nend\nend\n"  // nested, both hold
        "if nowhere active\nrecord\nend\n"                          // no object: not active
        "if nowhere inactive\nrecord\nend\n"                        // ...and so inactive
        "if goldTxt interactable\nclick goldTxt\nend\n"
        "wait-until nowhere|popup active 2\n"                      // either one will do
        "if popup active\nrecord\nend\n");
    EXPECT_EQ(state, app::ScriptRunner::State::Finished) << failure;
    // The three records come from the nested pair, from "nowhere inactive" and from the last
    // "popup active", which holds once the wait has let half a second pass.
    EXPECT_EQ(out.str(), "{\"gold\":5}\n{\"gold\":5}\n{\"gold\":5}\n");
    EXPECT_EQ(host.clicked, "") << "goldTxt is not interactable";
}

TEST_F(ScriptRunnerTest, WaitingForAlternativesTimesOutNamingThemAll) {
    // The popup is still hidden, so one alternative holds at once and the missing object does no
    // harm.
    EXPECT_EQ(Play("wait-until popup|nowhere inactive 0.2\n"), app::ScriptRunner::State::Finished) << failure;
    EXPECT_EQ(Play("wait-until nowhere|elsewhere active 0.1\n"), app::ScriptRunner::State::Failed);
    EXPECT_EQ(failure, "script:1: timed out waiting for nowhere|elsewhere to be active (no object at that path)");
}

TEST_F(ScriptRunnerTest, ABotWithNoRunToPlayFailsOnceTheRunIsLongOverdue) {
    // Nothing in this scene starts a run, so the command has to end as a failure. If it kept
    // waiting, the loop in Play would not return.
    EXPECT_EQ(Play("bot win\n"), app::ScriptRunner::State::Failed);
    EXPECT_EQ(failure, "script:1: bot: no run under way");
}

}  // namespace
