#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

/// A copy of the template at `path` (e.g. "UI/Canvas") under `parent` (nullptr: the root
/// of the active scene); nullptr after one error line when the template cannot be read.
engine::GameObject* InstantiateTemplate(std::string_view path, engine::GameObject* parent = nullptr);

}  // namespace game
