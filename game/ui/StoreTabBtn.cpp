/*
 * Adds the store rows to a tab's selected and idle looks, and makes the tab's item type a
 * serialized field, which its group uses as a key.
 */
#include "game/ui/StoreTabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace game {

void StoreTabBtn::VisitFields(engine::FieldVisitor& v) {
    TabBtn::VisitFields(v);
    v.Field("tabType", tabType);
}

void StoreTabBtn::OnPointerClick(const engine::PointerEventData& event) {
    TabBtn::OnPointerClick(event);
    // Runs after the base call, which resets the selected tab: tapping that same tab again hides
    // its rows first, and this shows them again.
    for (engine::Ref<engine::GameObject>& row : tabTarget) {
        if (engine::GameObject* object = row.Get()) object->SetActive(true);
    }
}

void StoreTabBtn::ResetBtn() {
    TabBtn::ResetBtn();
    for (engine::Ref<engine::GameObject>& row : tabTarget) {
        if (engine::GameObject* object = row.Get()) object->SetActive(false);
    }
}

}  // namespace game
