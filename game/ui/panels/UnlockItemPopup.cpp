/*
 * Plays the opening of a won item as one routine with two waits, first on the closed box and then
 * on the item. Both ways of showing meet in Open, which records the claim before the routine
 * starts, so the routine only presents what the player already owns. A tap and the routine meet in
 * the tapped flag, which the wait under way polls.
 */
#include "game/ui/panels/UnlockItemPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemUI.h"

namespace game {
namespace {

/// Seconds the box takes to open, then seconds the item shows.
constexpr float OPEN_TIME = 3.0f;
constexpr float SHOW_TIME = 3.0f;

}  // namespace

void UnlockItemPopup::Awake() {
    BasePanel::Awake();
    Bind("itemIcon", itemIcon);
    Bind("nameItemTxt", nameItemTxt);
    Bind("vfxOpenGift", vfxOpenGift);
    Bind("iconGo", iconGo);
    box = gameObject()->FindDeep("box");
}

void UnlockItemPopup::Show(const ItemData& data, std::function<void()> callBack) {
    Open(data, {}, std::move(callBack));
}

void UnlockItemPopup::Show(ItemUI* itemUI, std::function<void()> callBack) {
    // Without a tile nothing opens, and callBack is dropped without being run.
    if (itemUI) Open(itemUI->data, itemUI, std::move(callBack));
}

void UnlockItemPopup::Open(const ItemData& data, engine::Ref<ItemUI> tile, std::function<void()> callBack) {
    BasePanel::Show();
    DataManager::Instance()->ClaimItem(data.id);
    // An opening still running would share tapped and waitEnd with the new one. Its callBack is
    // dropped with it.
    StopAllRoutines();
    StartRoutine(Opening(data, tile, std::move(callBack)));
}

void UnlockItemPopup::OnPointerClick(const engine::PointerEventData&) {
    tapped = true;
}

engine::WaitUntil<std::function<bool()>> UnlockItemPopup::TimeOrTap(float seconds) {
    // Cleared for each wait: a tap 1 s into the box would otherwise also end the item's wait at
    // once.
    tapped = false;
    waitEnd = engine::Time::time() + seconds;
    return engine::WaitUntil<std::function<bool()>>{
        [this] { return tapped || engine::Time::time() >= waitEnd; }};
}

// The parameters are copies because the routine outlives the call that passed its references.
engine::Routine UnlockItemPopup::Opening(ItemData data, engine::Ref<ItemUI> tile,
                                         std::function<void()> callBack) {
    if (engine::GameObject* icon = iconGo.Get()) icon->SetActive(false);
    if (engine::GameObject* closed = box.Get()) closed->SetActive(true);
    if (engine::UIParticleSystem* burst = vfxOpenGift.Get()) burst->Play();
    co_await TimeOrTap(OPEN_TIME);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::GET_ITEM);
    if (engine::GameObject* closed = box.Get()) closed->SetActive(false);
    if (engine::GameObject* icon = iconGo.Get()) icon->SetActive(true);
    ShowItemIcon(itemIcon.Get(), data.name);
    if (engine::Text* name = nameItemTxt.Get()) name->text = data.displayname;
    co_await TimeOrTap(SHOW_TIME);
    if (ItemUI* cell = tile.Get()) {
        // The tile still shows the item as waiting: it learns the claim, then is tapped.
        cell->SetData(cell->data);
        cell->OnBtnItemClicked();
    }
    // Runs while the popup is still up; Hide comes last.
    if (callBack) callBack();
    Hide();
}

}  // namespace game
