#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A calendar time in the local time zone (the TZ of the process).
struct LocalTime {
    int year = 1970;
    int month = 1;      ///< 1..12
    int day = 1;        ///< 1..31
    int hour = 0;       ///< 0..23
    int minute = 0;     ///< 0..59
    int second = 0;     ///< 0..59
    int dayOfWeek = 4;  ///< 0 = Sunday .. 6 = Saturday
    int dayOfYear = 1;  ///< 1..366

    bool operator==(const LocalTime&) const = default;
};

/// The game's wall clock. In system mode it reads the real time; in manual mode it stands still until
/// told to move, so a run with a given start time is reproducible. Not thread-safe; one per engine.
class Clock {
public:
    /// A clock in system mode.
    Clock() = default;

    /// A clock in manual mode, starting at `start` (its dayOfWeek and dayOfYear are ignored).
    static Clock Manual(const LocalTime& start);

    bool IsManual() const { return manual; }

    /// Seconds since 1970-01-01T00:00:00Z.
    std::int64_t UnixSeconds() const;

    /// The current local time.
    LocalTime Now() const;

    /// Moves the clock forward (or back, if negative). In system mode the shift stays on top of the
    /// real time, so a jump made by a script holds while the real clock runs on. A jump beyond about
    /// 35,000 years either way stops there.
    void Advance(std::int64_t seconds);

    /// Switches to manual mode at `time` (local; dayOfWeek and dayOfYear are ignored). A time that the
    /// zone skips (a daylight-saving gap) lands on the equivalent later time.
    void Set(const LocalTime& time);

    /// Switches to manual mode at `unixSeconds`.
    void SetUnixSeconds(std::int64_t unixSeconds);

    /// Back to the real time, dropping any shift.
    void UseSystemTime();

    /// Reads "YYYY-MM-DDTHH:MM:SS" (years 1970..9999). Rejects any other shape and dates or times
    /// that do not exist on the calendar. Fills dayOfWeek and dayOfYear.
    static std::optional<LocalTime> Parse(std::string_view text);

    static LocalTime ToLocal(std::int64_t unixSeconds);
    static std::int64_t ToUnixSeconds(const LocalTime& time);

private:
    bool manual = false;
    std::int64_t manualSeconds = 0;
    std::int64_t systemShift = 0;
};

}  // namespace engine
