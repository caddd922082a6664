#include "app/replay/TimeZone.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace app {

std::int64_t UtcOffset(std::int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff;
}

void UseFixedUtcOffset(std::int64_t offset) {
    // POSIX zones count the other way: "<+0130>-01:30" is an hour and a half ahead of UTC.
    const char sign = offset < 0 ? '-' : '+';
    const long magnitude = static_cast<long>(offset < 0 ? -offset : offset);
    const long hours = magnitude / 3600, minutes = magnitude % 3600 / 60, secs = magnitude % 60;
    char zone[48];
    std::snprintf(zone, sizeof zone, "<%c%02ld%02ld>%c%02ld:%02ld:%02ld", sign, hours, minutes, offset < 0 ? '+' : '-',
                  hours, minutes, secs);
    setenv("TZ", zone, 1);
    tzset();
}

}  // namespace app
