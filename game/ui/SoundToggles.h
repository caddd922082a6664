#pragma once

namespace game {

class ToggleBtn;

/// The music and sound switches of the settings and the pause: each writes the player record
/// and takes effect at once, with the tap heard as the switch is turned.
void ListenMusicToggle(ToggleBtn& toggle);
void ListenSoundToggle(ToggleBtn& toggle);

}  // namespace game
