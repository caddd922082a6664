#pragma once

#include "engine/serial/FieldVisitor.h"

#include <cstdint>

namespace game {

/// Ad pacing, from the remote configuration key "AdsConfig".
struct AdsConfig {
    /// Carried, read by nothing.
    std::int32_t level = 0;
    /// Least number of seconds between two interstitial adverts.
    std::int32_t time = 0;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
