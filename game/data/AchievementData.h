#pragma once

#include "engine/serial/FieldVisitor.h"
#include "game/data/ContentEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Progress on one achievement counter, kept in the player record.
struct PlayerAchievemenetData {
    AchievementType eventType{};
    /// The count reached; never reset.
    std::int32_t value = 0;
    /// Ids of the catalogue achievements of this type whose reward was claimed.
    std::vector<std::int32_t> achievementHasClaim;

    void VisitFields(engine::FieldVisitor& v);
};

/// A catalogue achievement: reach `value` on counter `eventType` (`achievementHasClaim`
/// stays empty in the catalogue). Several achievements may watch one counter.
struct AchievementData : PlayerAchievemenetData {
    std::int32_t id = 0;
    std::string detail;
    AchievementRewardType rewardType{};
    /// An item id for `Item`, an amount of gold for `Coin`.
    std::int32_t reward = 0;

    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
