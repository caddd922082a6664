#pragma once

#include "app/Options.h"

namespace app {

/// The desktop application: builds the engine and the game's scenes, runs the main
/// loop, and shuts down as the app quits. Returns the process exit status.
int Run(const Options& options);

}  // namespace app
