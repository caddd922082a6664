/*
 * Collects the pictures a level will need before it is played, from its milestones on one side and
 * from its region's street tables on the other.
 */
#include "game/play/LevelSprites.h"

#include <set>

#include "engine/PreloadPixels.h"
#include "game/data/DataManager.h"
#include "game/data/Level.h"

namespace game {

void PreloadLevelSprites(Level& level) {
    // A set, so each kind is preloaded once however often it is placed: ids 5, 5, 8 give two
    // preloads.
    std::set<std::int32_t> kinds;
    for (const Milestone& placement : level.Milestone()) kinds.insert(placement.id);
    DataManager* data = DataManager::Instance();
    for (std::int32_t id : kinds) {
        // Ids without a template are skipped.
        if (const engine::GameObject* kind = data->GetObject(id)) engine::PreloadPixels(*kind);
    }
}

std::vector<std::shared_ptr<const engine::Sprite>> RegionStreetSprites(MapRegion region) {
    DataManager* data = DataManager::Instance();
    const std::string_view name = MapRegionName(region);
    const std::pair<const DataManager::SpriteTable*, std::string_view> wanted[] = {{&data->bgs, name},
                                                                                   {&data->bgs, "night"},
                                                                                   {&data->streetBgs, name},
                                                                                   {&data->movingBgs, name},
                                                                                   {&data->decos, name}};
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    for (const auto& [table, key] : wanted) {
        auto found = table->find(key);
        // Missing or null pictures are left out, so the result may hold fewer than five and a
        // position in it does not tell which table it came from. The shared pointers keep the
        // sprites alive while the caller holds them.
        if (found != table->end() && found->second) sprites.push_back(found->second);
    }
    return sprites;
}

}  // namespace game
