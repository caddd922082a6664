#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

/// Finds an object by names separated by '/': the first name is searched in every loaded
/// scene, each next one among the descendants of the previous match, depth-first in
/// sibling order. Inactive objects are found too. nullptr when nothing matches.
engine::GameObject* FindObjectByPath(std::string_view path);

}  // namespace app
