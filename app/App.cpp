#include "app/App.h"

#include "app/Application.h"

namespace app {

int Run(const Options& options) { return Application(options).Run(); }

}  // namespace app
