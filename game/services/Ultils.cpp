#include "game/services/Ultils.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AppInfo.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;

std::string Ultils::FormatNumberTime(int32_t value) {
    return (value <= 9 && value >= 0 ? "0" : "") + std::to_string(value);
}

void Ultils::ScaleShowFx(engine::Transform* target, std::function<void()> callBack) {
    Tweens::Kill(target);
    target->gameObject()->SetActive(true);
    target->SetLocalScale({0, 0, 0});
    Tweens::Scale(target, 1.2f, 0.2f).SetUpdate(true).OnComplete([target, callBack = std::move(callBack)] {
        Tweens::Scale(target, 1.0f, 0.1f).SetUpdate(true).OnComplete([callBack] {
            if (callBack) callBack();
        });
    });
}

void Ultils::ScaleHideFx(engine::Transform* btn, std::function<void()> callBack) {
    btn->SetLocalScale({1, 1, 1});
    Tweens::Scale(btn, 1.2f, 0.2f).SetUpdate(true).OnComplete([btn, callBack = std::move(callBack)] {
        Tweens::Scale(btn, 0.0f, 0.2f).SetUpdate(true).OnComplete([btn, callBack] {
            if (callBack) callBack();
            btn->gameObject()->SetActive(false);
        });
    });
}

bool Ultils::Random() { return engine::Engine::Get().random().Range(0, 2) == 1; }

std::string Ultils::GetUrlGameOnStore() { return std::string("market://details?id=") + engine::APP_IDENTIFIER; }

}  // namespace game
