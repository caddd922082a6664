#pragma once

#include <string_view>

#include "engine/core/BindChild.h"
#include "game/foundation/BrokenContent.h"

namespace game {

/// Binds `field` to the descendant `name` of `root`, as engine::BindChild does: the one way
/// the game's behaviours find their children. The templates the game ships hold every child
/// their code binds, so a missing one is broken content: its line names the template file
/// and the child, and the app stops with BROKEN_CONTENT.
template <class Field>
void BindRequired(const engine::GameObject& root, std::string_view name, Field& field) {
    if (!engine::BindChild(root, name, field)) StopForBrokenContent();
}

}  // namespace game
