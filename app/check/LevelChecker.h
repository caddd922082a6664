#pragma once

#include <ostream>

#include "app/Options.h"

namespace app {

/// `--check-levels`: plays every selected level headless with the bot, one fresh game per
/// level, and prints a line per level and a last line "N passed, M failed". The exit
/// status is 0 only when every level was won.
int CheckLevels(const Options& options, std::ostream& out);

}  // namespace app
