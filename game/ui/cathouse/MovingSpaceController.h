#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CatNpcController;

/// A stretch of the cat house where cats walk (the floor, a shelf, the window sill): a box
/// centred on the area's anchored position, in the space of the parent it shares with its
/// cats, and how many cats it takes.
class MovingSpaceController : public engine::Behaviour {
public:
    /// The box's width and height, canvas units.
    engine::Vec2 space;
    /// How many cats the area takes; below 0, any number.
    std::int32_t limitSlot = -1;
    /// The area's cats, the highest in the room first.
    std::vector<engine::Ref<CatNpcController>> catsInSize;

    /// A point of the box, uniform, as an anchored position in the cats' parent.
    engine::Vec2 RandomPointInBounds() const;
    /// Takes `cat` in and draws it behind every cat of the area standing lower than it, so
    /// that the cats nearer the front of the room cover those behind them.
    void Add(CatNpcController& cat);
    /// The area takes no more cats.
    bool HasFullSLot() const;

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
