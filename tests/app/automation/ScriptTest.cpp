/*
 * Checks how ParseScript turns script text into a list of commands, or into one error message that
 * names the line. No engine or host is needed, because parsing looks at the words alone and leaves
 * paths and dates to be resolved when the script runs. A script with an error yields no commands,
 * so its valid lines cannot run either.
 */
#include <gtest/gtest.h>

#include "app/automation/Script.h"

namespace {

using Kind = app::ScriptCommand::Kind;

TEST(ScriptTest, ParsesEveryCommandWithItsArguments) {
    app::ParsedScript s = app::ParseScript(
        "# a run\n"
        "wait 1.5\n"
        "frames 10\n"
        "wait-until homeScreenPanel/startBtn active 5   # with a timeout\n"
        "tap 0.8 0.5\n"
        "hold 0.1 0.6 2\n"
        "move 0.2 0.3\n"
        "release\n"
        "click homeScreenPanel/startBtn\n"
        "expect winPanel inactive\n"
        "expect topBar/goldTxt text=1 250 gold\n"
        "screenshot out.png\n"
        "pause\n"
        "clock +3600\n"
        "clock 2026-12-24T08:00:00\n"
        "\n"
        "record\n"
        "scroll 0.5 0.4 -2\n"
        "quit\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 17u);
    EXPECT_EQ(s.commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(s.commands[0].number, 1.5);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[2].path, "homeScreenPanel/startBtn");
    // The trailing comment is cut off before the arguments are read, leaving 5 as the timeout.
    EXPECT_DOUBLE_EQ(s.commands[2].number, 5);
    EXPECT_FLOAT_EQ(s.commands[3].x, 0.8f);
    EXPECT_DOUBLE_EQ(s.commands[4].number, 2);
    EXPECT_EQ(s.commands[5].kind, Kind::Move);
    EXPECT_FLOAT_EQ(s.commands[5].y, 0.3f);
    // The argument splits at the equals sign: "text" becomes the state and the rest of the line,
    // spaces included, the text to compare.
    EXPECT_EQ(s.commands[9].state, "text");
    EXPECT_EQ(s.commands[9].text, "1 250 gold");
    // A leading plus makes the argument a shift in seconds. Without it the time is kept as text,
    // and an impossible date is reported when the command runs, not here.
    EXPECT_EQ(s.commands[12].kind, Kind::ClockShift);
    EXPECT_EQ(s.commands[13].text, "2026-12-24T08:00:00");
    EXPECT_EQ(s.commands[15].kind, Kind::Scroll);
    EXPECT_FLOAT_EQ(s.commands[15].y, 0.4f);
    EXPECT_DOUBLE_EQ(s.commands[15].number, -2);
    EXPECT_EQ(s.commands[16].kind, Kind::Quit);
}

TEST(ScriptTest, AnIfKnowsTheEndThatClosesItAndTheBotItsAimAndSeconds) {
    app::ParsedScript s = app::ParseScript(
        "if winPanel active\n"
        "  if winPanel/claimBtn interactable\n"
        "    click winPanel/claimBtn\n"
        "  end\n"
        "  bot lose\n"
        "end\n"
        "bot win 45\n"
        "wait-until winPanel/claimBtn|failPopup/closeBtn active 30\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 8u);
    EXPECT_EQ(s.commands[0].kind, Kind::If);
    EXPECT_EQ(s.commands[0].end, 5u);
    EXPECT_EQ(s.commands[1].state, "interactable");
    EXPECT_EQ(s.commands[1].end, 3u);
    EXPECT_EQ(s.commands[4].kind, Kind::Bot);
    EXPECT_EQ(s.commands[4].state, "lose");
    // "bot lose" gives no seconds and gets the default, while "bot win 45" keeps its own.
    EXPECT_DOUBLE_EQ(s.commands[4].number, app::DEFAULT_BOT_SECONDS);
    EXPECT_DOUBLE_EQ(s.commands[6].number, 45);
    // The alternatives stay together as one path, bar included; the parser does not split them.
    EXPECT_EQ(s.commands[7].path, "winPanel/claimBtn|failPopup/closeBtn");
}

TEST(ScriptTest, AnExpectedTextWritesALineBreakAsBackslashN) {
    struct Case {
        const char* line;
        const char* text;
    };
    // C++ halves the backslashes first, so the script itself reads at\nLv, C:\\games and a\tb. The
    // parser turns backslash-n into a line break and a double backslash into one, and leaves other
    // pairs such as \t as they are.
    const Case cases[] = {
        {"expect hint text=Unlock at\\nLv 3\n", "Unlock at\nLv 3"},
        {"expect path text=C:\\\\games\n", "C:\\games"},
        {"expect path text=a\\tb\n", "a\\tb"},
    };
    for (const Case& c : cases) {
        app::ParsedScript s = app::ParseScript(c.line);
        ASSERT_EQ(s.error, "") << c.line;
        EXPECT_EQ(s.commands[0].text, c.text);
    }
}

TEST(ScriptTest, ABadLineIsReportedWithItsNumberAndNothingRuns) {
    struct Case {
        // A string and not a char pointer as in the test above, because some cases build their
        // text at run time.
        std::string text;
        std::string error;
    };
    // A quoted word is cut to 200 characters and followed by its full length, so a huge line
    // cannot flood the message: 300 nines and an x give "301 bytes". NaN needs a check of its own
    // kind, since it compares false with both ends of a range and would slip past a test for "too
    // small or too large".
    const Case cases[] = {
        {"wait 1\njump\n", "script:2: unknown command 'jump'"},
        {std::string(1u << 20, 'j') + "\n",
         "script:1: unknown command '" + std::string(200, 'j') + "... (1048576 bytes)'"},
        {"wait " + std::string(300, '9') + "x\n",
         "script:1: wait: bad seconds '" + std::string(200, '9') + "... (301 bytes)'"},
        {"wait soon\n", "script:1: wait: bad seconds 'soon'"},
        {"tap 1.2 0.5\n", "script:1: tap: X and Y must be in 0..1"},
        {"frames 2.5\n", "script:1: frames: bad count"},
        {"\n\nexpect panel visible\n", "script:3: expect: unknown state 'visible'"},
        {"wait-until panel shown\n", "script:1: wait-until: state must be active or inactive"},
        {"release now\n", "script:1: release: expected 0 argument(s)"},
        {"click\n", "script:1: click: missing path"},
        // Numbers that would wait forever, overflow a count or pass unnoticed.
        {"wait nan\n", "script:1: wait: bad seconds 'nan'"},
        {"wait inf\n", "script:1: wait: bad seconds 'inf'"},
        {"wait 1e300\n", "script:1: wait: bad seconds '1e300'"},
        {"hold 0.5 0.5 inf\n", "script:1: hold: bad seconds 'inf'"},
        {"wait-until panel active nan\n", "script:1: wait-until: bad seconds 'nan'"},
        {"frames 1e30\n", "script:1: frames: bad count"},
        {"frames nan\n", "script:1: frames: bad count"},
        {"clock +nan\n", "script:1: clock: bad seconds '+nan'"},
        {"clock +-inf\n", "script:1: clock: bad seconds '+-inf'"},
        {"clock +1e19\n", "script:1: clock: bad seconds '+1e19'"},
        {"tap nan 0.5\n", "script:1: tap: X and Y must be in 0..1"},
        {"press 0.5 -nan\n", "script:1: press: X and Y must be in 0..1"},
        {"bot\n", "script:1: bot: expected win|lose [SECONDS]"},
        {"bot run\n", "script:1: bot: expected win or lose, not 'run'"},
        {"bot win soon\n", "script:1: bot: bad seconds 'soon'"},
        {"if panel shown\nend\n", "script:1: if: unknown state 'shown'"},
        {"if panel\nend\n", "script:1: if: expected PATH active|inactive|interactable"},
        {"wait 1\nend\n", "script:2: end without an if"},
        {"if a active\nif b active\nend\n", "script:1: if without an end"},  // the end closes the inner one
        {"scroll 0.5 0.5\n", "script:1: scroll: expected 3 argument(s)"},
        {"scroll 0.5 0.5 0\n", "script:1: scroll: bad notches '0'"},
        {"scroll 0.5 0.5 inf\n", "script:1: scroll: bad notches 'inf'"},
    };
    for (const Case& c : cases) {
        app::ParsedScript s = app::ParseScript(c.text);
        EXPECT_EQ(s.error, c.error);
        // Holds even where a valid "wait 1" comes before the bad line.
        EXPECT_TRUE(s.commands.empty());
    }
}

}  // namespace
