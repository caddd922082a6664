/*
 * Opens and closes a panel with an optional effect on one child, and keeps its choice buttons from
 * being taken twice. Show activates the object before its effect starts, while Hide plays the
 * effect first and leaves the deactivation to EndHide. The choices share the flag `choosing`: a
 * tap sets it through Choice, and Show or EndChoice clears it.
 */
#include "game/ui/BasePanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/feedback/SoundController.h"
#include "game/services/AdsController.h"
#include "game/services/Ultils.h"

namespace game {
namespace {

/// Seconds the MoveUp slide takes either way.
constexpr float MOVE_FX_TIME = 0.5f;

}  // namespace

void BasePanel::VisitFields(engine::FieldVisitor& v) { v.Field("fxShow", fxShow); }

void BasePanel::Awake() {
    engine::GameObject* child = gameObject()->Find("targetFx");
    targetFx = child ? child->rectTransform() : nullptr;
    // Read here, before MoveFx can move the target: this is the resting place an opening slide
    // returns to.
    if (fxShow == FxShow::MoveUp && targetFx) startRect = targetFx->anchoredPosition;
}

void BasePanel::ListenClick(engine::Button& button, std::function<void()> handler, ButtonSound sound) {
    ListenTap(button, std::move(handler), sound);
}

void BasePanel::Show() {
    // A panel hidden in the middle of a choice would otherwise reopen with its choice buttons
    // dead.
    choosing = false;
    gameObject()->SetActive(true);
    engine::RectTransform* target = targetFx;
    if (!target) return;
    switch (fxShow) {
        case FxShow::MoveUp: MoveFx(true); break;
        // The effects' tweens belong to `targetFx`, a child of this panel: they end
        // silently with it, so `this` is alive whenever they call back.
        case FxShow::Scale: Ultils::ScaleShowFx(target, [this] { OnEndShow.Invoke(); }); break;
        case FxShow::None: break;
    }
}

void BasePanel::Hide() {
    if (!IsShowing()) return;
    engine::RectTransform* target = targetFx;
    if (!target || fxShow == FxShow::None) {
        // This direct way out bypasses EndHide, so OnEndShow does not run.
        gameObject()->SetActive(false);
        return;
    }
    if (fxShow == FxShow::Scale) {
        Ultils::ScaleHideFx(target, [this] { EndHide(); });
    } else {
        MoveFx(false, [this] { EndHide(); });
    }
}

std::function<void()> BasePanel::Choice(std::function<void()> handler, ButtonSound sound) {
    return [this, handler = std::move(handler), sound] {
        if (choosing) return;
        // Set before the handler runs, because the handler may call EndChoice at once
        // (ChoiceAfterAdvert without an advert); set afterwards, the flag would stay on and lock
        // the choices.
        choosing = true;
        if (sound == ButtonSound::Tap)
            SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
        handler();
    };
}

void BasePanel::ChoiceAfterAdvert(std::function<void()> paid) {
    // The advert's callbacks may run after the panel is gone, so they hold a Ref and check it
    // instead of using `this`.
    engine::Ref<BasePanel> self(this);
    const bool shown = AdsController::Instance()->ShowRewarded(
        [self, paid = std::move(paid)] {
            // `choosing` stays set here, so a `paid` that leaves the panel up has to call
            // EndChoice itself.
            if (self.Get()) paid();
        },
        [self] {
            if (BasePanel* panel = self.Get()) panel->EndChoice();
        });
    if (!shown) EndChoice();
}

void BasePanel::ForceShow() {
    Show();
    gameObject()->SetAsLastSibling();
}

bool BasePanel::IsShowing() const { return gameObject()->activeInHierarchy(); }

bool BasePanel::OnBack() {
    engine::Button* back = BackButton();
    if (!back) return false;
    back->Press();  // nothing while it is hidden or switched off
    return true;
}

void BasePanel::MoveFx(bool isMoveUp, std::function<void()> callBack) {
    engine::RectTransform* target = targetFx;
    if (!target) return;
    // Showing the panel during its closing slide must drop that slide, or its EndHide would
    // deactivate the reopened panel.
    engine::Tweens::Kill(target);
    if (isMoveUp) target->anchoredPosition = {0, 0};
    // Only an opening slide is put at its starting point first; a closing one leaves from wherever
    // the target stands.
    engine::Tween slide = engine::Tweens::AnchorPos(target, isMoveUp ? startRect : engine::Vec2{0, 0}, MOVE_FX_TIME);
    if (callBack) slide.OnComplete(std::move(callBack));
}

void BasePanel::EndHide() {
    gameObject()->SetActive(false);
    // Runs after the deactivation, so listeners find IsShowing false and one that shows the panel
    // again is not undone.
    OnEndShow.Invoke();
}

}  // namespace game
