#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace game {

/// Where a pet's preview stands in its frame (the store's popup, the collection's info view):
/// pets drawn tall (ids 500 to 503) stand lower than the others.
inline engine::Vec2 PetPreviewPosition(std::int32_t petId) {
    constexpr std::int32_t FIRST_TALL_PET = 500;
    constexpr std::int32_t LAST_TALL_PET = 503;
    const bool tall = petId >= FIRST_TALL_PET && petId <= LAST_TALL_PET;
    return tall ? engine::Vec2{0, -320} : engine::Vec2{0, -55};
}

}  // namespace game
