#pragma once

#include <memory>
#include <vector>

#include "game/data/ContentEnums.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

struct Level;

/// Decodes the pictures of every kind of object the level places, while it is set up, so
/// no object's first appearance on the street waits for its images. Nothing is decoded
/// where nothing is drawn into pixels (a headless run).
void PreloadLevelSprites(Level& level);

/// The pictures of a region's street, the largest of the game: its backdrop by day (the
/// night one is shared by every region and waits to be drawn), road, tall buildings and houses.
std::vector<std::shared_ptr<const engine::Sprite>> RegionStreetSprites(MapRegion region);

}  // namespace game
