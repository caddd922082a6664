/*
 * Serves time from one of two sources: a stored count of seconds in manual mode, or the system
 * clock plus a shift. Setting a time switches to manual mode, while advancing moves whichever
 * value the current mode reads. Conversions between seconds and calendar fields go through the
 * process's time zone; parsing checks text against the calendar alone and does not consult the
 * zone.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <algorithm>
#include <ctime>

namespace engine {

namespace {

// Reads exactly `count` decimal digits; nullopt if any is not a digit.
std::optional<int> ReadDigits(std::string_view text, std::size_t offset, std::size_t count) {
    int value = 0;
    for (std::size_t i = offset; i < offset + count; ++i) {
        // Indexes without a bounds check, so Parse verifies the full length before calling.
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

Clock Clock::Manual(const LocalTime& start) {
    Clock clock;
    clock.Set(start);
    return clock;
}

std::int64_t Clock::UnixSeconds() const {
    return manual ? manualSeconds : static_cast<std::int64_t>(std::time(nullptr)) + systemShift;
}

LocalTime Clock::Now() const {
    return ToLocal(UnixSeconds());
}

void Clock::Advance(std::int64_t seconds) {
    // A jump past the ends of time stops there instead of wrapping round; the ends leave room for
    // the real time on top of a shift.
    constexpr std::int64_t END = std::int64_t{1} << 40;  // about 35,000 years
    std::int64_t& moved = manual ? manualSeconds : systemShift;
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of `seconds` tells
    // which end was passed.
    if (__builtin_add_overflow(moved, seconds, &sum)) sum = seconds > 0 ? END : -END;
    moved = std::clamp(sum, -END, END);
}

void Clock::Set(const LocalTime& time) {
    SetUnixSeconds(ToUnixSeconds(time));
}

void Clock::SetUnixSeconds(std::int64_t unixSeconds) {
    manual = true;
    manualSeconds = unixSeconds;
}

void Clock::UseSystemTime() {
    manual = false;
    systemShift = 0;
}

std::optional<LocalTime> Clock::Parse(std::string_view text) {
    constexpr std::string_view SHAPE = "YYYY-MM-DDTHH:MM:SS";
    if (text.size() != SHAPE.size()) return std::nullopt;
    // Only the separators are compared here; the letters in SHAPE merely hold the places of
    // digits, which ReadDigits checks.
    for (std::size_t i : {4u, 7u, 10u, 13u, 16u}) {
        if (text[i] != SHAPE[i]) return std::nullopt;
    }
    const auto year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2),
               second = ReadDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // ReadDigits yields no negative numbers, so upper limits suffice for the time fields. A leap
    // second written as 60 is refused.
    if (*year < 1970 || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    using namespace std::chrono;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
    if (!date.ok()) return std::nullopt;
    const sys_days days(date);
    // Day of year is the distance from January 1 plus one: 2024-03-01 lies 31 + 29 = 60 days after
    // it, giving 61.
    const sys_days newYear(std::chrono::year(*year) / January / 1);
    return LocalTime{*year,
                     *month,
                     *day,
                     *hour,
                     *minute,
                     *second,
                     static_cast<int>(weekday(days).c_encoding()),
                     static_cast<int>((days - newYear).count()) + 1};
}

LocalTime Clock::ToLocal(std::int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900, and months and days of the year from zero.
    return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min,         local.tm_sec,     local.tm_wday, local.tm_yday + 1};
}

std::int64_t Clock::ToUnixSeconds(const LocalTime& time) {
    std::tm local{};
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    // Let the zone decide whether daylight saving applies at that moment.
    local.tm_isdst = -1;
    // mktime carries fields that are out of range into the next unit, so January 32 becomes
    // February 1.
    return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace engine
