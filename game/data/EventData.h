#pragma once

#include "engine/serial/FieldVisitor.h"
#include "game/data/ContentEnums.h"

#include <cstdint>
#include <string>

namespace game {

/// One task of the timed events: reach `value` on counter `type` to claim `reward` gold.
struct EventData {
    /// Unique event id; claimed ids are remembered in the player record.
    std::int32_t id = 0;
    /// Difficulty tier; each draw takes one event of each tier 1, 2 and 3.
    std::int32_t diff = 0;
    /// The task text shown to the player.
    std::string detail;
    std::int32_t value = 0;
    EventType type{};
    std::int32_t reward = 0;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
