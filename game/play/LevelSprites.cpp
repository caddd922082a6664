#include "game/play/LevelSprites.h"

#include <set>

#include "engine/PreloadPixels.h"
#include "game/data/DataManager.h"
#include "game/data/Level.h"

namespace game {

void PreloadLevelSprites(Level& level) {
    std::set<std::int32_t> kinds;
    for (const Milestone& placement : level.Milestone()) kinds.insert(placement.id);
    DataManager* data = DataManager::Instance();
    for (std::int32_t id : kinds) {
        if (const engine::GameObject* kind = data->GetObject(id)) engine::PreloadPixels(*kind);
    }
}

}  // namespace game
