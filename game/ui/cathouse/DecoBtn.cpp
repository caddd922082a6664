/*
 * Shows one decoration with its lock state and hands a tap on to the catalogue's detail box.
 * SetData keeps a copy of the item, which the tap handler bound in Awake reads later, so the data
 * has to be set before a tap means anything.
 */
#include "game/ui/cathouse/DecoBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/foundation/RequiredChild.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/DecoCollectionPopup.h"

namespace game {

void DecoBtn::Awake() {
    btn = gameObject()->GetComponent<engine::Button>();
    BindRequired(*gameObject(), "icon", icon);
    BindRequired(*gameObject(), "lockIcon", lockIcon);
    if (engine::Button* button = btn.Get()) {
        ListenTap(*button, [this] { OnBtnDecoClicked(); });
    }
}

void DecoBtn::SetData(const ItemData& item, ItemStatus status) {
    itemData = item;
    const DataManager* data = DataManager::Instance();
    if (auto found = data->itemsImg.find(item.name); found != data->itemsImg.end() && icon) {
        icon->SetSprite(found->second);
        icon->SetNativeSize();
    }
    // Relies on the order of ItemStatus: whatever ranks below HasClaim counts as locked. One flag
    // drives both the lock and the button, so the two cannot disagree.
    const bool locked = status < ItemStatus::HasClaim;
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(locked);
    if (engine::Button* button = btn.Get()) button->SetInteractable(locked);
}

void DecoBtn::OnBtnDecoClicked() {
    if (DecoCollectionPopup* catalogue = UIController::Instance()->decoCollectionPopup.Get()) {
        catalogue->ShowInfoItem(itemData);
    }
}

}  // namespace game
