/*
 * Ties a tab's own objects to its selection: a click activates them after the base handling, and a
 * reset deactivates them. ItemTabGroup resets the tabs that were not chosen, which hides their
 * objects.
 */
#include "game/ui/ItemTabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace game {

void ItemTabBtn::VisitFields(engine::FieldVisitor& v) {
    TabBtn::VisitFields(v);
    v.Field("tabType", tabType);
}

void ItemTabBtn::OnPointerClick(const engine::PointerEventData& event) {
    TabBtn::OnPointerClick(event);
    SetShown(tabTarget, true);
}

void ItemTabBtn::ResetBtn() {
    TabBtn::ResetBtn();
    SetShown(tabTarget, false);
}

void ItemTabBtn::SetShown(std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (engine::Ref<engine::GameObject>& target : objects) {
        // An empty reference is skipped, and the rest of the list is still switched.
        if (engine::GameObject* object = target.Get()) object->SetActive(shown);
    }
}

}  // namespace game
