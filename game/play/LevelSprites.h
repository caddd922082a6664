#pragma once

#include <memory>
#include <vector>

#include "game/data/ContentEnums.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

struct Level;

/// Gets the pictures of every kind of object the level places ready (decoded, or uploaded
/// in a window) while it is set up, so no object's first appearance on the street waits for
/// its images. Nothing is decoded where nothing is drawn into pixels (a headless run).
void PreloadLevelSprites(Level& level);

/// The pictures of a region's street, the largest of the game: its backdrops by day and by
/// night (the night one is every region's), road, tall buildings and houses. Read while
/// little else is in memory, the largest pictures cost the least at their peak.
std::vector<std::shared_ptr<const engine::Sprite>> RegionStreetSprites(MapRegion region);

}  // namespace game
