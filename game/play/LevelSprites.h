#pragma once

namespace game {

struct Level;

/// Decodes the pictures of every kind of object the level places, while it is set up, so
/// no object's first appearance on the street waits for its images. Nothing is decoded
/// where nothing is drawn into pixels (a headless run).
void PreloadLevelSprites(Level& level);

}  // namespace game
