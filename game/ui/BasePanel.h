#pragma once

#include <functional>
#include <utility>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/BindChild.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Signal.h"
#include "game/ui/FxShow.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

/// Whether a bound button plays the tap sound before its handler.
enum class ButtonSound { Tap, Silent };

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
    /// The slide: up from (0, 0) to `startRect`, or down to (0, 0), over 0.5 s of game
    /// time; `callBack` runs when it ends (not when a later slide cuts it short).
    void MoveFx(bool isMoveUp, std::function<void()> callBack = {});

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    /// Derived panels with their own Awake call this first, then bind their widgets.
    void Awake() override;

    /// Binds `field` to the panel's descendant `name`: its component (`Ref<engine::Text>`),
    /// the object (`Ref<engine::GameObject>`) or its transform. Call in Awake. A missing
    /// child leaves the field empty and logs one line naming the panel and the child.
    template <class Field>
    void Bind(std::string_view name, Field& field) {
        engine::BindChild(*gameObject(), name, field);
    }
    /// Bind, then clicks run `handler`, after the button tap sound unless `sound` is Silent.
    /// `field` is a Ref to engine::Button or to a button kind derived from it.
    template <class ButtonKind>
    void BindButton(std::string_view name, engine::Ref<ButtonKind>& field, std::function<void()> handler,
                    ButtonSound sound = ButtonSound::Tap) {
        Bind(name, field);
        if (ButtonKind* button = field.Get()) ListenClick(*button, std::move(handler), sound);
    }

    /// Clicks of `button` run `handler`, after the button tap sound unless `sound` is Silent.
    static void ListenClick(engine::Button& button, std::function<void()> handler, ButtonSound sound);

private:
    /// Deactivates the panel, then runs OnEndShow.
    void EndHide();
};

}  // namespace game
