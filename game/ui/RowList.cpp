/*
 * Clones a row template under a parent and activates the clone last, so waking code finds its name
 * set.
 */
#include "game/ui/RowList.h"

#include "engine/core/Transform.h"

namespace game {

engine::GameObject& AddRow(const engine::GameObject& rowTemplate, engine::Transform& parent, std::string name) {
    engine::GameObject* row = engine::Instantiate(rowTemplate, parent.gameObject());
    row->name = std::move(name);
    row->SetActive(true);
    return *row;
}

}  // namespace game
