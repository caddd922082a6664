/*
 * Fills the info view and answers its buttons. ShowInfoItem swaps the grid for the view, turns on
 * the preview that fits the item's type and lets ShowUnlockWay choose between a progress bar and
 * an action button. What later events need is kept in fields: curTypeInfo for the action button,
 * infoVfxType and vfx for the cat's animation events. Closing only swaps the two views back.
 */
#include "game/ui/panels/SkinPanel.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemPreview.h"
#include "game/ui/ItemUI.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/AchievementPanel.h"
#include "game/ui/panels/HomeTabBtn.h"
#include "game/ui/panels/HomeTabGroup.h"

// The collection's info view: a large preview of an item the player does not own yet, and how
// it is earned.

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// For components: switches the game object the part sits on and ignores an empty reference. Game
// objects themselves go through the overload above, by pointer.
template <class Part>
void SetShown(const engine::Ref<Part>& part, bool shown) {
    if (Part* p = part.Get()) p->gameObject()->SetActive(shown);
}

/// Progress as a bar fill: `done` of `needed`, full when nothing is needed.
float Progress(std::int32_t done, std::int32_t needed) {
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. A count
    // past the goal, such as 12 of 10, is clamped to 1, and testing `needed` first avoids dividing
    // by zero.
    return needed > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
}

void ClickHomeTab(HomeTabType type) {
    if (HomeTabGroup* tabs = UIController::Instance()->homeTabGroup.Get()) tabs->SelectTab(type);
}

}  // namespace

void SkinPanel::ShowInfoItem(ItemUI* itemUI) {
    if (!itemUI) return;
    const ItemData& item = itemUI->data;
    SetShown(mainPanel.Get(), false);
    SetShown(infoItemPopup.Get(), true);
    if (engine::Text* name = itemNameTxt.Get()) name->text = item.displayname;
    infoVfxType = item.fx;
    // The old effect has to go before a new preview, since PreviewCat and PreviewPet overwrite vfx
    // and the watcher's items attach nothing that would replace it.
    ClearVfx();
    const bool watcherItem = item.type == ItemType::EnermyAcc || item.type == ItemType::EnermySkin;
    // The three type tests exclude one another, so at most one preview is on; an item of any other
    // type shows none.
    SetShown(icon, watcherItem);
    if (watcherItem) ShowItemIcon(icon.Get(), item.name);
    SetShown(catSke, item.type == ItemType::PlayerSkin);
    if (item.type == ItemType::PlayerSkin) PreviewCat(item);
    SetShown(petSke, item.type == ItemType::Pet);
    if (item.type == ItemType::Pet) PreviewPet(item);
    ShowUnlockWay(item);
}

void SkinPanel::PreviewCat(const ItemData& item) {
    engine::SkeletonGraphic* cat = catSke.Get();
    // If the skin cannot be shown, no effect is attached and vfx stays empty, as ClearVfx left it.
    if (!cat || !PreviewCatSkin(*cat, item.name)) return;
    vfx = AttachPreviewEffect(item, *cat->gameObject());
}

void SkinPanel::PreviewPet(const ItemData& item) {
    engine::SkeletonGraphic* pet = petSke.Get();
    if (!pet) return;
    PreviewPetSkin(*pet, item.name);
    vfx = AttachPreviewEffect(item, *pet->gameObject());
}

void SkinPanel::ShowUnlockWay(const ItemData& item) {
    engine::GameObject* progressRow = processImg ? processImg->gameObject()->parent() : nullptr;
    // Both the progress row and the button start hidden, so nothing remains from the item shown
    // before. Each case turns on one of them, and an unlock type without a case leaves both off.
    SetShown(progressRow, false);
    SetShown(actionBtn, false);
    curTypeInfo = item.unlocktype;
    const DataManager* data = DataManager::Instance();
    auto showProgress = [&](float fill, std::string text) {
        SetShown(progressRow, true);
        if (engine::Image* bar = processImg.Get()) bar->fillAmount = fill;
        if (engine::Text* label = processTxt.Get()) label->text = std::move(text);
    };
    auto showAction = [&](std::string caption) {
        SetShown(actionBtn, true);
        if (engine::Text* label = actionTxt.Get()) label->text = std::move(caption);
    };
    switch (item.unlocktype) {
        case ItemUnlockType::Level:
            // With 7 levels done and a count of 20, the bar fills to 0.35 and the label reads
            // "Level 20 clear".
            showProgress(Progress(data->LevelHasCompeted(), item.count),
                         "Level " + std::to_string(item.count) + " clear");
            break;
        case ItemUnlockType::DailyLogin:
            showProgress(Progress(data->Record().dayLoginCount, item.count), "Get from Daily login");
            break;
        case ItemUnlockType::Shop:
            showAction("Buy from shop");
            break;
        case ItemUnlockType::GiftBox:
            showAction("Get from runway");
            break;
        case ItemUnlockType::Achiement:
            showAction("Get from achievement");
            break;
        default:
            break;
    }
}

void SkinPanel::ClearVfx() {
    if (engine::UIParticleSystem* effect = vfx.Get()) engine::Destroy(effect->gameObject());
    // Emptied along with the destruction, so an animation event that follows finds no effect to
    // restart.
    vfx.Reset();
}

void SkinPanel::AnimationState_Event(const engine::AnimationEvent& event) {
    // infoVfxType belongs to the item shown last, so the event is ignored when that item's effect
    // is not a particle one.
    if (event.name != "on_fx" || infoVfxType != VFXType::Particle) return;
    if (engine::UIParticleSystem* particles = vfx.Get()) {
        particles->Stop();
        particles->Play();
    }
}

// The effect is not cleared here; it stays attached to its preview until the next ShowInfoItem
// removes it.
void SkinPanel::OnBtnCloseClicked() {
    SetShown(infoItemPopup.Get(), false);
    SetShown(mainPanel.Get(), true);
}

void SkinPanel::OnBtnActionClicked() {
    // These cases match the ones that show the button in ShowUnlockWay. A new unlock type with a
    // button needs a case in both switches, or its press does nothing.
    switch (curTypeInfo) {
        case ItemUnlockType::Shop:
            ClickHomeTab(HomeTabType::Store);
            break;
        case ItemUnlockType::GiftBox:
            ClickHomeTab(HomeTabType::Gameplay);
            break;
        case ItemUnlockType::Achiement:
            // The achievements open as a panel of their own, while the other two destinations are
            // tabs of the home bar.
            if (AchievementPanel* achievements = UIController::Instance()->achievementPanel.Get())
                achievements->Show();
            break;
        default:
            break;
    }
}

}  // namespace game
