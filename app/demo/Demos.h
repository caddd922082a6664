#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace app {

/// True when `name` is a demo `--demo` can show.
bool IsDemo(std::string_view name);
/// Registers each demo as a scene under its own name, for LoadScene(name).
void RegisterDemoScenes(engine::SceneManager& scenes);

}  // namespace app
