/*
 * Checks how clock text becomes calendar fields and how manual and system clocks turn an instant
 * into Unix seconds and back. Most expected times are written as literals and parsed through At,
 * then compared with what the clock reports. The conversion depends on the process's time zone, so
 * tests with fixed second counts hold a ScopedTimeZone, created before the clock and destroyed
 * after it.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

// Runs a test in a given time zone and puts the process's zone back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied into a string because the setenv below may overwrite the storage
        // getenv points to. An unset TZ leaves the optional empty, so the destructor can tell it
        // from a TZ set to "".
        if (const char* current = std::getenv("TZ")) previous = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous;
};

LocalTime At(const char* text) {
    const std::optional<LocalTime> time = Clock::Parse(text);
    // A bad literal is reported without stopping the test, so the return needs value_or: the
    // optional may be empty here.
    EXPECT_TRUE(time) << text;
    return time.value_or(LocalTime{});
}

TEST(Clock, ParseReadsCalendarFieldsWithWeekdayAndDayOfYear) {
    struct Case {
        const char* text;
        LocalTime expected;
    };
    for (const Case& c : {
             // Weekdays count from Sunday as 0 and days of the year from 1: 29 February 2024 is a
             // Thursday, 4, and day 31 + 29 = 60.
             Case{"2024-02-29T23:59:30", {2024, 2, 29, 23, 59, 30, 4, 60}},
             Case{"2023-12-31T00:00:00", {2023, 12, 31, 0, 0, 0, 0, 365}},
             Case{"2024-12-31T12:34:56", {2024, 12, 31, 12, 34, 56, 2, 366}},
             Case{"2000-02-29T01:02:03", {2000, 2, 29, 1, 2, 3, 2, 60}},
             Case{"1970-01-01T00:00:00", {1970, 1, 1, 0, 0, 0, 4, 1}},
         }) {
        EXPECT_EQ(Clock::Parse(c.text), c.expected) << c.text;
    }
}

TEST(Clock, ParseRejectsMalformedAndImpossibleTimes) {
    // The signed fields, as in "+024" and "T-1", keep the full length of 19 characters, so a
    // length check followed by a lenient number reader would let them through.
    for (const char* text : {
             "",
             "2024-01-01",
             "2024-01-01 00:00:00",
             "2024-01-01T00:00:00Z",
             "2024-01-01T00:00:0",
             "2024/01/01T00:00:00",
             "+024-01-01T00:00:00",
             "2024-0a-01T00:00:00",
             "2024-01-01T-1:00:00",
             "2024-13-01T00:00:00",
             "2024-00-01T00:00:00",
             "2024-01-00T00:00:00",
             "2023-02-29T00:00:00",
             "1900-02-29T00:00:00",
             "2024-02-30T00:00:00",
             "2024-04-31T00:00:00",
             "2024-01-01T24:00:00",
             "2024-01-01T00:60:00",
             "2024-01-01T00:00:60",
             "1969-12-31T23:59:59",
         }) {
        EXPECT_EQ(Clock::Parse(text), std::nullopt) << text;
    }
}

TEST(Clock, ManualClockStandsStillUntilAdvanced) {
    ScopedTimeZone zone("UTC0");
    Clock clock = Clock::Manual(At("2024-02-29T23:59:30"));
    EXPECT_TRUE(clock.IsManual());
    EXPECT_EQ(clock.UnixSeconds(), 1709251170);
    EXPECT_EQ(clock.Now(), At("2024-02-29T23:59:30"));

    clock.Advance(45);
    EXPECT_EQ(clock.UnixSeconds(), 1709251215);
    EXPECT_EQ(clock.Now(), At("2024-03-01T00:00:15"));

    clock.Set(At("2030-06-15T08:00:00"));
    EXPECT_EQ(clock.Now(), At("2030-06-15T08:00:00"));
}

TEST(Clock, LocalTimeFollowsTheZoneIncludingDaylightSaving) {
    // Summer time starts on the last Sunday of March at 02:00, so the second after 01:59:59 reads
    // 03:00:00. In July the zone is two hours ahead, which makes local noon 10:00 UTC.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    Clock clock = Clock::Manual(At("2024-03-31T01:59:59"));
    EXPECT_EQ(clock.UnixSeconds(), 1711846799);
    clock.Advance(1);
    EXPECT_EQ(clock.Now(), At("2024-03-31T03:00:00"));

    clock.Set(At("2024-07-01T12:00:00"));
    EXPECT_EQ(clock.UnixSeconds(), 1719828000);
}

TEST(Clock, SystemClockReadsRealTimeAndKeepsAShift) {
    Clock clock;
    EXPECT_FALSE(clock.IsManual());
    std::int64_t before = std::time(nullptr);
    std::int64_t now = clock.UnixSeconds();
    EXPECT_LE(before, now);
    EXPECT_LE(now, static_cast<std::int64_t>(std::time(nullptr)));

    clock.Advance(86400);
    before = std::time(nullptr);
    now = clock.UnixSeconds();
    EXPECT_LE(before + 86400, now);
    EXPECT_LE(now, std::time(nullptr) + 86400);

    clock.SetUnixSeconds(1000);
    clock.UseSystemTime();
    EXPECT_FALSE(clock.IsManual());
    // A clock still shifted by the day added above would read 86400 seconds too high and break
    // this bound.
    EXPECT_LE(clock.UnixSeconds(), static_cast<std::int64_t>(std::time(nullptr)));
}

TEST(Clock, JumpsPastTheEndsOfTimeStopThereInsteadOfWrapping) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    for (bool manual : {true, false}) {
        Clock clock = manual ? Clock::Manual(LocalTime{}) : Clock();
        clock.Advance(most);
        // From 0, two such jumps in wrapping 64-bit arithmetic would give -2, which the bound of
        // 2^39 seconds catches.
        clock.Advance(most);
        const std::int64_t far = clock.UnixSeconds();
        EXPECT_GT(far, std::int64_t{1} << 39);
        clock.Advance(-most);
        // One jump back from the int64 maximum only reaches 0, so it takes a second to get to the
        // far past.
        clock.Advance(-most);
        EXPECT_LT(clock.UnixSeconds(), -(std::int64_t{1} << 39));
    }
}

}  // namespace
}  // namespace engine
