#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The parts of a goal's row (an achievement, an event task) that show how far it is and
/// what the player can do: claim it once reached, see its tick once claimed, or go to
/// where progress is made while it is not reached.
struct GoalRow {
    engine::Image* bar = nullptr;
    /// "{shown}{separator}{target}".
    engine::Text* count = nullptr;
    engine::Button* claimBtn = nullptr;
    engine::GameObject* tick = nullptr;
    engine::Button* goBtn = nullptr;

    /// Shows `value` of `target` (a value past the target shows as the target, a target of
    /// 0 as a full bar), and the one button or tick that applies.
    void Show(std::int32_t value, std::int32_t target, bool claimed, std::string_view separator) const;
    /// The reward was just claimed: the tick replaces the claim button.
    void ShowClaimed() const;
    /// Where the claimed gold flies from: the tick, or `row` without one.
    engine::Transform* CoinsFrom(engine::Transform* row) const;
};

}  // namespace game
