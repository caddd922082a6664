#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/ItemData.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The level-won panel: advances the player's level, shows progress toward the next
/// level-unlock item and hands it over, offers the gift box found on the way, pays the win
/// gold (threefold for a watched advert beyond the first level) and reloads "Gameplay".
class WinPanel : public BasePanel {
public:
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> claimBonusBtn;
    engine::Ref<engine::GameObject> processGo;
    engine::Ref<engine::Image> processBar;
    engine::Ref<engine::Text> processPercentTxt;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::GameObject> compteleIcon;
    /// Gold earned by this win.
    std::int32_t goldAmount = 0;
    /// Multiplier of the bonus claim.
    std::int32_t multiAdsBonus = 3;

    /// Applies the win to the record and plays the result sequence.
    void Show() override;
    void OnBtnClaimClicked();
    /// Beyond the first level the bonus is paid only once a rewarded advert is watched through.
    void OnBtnClaimBonusBtnClicked();
    /// Offers the gift box collected in this level, unless the level's gift was claimed before.
    void ShowGiftItem();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    engine::Routine ShowResult(bool isNewLv);
    /// Moves the bar toward `item` by the level just won.
    engine::Routine FillProgress(ItemData item);
    /// Pays `gold` at once and shows it flying to the counter, then goes back to the home screen.
    void Claim(std::int32_t gold, engine::Button* from);
};

}  // namespace game
