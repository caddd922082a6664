#pragma once

#include "engine/serial/FieldVisitor.h"
#include "game/data/ContentEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Identifies a level: its number within a region (from 1) and the region.
struct BaseLevel {
    std::int32_t level = 0;
    MapRegion map = MapRegion::USA;

    void VisitFields(engine::FieldVisitor& v);
};

/// One object placed on the street: a level-object template id (or marker id) and where it
/// stands, in world units along the street.
struct Milestone {
    std::int32_t id = 0;
    float distance = 0.0f;

    void VisitFields(engine::FieldVisitor& v);
};

/// One level layout. Placements and enemy scans come as strings (`object`,
/// `enermyDataString`) and are parsed on first use into `milestone` and `enermyData`.
struct Level : BaseLevel {
    /// Placements "distance_id", e.g. "12.5_3".
    std::vector<std::string> object;
    /// Placements as records; normally absent from the JSON (see `Milestone()`).
    std::vector<game::Milestone> milestone;
    /// Distance from the start to the finish line, in world units.
    float totalDistance = 0.0f;
    /// Enemy scans, numbers joined by '_', e.g. "5_1.5_3".
    std::vector<std::string> enermyDataString;
    /// Scans as numbers; normally absent from the JSON (see `EnermyData()`).
    std::vector<std::vector<float>> enermyData;

    void VisitFields(engine::FieldVisitor& v);

    /// `milestone`, first built from `object` while it is empty. A level whose strings give
    /// nothing is parsed again, to nothing, on each call.
    const std::vector<game::Milestone>& Milestone();
    /// `enermyData`, first built from `enermyDataString` while it is empty.
    const std::vector<std::vector<float>>& EnermyData();
};

}  // namespace game
