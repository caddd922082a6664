#pragma once

#include <cstdint>

namespace app {

/// Seconds the local time is ahead of UTC at `unixSeconds` (negative west of Greenwich).
std::int64_t UtcOffset(std::int64_t unixSeconds);

/// Makes the process's local time a fixed `offset` seconds ahead of UTC (a replay on a machine
/// in another time zone sees the player's days).
void UseFixedUtcOffset(std::int64_t offset);

}  // namespace app
