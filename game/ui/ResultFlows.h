#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {
class Button;
}  // namespace engine

namespace game {

class BasePanel;

/// A lost run's popup grants the continue it was paid for: the tap sound, the run goes on
/// and `popup` closes.
void ContinueRun(BasePanel& popup);
/// The advert continue: a rewarded advert, and ContinueRun once it has paid. An advert that
/// does not pay, or a popup gone by then, changes nothing.
void ContinueAfterAdvert(BasePanel& popup);

/// A result screen's claim: `claimButtons` stop taking taps, `gold` is credited and flies
/// from `from` (from `panel` without one) to the top bar, and the home screen comes back
/// once the count has ended.
void ClaimThenHome(BasePanel& panel, std::int32_t gold, engine::Button* from,
                   std::initializer_list<engine::Button*> claimButtons);

}  // namespace game
