#pragma once

#include <functional>
#include <utility>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/foundation/RequiredChild.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/FxShow.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

/// Base of every full screen (`...Panel`) and dialog (`...Popup`). A panel is shown with
/// Show, closed with Hide and asked with IsShowing; everyone reaches it through the
/// matching field of UIController. Hiding only deactivates the object, so fields keep
/// their values between openings. A panel's layout is its own template (UI/Panels/...);
/// its code binds the widgets by child name in Awake, through Bind and BindButton.
///
/// `targetFx` is the child named "targetFx" when the template has one; without it the
/// panel opens and closes at once whatever `fxShow` says. The pop effects run on real
/// time (they play during a freeze); the slide runs on game time.
class BasePanel : public engine::Behaviour {
public:
    FxShow fxShow = FxShow::None;
    /// The part of the panel the effect scales or slides; the child "targetFx", found in
    /// Awake (nullptr before, or without one).
    engine::RectTransform* targetFx = nullptr;
    /// Runs when a Scale opening settles and when a Scale or MoveUp closing ends.
    engine::Signal<> OnEndShow;
    /// `targetFx`'s anchored position when the panel was created (MoveUp only).
    engine::Vec2 startRect;

    /// Activates the panel and plays its opening effect. Derived panels call this first.
    virtual void Show();
    /// Plays the closing effect, then deactivates the panel; nothing when not showing.
    virtual void Hide();
    /// Show, then draws the panel above its siblings.
    virtual void ForceShow();
    /// True while the object is active in the hierarchy, a closing effect included.
    bool IsShowing() const;
    /// The panel's own way out (its back or close button), or nullptr when it has none.
    virtual engine::Button* BackButton() const { return nullptr; }
    /// The back key (Escape, a phone's back button) while this is the top panel: presses
    /// BackButton() when it is shown and interactable. False when the panel has no way out,
    /// so the key goes on to the panel below; true otherwise, also while the button is not
    /// shown yet (a timed decline), when the key then does nothing.
    virtual bool OnBack();
    /// The choice under way (see BindChoice) came to nothing, or is over with the panel still
    /// up: the panel's choices take taps again.
    void EndChoice() { choosing = false; }
    /// The choice under way needs a rewarded advert: `paid` runs once it has paid, if the panel
    /// is still there. An advert skipped, failed or not to be had gives the choices back.
    void ChoiceAfterAdvert(std::function<void()> paid);

    /// The slide: up from (0, 0) to `startRect`, or down to (0, 0), over 0.5 s of game
    /// time; `callBack` runs when it ends (not when a later slide cuts it short).
    void MoveFx(bool isMoveUp, std::function<void()> callBack = {});

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    /// Derived panels with their own Awake call this first, then bind their widgets.
    void Awake() override;

    /// Binds `field` to the panel's descendant `name`: its component (`Ref<engine::Text>`),
    /// the object (`Ref<engine::GameObject>`) or its transform. Call in Awake. A missing
    /// child is broken content (BindRequired): one line names the template and the child,
    /// and the app stops.
    template <class Field>
    void Bind(std::string_view name, Field& field) {
        BindRequired(*gameObject(), name, field);
    }
    /// Bind, then clicks run `handler`, after the button tap sound unless `sound` is Silent.
    /// `field` is a Ref to engine::Button or to a button kind derived from it.
    template <class ButtonKind>
    void BindButton(std::string_view name, engine::Ref<ButtonKind>& field, std::function<void()> handler,
                    ButtonSound sound = ButtonSound::Tap) {
        Bind(name, field);
        if (ButtonKind* button = field.Get()) ListenClick(*button, std::move(handler), sound);
    }

    /// BindButton for one of the panel's choices: a claim, a continue or their decline. Once
    /// one is tapped, no choice of the panel takes taps until it ends (EndChoice, an advert
    /// that does not pay) or the panel is shown again, so a tap in the moment before an
    /// advert's pay lands cannot pay twice or pay for something else.
    template <class ButtonKind>
    void BindChoice(std::string_view name, engine::Ref<ButtonKind>& field, std::function<void()> handler,
                    ButtonSound sound = ButtonSound::Tap) {
        BindButton(name, field, Choice(std::move(handler), sound), ButtonSound::Silent);
    }

    /// Clicks of `button` run `handler`, after the button tap sound unless `sound` is Silent.
    static void ListenClick(engine::Button& button, std::function<void()> handler, ButtonSound sound);

private:
    /// `handler` as a choice: a tap while another choice is under way does nothing, not even
    /// the tap sound.
    std::function<void()> Choice(std::function<void()> handler, ButtonSound sound);

    /// A choice is under way: the choice buttons take no taps.
    bool choosing = false;

    /// Deactivates the panel, then runs OnEndShow.
    void EndHide();
};

}  // namespace game
