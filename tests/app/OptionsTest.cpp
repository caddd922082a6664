/*
 * Checks how command-line arguments become options or an error message. The tests go through
 * Parse, which supplies the program name, and look at a result that holds either options or an
 * error. One test reads a long valid line back field by field, one runs a table of refused lines,
 * and one checks the stored copy of the arguments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace {

// The vector is taken by value so that the program name can be put at index 0, where a real argv
// has it. Parse({"--mute"}) therefore passes two arguments, and the parser has to skip the first.
app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tiptoe");
    return app::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, ReadsEveryOptionAndItsValue) {
    app::ParseResult r = Parse({"--headless", "--frames", "120", "--seed", "7", "--clock", "2026-12-31T23:59:30",
                                "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--mute", "--size", "720x1280",
                                "--script", "s.txt", "--screenshot", "out.png", "--demo", "engine", "--ads", "nofill",
                                "--ad-seconds", "2.5", "--ad-latency", "0", "--remote-config", "remote.json", "--jobs", "3",
                                "--safe-area", "90,60", "--reaction", "120", "--jitter", "40"});
    // An assertion rather than an expectation, because the lines below dereference the options; on
    // failure it prints the parser's own message.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->clock, "2026-12-31T23:59:30");
    EXPECT_EQ(r.options->reactionMs, 120);
    EXPECT_EQ(r.options->jitterMs, 40);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->assetsDir, "/tmp/a");
    EXPECT_TRUE(r.options->mute);
    EXPECT_EQ(r.options->width, 720);
    EXPECT_EQ(r.options->height, 1280);
    EXPECT_EQ(r.options->script, "s.txt");
    EXPECT_EQ(r.options->screenshot, "out.png");
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->demo, "engine");
    EXPECT_EQ(r.options->ads, "nofill");
    EXPECT_FLOAT_EQ(r.options->adSeconds, 2.5f);
    EXPECT_FLOAT_EQ(r.options->adLatency, 0);
    EXPECT_EQ(r.options->remoteConfig, "remote.json");
    // The pair is top first, then bottom: "90,60" gives 90 and 60.
    EXPECT_EQ(r.options->safeTop, 90);
    EXPECT_EQ(r.options->safeBottom, 60);
    EXPECT_EQ(r.options->jobs, 3);
}

TEST(OptionsTest, RefusesBadCommandLinesWithOneLineNamingTheOption) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // Each message quotes the refused text exactly, so a change of wording has to be made here
    // too. "-1" after an option is taken as its value and refused as such, not read as another
    // option. "12x" shows that a number must use up the whole text, and 99999999999 is beyond the
    // 32-bit limit of 4294967295. The safe area "500,460" is well formed, but its sum of 960 uses
    // up the whole height, hence the different message.
    const Case cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--frames"}, "missing value for --frames"},
        {{"--frames", "ten"}, "bad value for --frames: ten"},
        {{"--frames", "-1"}, "bad value for --frames: -1"},
        {{"--frames", "12x"}, "bad value for --frames: 12x"},
        {{"--seed", "99999999999"}, "bad value for --seed: 99999999999"},
        {{"headless"}, "unknown option: headless"},
        {{"--clock", "2026-13-01T00:00:00"}, "bad value for --clock: 2026-13-01T00:00:00"},
        {{"--clock", "tomorrow"}, "bad value for --clock: tomorrow"},
        {{"--data-dir", ""}, "bad value for --data-dir: "},
        {{"--size", "540by960"}, "bad value for --size: 540by960"},
        {{"--size", "0x960"}, "bad value for --size: 0x960"},
        {{"--demo", "physics"}, "bad value for --demo: physics"},
        {{"--ads", "sometimes"}, "bad value for --ads: sometimes"},
        {{"--ads"}, "missing value for --ads"},
        {{"--ad-seconds", "-1"}, "bad value for --ad-seconds: -1"},
        {{"--ad-seconds", "5s"}, "bad value for --ad-seconds: 5s"},
        {{"--ad-latency", "nan"}, "bad value for --ad-latency: nan"},
        {{"--remote-config", ""}, "bad value for --remote-config: "},
        {{"--safe-area", "90"}, "bad value for --safe-area: 90"},
        {{"--safe-area", "-1,0"}, "bad value for --safe-area: -1,0"},
        {{"--safe-area", "500,460"}, "--safe-area leaves no screen of height 960"},
        {{"--jobs", "0"}, "bad value for --jobs: 0"},
        {{"--jobs", "many"}, "bad value for --jobs: many"},
        {{"--reaction", "-5"}, "bad value for --reaction: -5"},
        {{"--jitter", "2001"}, "bad value for --jitter: 2001"},
    };
    for (const Case& c : cases) {
        app::ParseResult r = Parse(c.args);
        // The message is printed on failure to tell which row of the table was accepted.
        EXPECT_FALSE(r.options) << c.error;
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(OptionsTest, KeepsTheCommandLineAsGivenForTheRunsReplay) {
    app::ParseResult r = Parse({"--seed", "3", "--replay", "runs/a b.replay"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->replay, "runs/a b.replay");
    // The stored line leaves out the program name that Parse adds. The path stays one element
    // despite its space; splitting on spaces would give five elements instead of four.
    EXPECT_EQ(r.options->commandLine, (std::vector<std::string>{"--seed", "3", "--replay", "runs/a b.replay"}));
    EXPECT_EQ(Parse({"--replay"}).error, "missing value for --replay");
}

}  // namespace
