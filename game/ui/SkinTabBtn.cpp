/*
 * Switches the collection to the tapped tab and moves the camera to the character its items dress.
 * A click runs the base tab's handling first, then frames the wearer, records the tab on the
 * panel, shows its dots and has the swiper start over.
 */
#include "game/ui/SkinTabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"
#include "game/services/Ultils.h"
#include "game/ui/StreetCamera.h"
#include "game/ui/PageSwiper.h"
#include "game/ui/panels/SkinPanel.h"

namespace game {
namespace {

/// The camera stands this far below the cat (its tabs) or the watcher (its tabs), world
/// units, so the one being dressed shows above the collection's card.
constexpr float BELOW_CAT = 5;
constexpr float BELOW_WATCHER = 3;

bool DressesTheCat(ItemType type) { return type == ItemType::PlayerSkin || type == ItemType::Pet; }

}  // namespace

void SkinTabBtn::OnPointerClick(const engine::PointerEventData& event) {
    ItemTabBtn::OnPointerClick(event);
    FrameWearer();
    SkinPanel* panel = gameObject()->GetComponentInParent<SkinPanel>();
    if (panel) {
        panel->SetActiveNoneBtn(tabType == ItemType::Pet || tabType == ItemType::EnermyAcc);
        panel->curTabBtnClicked = this;
    }
    // The dots must be active before OnUpdateTab runs, because it collects only active ones.
    SetShown(tabPointTarget, true);
    if (PageSwiper* pages = panel ? panel->pageItem.Get() : nullptr) pages->OnUpdateTab();
}

void SkinTabBtn::ResetBtn() {
    ItemTabBtn::ResetBtn();
    SetShown(tabPointTarget, false);
}

void SkinTabBtn::FrameWearer() const {
    engine::Camera* camera = Ultils::MainCam();
    if (!camera) return;
    // A camera tween still under way would compete with the new move. It is stopped even when no
    // wearer is found, which leaves the camera where it stands.
    engine::Tweens::Kill(camera->transform());
    GameplayController* run = GameplayController::Instance();
    const bool cat = DressesTheCat(tabType);
    const engine::Component* wearer =
        cat ? static_cast<const engine::Component*>(run->street.playerController.Get()) : run->enermy.Get();
    if (!wearer) return;
    // For a wearer at height 2, the camera goes to -3 for the cat and to -1 for the watcher.
    const float height = wearer->transform()->position().y - (cat ? BELOW_CAT : BELOW_WATCHER);
    MoveCameraTo(height);
}

}  // namespace game
