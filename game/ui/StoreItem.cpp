/*
 * Fills one store row from an ItemData and keeps its sold mark in step with what the player owns.
 * Awake binds the children and the tap; SetData with an item then stores the copy that both the
 * tap and the later refresh read, so the row needs that call before either means anything.
 */
#include "game/ui/StoreItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/RequiredChild.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/StorePanel.h"

namespace game {

void StoreItem::Awake() {
    btn = gameObject()->GetComponent<engine::Button>();
    BindRequired(*gameObject(), "icon", icon);
    BindRequired(*gameObject(), "priceTxt", priceTxt);
    BindRequired(*gameObject(), "soldIcon", soldIcon);
    if (engine::Button* button = btn.Get()) {
        ListenTap(*button, [this] {
            if (StorePanel* store = UIController::Instance()->storePanel.Get()) store->ShowInfoItem(data);
        });
    }
}

void StoreItem::SetData(const ItemData& item) {
    data = item;
    DataManager* manager = DataManager::Instance();
    // An item with no entry in itemsImg leaves the previous sprite in place, while the price and
    // sold state still change.
    if (auto found = manager->itemsImg.find(item.name); found != manager->itemsImg.end() && icon) {
        icon->SetSprite(found->second);
    }
    if (engine::Text* label = priceTxt.Get()) label->text = std::to_string(item.count);
    SetData();
}

void StoreItem::SetData() {
    const bool sold = DataManager::Instance()->Owns(data.id);
    if (engine::GameObject* mark = soldIcon.Get()) mark->SetActive(sold);
    if (engine::Button* button = btn.Get()) button->SetInteractable(!sold);
}

}  // namespace game
