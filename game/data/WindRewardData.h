#pragma once

#include "engine/serial/FieldVisitor.h"
#include "game/data/ContentEnums.h"

#include <cstdint>

namespace game {

/// Gold paid for winning level `level` of region `map`.
struct WindRewardData {
    std::int32_t level = 0;
    std::int32_t gold = 0;
    MapRegion map = MapRegion::USA;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
