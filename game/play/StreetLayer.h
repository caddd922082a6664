#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// One scrolling layer of a street, made of what its run controller holds (nothing is owned):
/// the layer's transform eases after a target that moves left at `rate` times the cat's
/// speed, and its pieces (road tiles, houses, tall buildings) go round: a piece that has
/// scrolled a whole width out at the left moves to the right end of the row, so a few pieces
/// cover a street of any length. Build one on the spot, e.g.
/// `StreetLayer{obTrf, roadPos, 1, roads, curRoadIndex, -0.02f, false}.Scroll(speed)`.
struct StreetLayer {
    engine::Transform* transform;
    /// Where the layer is heading (local position).
    engine::Vec3& target;
    /// The layer's speed against the cat's: 1 for the road and the objects, less further back.
    float rate;
    std::vector<engine::Ref<engine::SpriteRenderer>>& pieces;
    /// The piece that goes round next (counts up modulo the number of pieces).
    std::int32_t& pieceIndex;
    /// How far a piece that goes round overlaps the one it joins, world units (negative: overlap).
    float overlap;
    /// A piece that goes round keeps the first piece's local z instead of its world z.
    bool localZ;

    /// Scrolls the layer by `speed` (units per second against the cat) for one physics step,
    /// then sends its pieces round. Allocates nothing.
    void Scroll(float speed) const;
    /// Moves the layer and its target right by `by` times the layer's rate (the street's way
    /// back on a continue).
    void MoveBack(engine::Vec3 by) const;
    /// Moves the next piece behind the row once it is a whole width left of x 0; nothing for
    /// a layer without pieces or art.
    void RecyclePieces() const;

    /// The sprite renderers named `name`_0, `name`_1, ... under `root`, as many as exist: the
    /// pieces of a layer on its scene's template.
    static std::vector<engine::Ref<engine::SpriteRenderer>> PiecesNamed(engine::GameObject* root,
                                                                        const std::string& name);
};

}  // namespace game
