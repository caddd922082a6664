/*
 * Checks the text form of a replay: a JSON header line, then one line per event starting with its
 * frame number, then an optional end line. The Format functions write these parts and ParseReplay
 * reads them back, giving either a replay or an error with its line number. The inputs of a frame
 * come before its "frame" line, which closes it and carries its length in seconds.
 */
#include "app/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/platform/KeyBindings.h"

namespace app {
namespace {

using Kind = ReplayEvent::Kind;
using InputKind = engine::InputEvent::Kind;

// A valid header with awkward values: a seed above the signed 32-bit limit of 2147483647, a
// negative offset of two and a half hours, an argument with a space, and a record whose quotes and
// backslashes must survive being written into a single line.
ReplayHeader Header() {
    ReplayHeader header;
    header.version = "1.2.3";
    header.content = "00112233aabbccdd";
    header.seed = 4000000000u;
    header.clock = 1766484000;
    header.utcOffset = -9000;
    header.args = {"--seed", "7", "--data-dir", "/tmp/a folder"};
    header.width = 540;
    header.height = 960;
    header.record = {{"PlayerData", R"({"gold":12,"name":"a \"cat\"\nline"})"}};
    return header;
}

ReplayEvent Input(std::int64_t frame, engine::InputEvent input) {
    ReplayEvent event;
    event.kind = Kind::Input;
    event.frame = frame;
    event.input = input;
    return event;
}

// The kind is left alone, because a default ReplayEvent is already a frame.
ReplayEvent Frame(std::int64_t frame, double seconds) {
    ReplayEvent event;
    event.frame = frame;
    event.seconds = seconds;
    return event;
}

// Leaves out the end line, so on its own the result looks like a run that was cut short.
std::string Text(const std::vector<ReplayEvent>& events) {
    std::string text = FormatHeader(Header());
    for (const ReplayEvent& event : events)
        text += FormatEvent(event);
    return text;
}

TEST(ReplayFileTest, WhatTheRecorderWritesReadsBackExactly) {
    ReplayEvent pause;
    pause.kind = Kind::Pause;
    ReplayEvent clock;
    clock.kind = Kind::Clock;
    // One day, 86400 seconds, after the clock in the header.
    clock.clock = 1766570400;
    ReplayEvent click;
    click.kind = Kind::Click;
    click.path = "Canvas/home screen/startBtn";
    ReplayEvent screen;
    screen.kind = Kind::Screen;
    screen.width = 720;
    screen.height = 1280;
    // These events stand between the frame lines of 0 and 1 and so belong to frame 1. Left at 0
    // they would come after frame 0 was closed.
    for (ReplayEvent* e : {&pause, &clock, &click, &screen})
        e->frame = 1;
    // The numbers show up lost digits: 959.99994f is the float just below 960 and would become 960
    // at six digits, and 1/60 has no exact binary form.
    const std::vector<ReplayEvent> events = {
        Input(0, {InputKind::Press, {270.125f, 0.1f}}),
        Input(0, {InputKind::Move, {1e-7f, 959.99994f}}),
        Frame(0, 0.0),
        Input(1, {InputKind::Release, {}}),
        Input(1, {InputKind::KeyDown, {}, engine::FindKeyBinding("Alt+Enter")}),
        Input(1, {InputKind::KeyUp, {}, engine::FindKeyBinding("Space")}),
        Input(1, {InputKind::Scroll, {}, nullptr, -1.5f}),
        pause,
        clock,
        click,
        screen,
        Frame(1, 1.0 / 60.0),
        Frame(2, 0.016798137000000001),
    };
    // The count must equal the frame lines above (0, 1 and 2), or the parser rejects the file.
    ReplayEnd end{3, "0123456789abcdef", "fedcba9876543210"};
    ParsedReplay parsed = ParseReplay(Text(events) + FormatEnd(end));
    ASSERT_EQ(parsed.error, "");
    // The replay has a value only when there is no error, so the assertion above has to come
    // first.
    const ReplayFile& file = *parsed.replay;
    EXPECT_EQ(file.header.args, Header().args);
    EXPECT_EQ(file.header.record, Header().record);
    EXPECT_EQ(file.header.seed, Header().seed);
    EXPECT_EQ(file.header.utcOffset, Header().utcOffset);
    EXPECT_EQ(file.frames, 3);
    ASSERT_EQ(file.events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(FormatEvent(events[i]));
        const ReplayEvent& read = file.events[i];
        EXPECT_EQ(read.kind, events[i].kind);
        EXPECT_EQ(read.frame, events[i].frame);
        // Compared for the other kinds too, where both sides must still hold the default input.
        EXPECT_EQ(read.input, events[i].input);
        EXPECT_EQ(read.seconds, events[i].seconds);  // bit for bit: a replay takes the same steps
        EXPECT_EQ(read.clock, events[i].clock);
        EXPECT_EQ(read.path, events[i].path);
        EXPECT_EQ(read.width, events[i].width);
    }
    ASSERT_TRUE(file.end);
    EXPECT_EQ(file.end->record, end.record);
    EXPECT_EQ(file.end->lastFrame, end.lastFrame);
}

TEST(ReplayFileTest, AFileCutShortHasNoEndAndLosesOnlyItsTornLine) {
    std::string text = Text({Frame(0, 0.5), Input(1, {InputKind::Press, {1, 2}}), Frame(1, 0.5)});
    // The last line has no line break, so it is dropped as half written instead of being reported
    // as an unknown word. The three whole lines before it remain, two of them frames.
    ParsedReplay parsed = ParseReplay(text + "2 pre");
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.replay->end);
    EXPECT_EQ(parsed.replay->frames, 2);
    EXPECT_EQ(parsed.replay->events.size(), 3u);
}

TEST(ReplayFileTest, ABadLineIsReportedWithItsNumber) {
    const std::string header = FormatHeader(Header());
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"", "replay:1: empty file"},
        {"{\"gold\":1}\n", "replay:1: not a replay file"},
        {"{\"tiptoeReplay\":9}\n", "replay:1: a replay format this build does not read (9)"},
        {std::regex_replace(header, std::regex("\"size\":\\[540,960\\]"), "\"size\":[0,960]"),
         "replay:1: bad header: the screen has no size"},
        {std::regex_replace(header, std::regex("\"utcOffset\":-9000"), "\"utcOffset\":-9223372036854775808"),
         "replay:1: bad header: the UTC offset is out of range"},
        {std::regex_replace(header, std::regex("\"utcOffset\":-9000"), "\"utcOffset\":86400"),
         "replay:1: bad header: the UTC offset is out of range"},
        {std::regex_replace(header, std::regex("\"clock\":1766484000"), "\"clock\":-1"),
         "replay:1: bad header: the clock is out of range"},
        // Numbers the library would convert with undefined behaviour.
        {std::regex_replace(header, std::regex("\"size\":\\[540,960\\]"), "\"size\":[5.4e114,960]"),
         "replay:1: bad header: a number that is not a whole number in range"},
        {std::regex_replace(header, std::regex("\"seed\":4000000000"), "\"seed\":-1"),
         "replay:1: bad header: a number that is not a whole number in range"},
        {std::regex_replace(header, std::regex("\"clock\":1766484000"), "\"clock\":1e300"),
         "replay:1: bad header: a number that is not a whole number in range"},
        {"{\"tiptoeReplay\":1e300}\n", "replay:1: a replay format this build does not read (1e+300)"},
        {"{\"tiptoeReplay\":1,\"args\":" + std::string(100000, '[') + "\n", "replay:1: not a replay file"},
        {header + "0 frame 0.1\n2 release\n", "replay:3: frame 2 out of order (expected 1)"},
        {header + "0 key Tab down\n", "replay:2: key: unknown key 'Tab'"},
        {header + "0 press 1\n", "replay:2: press: expected X Y"},
        {header + "0 scroll nan\n", "replay:2: scroll: expected NOTCHES"},
        {header + "0 frame -1\n", "replay:2: frame: expected its seconds"},
        {header + "0 jump\n", "replay:2: unknown line 'jump'"},
        {header + "0 " + std::string(10u << 20, 'j') + "\n",
         "replay:2: unknown line '" + std::string(200, 'j') + "... (10485760 bytes)'"},
        {header + "0 key " + std::string(300, 'K') + " down\n",
         "replay:2: key: unknown key '" + std::string(200, 'K') + "... (300 bytes)'"},
        {header + "0 frame 0.1\nend 2 a b\n", "replay:3: the end counts 2 frames, the file holds 1"},
        {header + "end 0 a b\n0 frame 0.1\n", "replay:3: lines after the end"},
    };
    for (const Case& c : cases) {
        // Cut to 300 characters because one case is over 10 MB long.
        SCOPED_TRACE(c.text.substr(0, 300));
        ParsedReplay parsed = ParseReplay(c.text);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_FALSE(parsed.replay);
    }
}

}  // namespace
}  // namespace app
