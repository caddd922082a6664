/*
 * Checks where log lines go and in what form. Log::Info and Log::Error write to stderr while no
 * sink is set, and to the LogCapture made last while one is alive. Captures nest by scope and put
 * the former sink back when they end, which the first test depends on when it asserts a null sink.
 * The history stands apart from the sink: it numbers the lines, and a reader polls it by passing
 * back the last number it was given.
 */
#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(Log, WritesPrefixedLinesToStderrWithoutSink) {
    ASSERT_EQ(Log::Sink(), nullptr);
    ::testing::internal::CaptureStderr();
    Log::Info("request interstitial id = 3");
    Log::Error("dont exist item 7");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[info] request interstitial id = 3\n[error] dont exist item 7\n");
}

TEST(Log, ALineBreakInTheTextIsWrittenAsAnEscape) {
    LogCapture capture;
    // The text holds a real line feed and carriage return, the expected string a backslash and a
    // letter for each, so one message stays one line.
    Log::Error("Objects/a.json: key \"x\ny\": unknown key\r");
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Objects/a.json: key \"x\\ny\": unknown key\\r"}));
}

TEST(Log, ALineThatQuotesSomethingHugeIsCut) {
    LogCapture capture;
    const std::string line = "Skin " + std::string(10u << 20, 'x') + " do not exist vfx";
    Log::Error(line);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_LT(capture.Errors()[0].size(), 5000u);
    EXPECT_EQ(capture.Errors()[0].rfind("Skin xxx", 0), 0u);
    // The size named is that of the uncut line: 5 + 10485760 + 17 = 10485782 bytes.
    EXPECT_NE(capture.Errors()[0].find("... (" + std::to_string(line.size()) + " bytes)"), std::string::npos);
}

TEST(LogCapture, KeepsLevelsAndRestoresPreviousSinkInStackOrder) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("FetchComplete");
        Log::Error("exit portal not found");
        EXPECT_THAT(inner.Lines(), ElementsAre(LogLine{LogLevel::Info, "FetchComplete"},
                                               LogLine{LogLevel::Error, "exit portal not found"}));
        EXPECT_THAT(inner.Errors(), ElementsAre("exit portal not found"));
        EXPECT_TRUE(inner.Contains("portal"));
        EXPECT_FALSE(inner.Contains("interstitial"));
    }
    EXPECT_EQ(Log::Sink(), &outer);
    Log::Info("after");
    EXPECT_THAT(outer.Lines(), ElementsAre(LogLine{LogLevel::Info, "after"}));
}

TEST(LogCapture, RestoresStderrWhenLast) {
    { LogCapture capture; }
    EXPECT_EQ(Log::Sink(), nullptr);
}

TEST(Log, HistoryNumbersEveryLineWhateverTheSink) {
    LogCapture capture;
    // The history outlives a single test, so counting starts from its present number rather than
    // from zero.
    const std::uint64_t before = Log::History().LastSequence();
    Log::Info("one");
    Log::Error("two");
    std::vector<LogLine> lines;
    EXPECT_EQ(Log::History().Since(before, lines), before + 2);
    EXPECT_THAT(lines, ElementsAre(LogLine{LogLevel::Info, "one"}, LogLine{LogLevel::Error, "two"}));
}

TEST(LogHistory, SinceReturnsOnlyNewerLines) {
    LogHistory history(10);
    std::vector<LogLine> lines;
    EXPECT_EQ(history.Since(0, lines), 0u);
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(history.Add(LogLevel::Info, "a"), 1u);
    const std::uint64_t seen = history.Since(0, lines);
    history.Add(LogLevel::Error, "b");
    history.Add(LogLevel::Info, "c");
    EXPECT_EQ(history.Since(seen, lines), 3u);
    EXPECT_THAT(lines, ElementsAre(LogLine{LogLevel::Error, "b"}, LogLine{LogLevel::Info, "c"}));
    // The vector still holds b and c here; that it comes back empty shows Since replaces the
    // contents and does not append.
    EXPECT_EQ(history.Since(3, lines), 3u);
    EXPECT_TRUE(lines.empty());
}

TEST(LogHistory, RingKeepsTheNewestLinesAfterWrapping) {
    LogHistory history(3);
    for (const char* text : {"1", "2", "3", "4", "5"})
        history.Add(LogLevel::Info, text);
    std::vector<LogLine> lines;
    // Five lines went through three slots: the lines numbered 1 and 2 are overwritten, yet the
    // numbering runs on to 5.
    EXPECT_EQ(history.Since(0, lines), 5u);
    EXPECT_THAT(lines, ElementsAre(LogLine{LogLevel::Info, "3"}, LogLine{LogLevel::Info, "4"},
                                   LogLine{LogLevel::Info, "5"}));
    history.Since(3, lines);
    EXPECT_THAT(lines, ElementsAre(LogLine{LogLevel::Info, "4"}, LogLine{LogLevel::Info, "5"}));
}

}  // namespace
}  // namespace engine
