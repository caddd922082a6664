/*
 * Turns a goal's numbers into a bar, a count and the buttons that apply. Each widget pointer may
 * be null, and that part is then skipped.
 */
#include "game/ui/GoalRow.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void GoalRow::Show(std::int32_t value, std::int32_t target, bool claimed, std::string_view separator) const {
    const std::int32_t shown = std::min(value, target);
    const bool reached = value >= target;
    // 3 of 4 fills 0.75, and 7 of 4 is first cut to 4 and fills 1.0.
    if (bar) bar->fillAmount = target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.0f;
    if (count) count->text = std::to_string(shown) + std::string(separator) + std::to_string(target);
    if (claimBtn) claimBtn->gameObject()->SetActive(reached && !claimed);
    if (tick) tick->SetActive(claimed);
    if (goBtn) goBtn->gameObject()->SetActive(!reached);
}

// The go button needs no change, since Show hides it for a reached goal.
void GoalRow::ShowClaimed() const {
    if (claimBtn) claimBtn->gameObject()->SetActive(false);
    if (tick) tick->SetActive(true);
}

engine::Transform* GoalRow::CoinsFrom(engine::Transform* row) const { return tick ? tick->transform() : row; }

}  // namespace game
