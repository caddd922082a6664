#pragma once

#include <functional>

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Whether a tapped button plays the tap sound before its handler.
enum class ButtonSound { Tap, Silent };

/// Taps of `button` run `handler`, after the button tap sound unless `sound` is Silent: how
/// every screen and row hooks up its buttons.
void ListenTap(engine::Button& button, std::function<void()> handler, ButtonSound sound = ButtonSound::Tap);

}  // namespace game
