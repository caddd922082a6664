#include "app/App.h"

#include <iostream>
#include <memory>

#include "app/Application.h"
#include "app/check/LevelChecker.h"
#include "app/replay/ReplayPlayer.h"
#include "engine/platform/LargeAllocations.h"

namespace app {

int Run(const Options& options) {
    engine::MapLargeAllocationsOnTheirOwn();
    if (options.checkLevels) return CheckLevels(options, std::cout);
    if (options.replay) return PlayReplay(options);
    // On the heap: in a browser the main loop goes on after Run returns (engine::RunMainLoop).
    auto application = std::make_unique<Application>(options);
    return application->Run();
}

}  // namespace app
