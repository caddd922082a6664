#include "game/ui/TabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/TabGroup.h"

namespace game {

void TabBtn::VisitFields(engine::FieldVisitor& v) {
    v.Field("tabIdleImg", tabIdleImg);
    v.Field("tabActiveImg", tabActiveImg);
}

void TabBtn::Awake() {
    engine::GameObject* background = gameObject()->FindDeep("bg");
    bg = background ? background->GetComponent<engine::Image>() : gameObject()->GetComponent<engine::Image>();
    notifiIcon = gameObject()->FindDeep("notifiIcon");
    if (engine::GameObject* badge = notifiIcon.Get()) badge->SetActive(false);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void TabBtn::OnClick() {
    if (tabGroup && tabGroup->tabSelected && tabGroup->tabSelected != this) tabGroup->tabSelected->ResetBtn();
    if (tabGroup) tabGroup->OnTabSelected(this);
    SetBackground(tabActiveImg);
}

void TabBtn::ResetBtn() { SetBackground(tabIdleImg); }

void TabBtn::SetBackground(const std::string& sprite) {
    engine::Image* image = bg.Get();
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
}

bool TabBtn::IsOnNotifiIcon() const { return notifiIcon && notifiIcon->activeSelf(); }

void TabBtn::SetNotifi(bool isActive) {
    if (engine::GameObject* badge = notifiIcon.Get()) badge->SetActive(isActive);
}

}  // namespace game
