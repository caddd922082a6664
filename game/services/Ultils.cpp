/*
 * Static helpers for tween effects, number text, camera lookup, sprites and a coin toss. The pop
 * and pulse effects use the transform itself as the tween target, so a Kill on that transform
 * stops either kind. The cached main camera is the only state held here.
 */
#include "game/services/Ultils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/platform/AppInfo.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;

std::string Ultils::FormatNumberTime(int32_t value) {
    // Zero gives "00"; a negative value gets no padding, so -5 gives "-5".
    return (value <= 9 && value >= 0 ? "0" : "") + std::to_string(value);
}

void Ultils::ScaleShowFx(engine::Transform* target, std::function<void()> callBack) {
    Tweens::Kill(target);
    // Needed when the target was popped out earlier, since ScaleHideFx leaves it inactive.
    target->gameObject()->SetActive(true);
    target->SetLocalScale({0, 0, 0});
    Tweens::Scale(target, 1.2f, 0.2f).SetUpdate(true).OnComplete([target, callBack = std::move(callBack)] {
        // The settling tween is created only when the overshoot completes, so killing the first
        // one also prevents the second and the callback.
        Tweens::Scale(target, 1.0f, 0.1f).SetUpdate(true).OnComplete([callBack] {
            if (callBack) callBack();
        });
    });
}

void Ultils::ScaleHideFx(engine::Transform* btn, std::function<void()> callBack) {
    btn->SetLocalScale({1, 1, 1});
    Tweens::Scale(btn, 1.2f, 0.2f).SetUpdate(true).OnComplete([btn, callBack = std::move(callBack)] {
        Tweens::Scale(btn, 0.0f, 0.2f).SetUpdate(true).OnComplete([btn, callBack] {
            // Runs while the object is still active, so a callback that reactivates it is
            // overruled by the next line.
            if (callBack) callBack();
            btn->gameObject()->SetActive(false);
        });
    });
}

namespace {
engine::Ref<engine::Camera> mainCam;
}

engine::Camera* Ultils::MainCam() {
    // The Ref turns empty when its camera is destroyed, which triggers a new lookup. The result is
    // nullptr while there is no render system or main camera.
    if (!mainCam) {
        engine::RenderSystem* render = engine::RenderSystem::Current();
        mainCam = render ? render->mainCamera() : nullptr;
    }
    return mainCam.Get();
}

std::shared_ptr<const engine::Sprite> Ultils::GetSprite(std::shared_ptr<engine::Texture> texture,
                                                        const engine::RectInt& rect) {
    return engine::Sprite::Create(std::move(texture), rect, {0, 0});
}

void Ultils::FadeVfx(engine::Text* image) {
    if (!image) return;
    // Replaces the label's own colour: the blink is white whatever the template says.
    image->color = {1, 1, 1, 1};
    Tweens::To([image] { return image->color; }, [image](engine::Color c) { image->color = c; },
               engine::Color{1, 1, 1, 0}, 1.0f)
        .SetTarget(image)
        .SetLink(image)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void Ultils::ReadyBtn(engine::Button* btn) {
    engine::Transform* t = btn->transform();
    t->SetLocalScale({1, 1, 1});
    // Killed first either way, so a second call never stacks a second pulse.
    Tweens::Kill(t);
    // The interactable state is read once, here, so call ReadyBtn again after changing it to start
    // or stop the pulse.
    if (btn->interactable()) Tweens::Scale(t, 0.9f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

// Range excludes its upper bound, so it yields 0 or 1.
bool Ultils::Random() { return engine::Engine::Get().random().Range(0, 2) == 1; }

std::string Ultils::GetUrlGameOnStore() { return std::string("market://details?id=") + engine::APP_IDENTIFIER; }

}  // namespace game
