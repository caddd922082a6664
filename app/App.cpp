#include "app/App.h"

#include <iostream>

#include "app/Application.h"
#include "app/check/LevelChecker.h"

namespace app {

int Run(const Options& options) {
    if (options.checkLevels) return CheckLevels(options, std::cout);
    return Application(options).Run();
}

}  // namespace app
