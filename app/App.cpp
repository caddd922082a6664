#include "app/App.h"

#include <iostream>

#include "app/Application.h"
#include "app/check/LevelChecker.h"
#include "app/replay/ReplayPlayer.h"

namespace app {

int Run(const Options& options) {
    if (options.checkLevels) return CheckLevels(options, std::cout);
    if (options.replay) return PlayReplay(options);
    return Application(options).Run();
}

}  // namespace app
