#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

/// A panel's list row (a cell, a card, a tile) from the row template the panel keeps
/// inactive: a copy placed last under `parent`, named `name`, then made active, so that it
/// wakes with its name and its children bound. The template itself never wakes.
engine::GameObject& AddRow(const engine::GameObject& rowTemplate, engine::Transform& parent, std::string name);

/// The same, for a template known by its row component; returns the copy's.
template <class Row>
Row& AddRow(const Row& rowTemplate, engine::Transform& parent, std::string name) {
    return *AddRow(*rowTemplate.gameObject(), parent, std::move(name)).template GetComponent<Row>();
}

}  // namespace game
