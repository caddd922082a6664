#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The level-lost popup: continue after a rewarded advert (once per scene load) or for
/// gold, or give up and go back to the home screen.
class FailPopup : public BasePanel {
public:
    /// In the layout; nothing drives it.
    engine::Ref<engine::Image> cdTimeImg;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> buyContinueBtn;
    /// Gives up; its parent is the row of buttons.
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> failTitle;
    /// The offer to keep going, which the lost headline takes the place of.
    engine::Ref<engine::GameObject> message;
    engine::Ref<engine::Text> priceBuyContinueTxt;
    /// Gold price of the next bought continue; doubles with each one in a scene load.
    std::int32_t startPriceBuyContinue = 200;
    /// The advert continue is still on offer in this scene load.
    bool isFirtTimeInit = true;

    void Show() override;
    engine::Button* BackButton() const override;
    /// A continue once a rewarded advert has been watched through.
    void OnBtnContinueClicked();
    /// A continue for `startPriceBuyContinue` gold; nothing without enough gold.
    void OnBtnBuyContinueClicked();
    /// Gives up: an interstitial when one is due, the headline, the lose sound, and 1 s
    /// later a fresh "Gameplay".
    void OnBtnCloseClicked();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    engine::Routine GiveUp();
};

}  // namespace game
