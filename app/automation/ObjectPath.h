#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

/// Finds an object by names separated by '/': the first name is searched in every loaded
/// scene, each next one among the descendants of the previous match, depth-first in
/// sibling order. Inactive objects are found too. nullptr when nothing matches.
/// A step "NAME[N]" is instead the N-th (from 0) of the objects named NAME among the direct
/// children of the previous match (among the roots of the loaded scenes, for the first step).
engine::GameObject* FindObjectByPath(std::string_view path);

/// The path that names `object` and no other: every step from its scene root down, each with its
/// index among same-named siblings ("storePanel[0]/row[2]/deco_1[0]"). What a replay records.
std::string ExactPathOf(const engine::GameObject& object);

}  // namespace app
