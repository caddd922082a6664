/*
 * Passes a buzz on to the device, reading the player's setting at each call so that a change
 * applies from the next one.
 */
#include "game/feedback/Vibration.h"

#include "engine/core/Engine.h"
#include "engine/platform/Vibrator.h"
#include "game/data/DataManager.h"

namespace game {

void Vibration::Vibrate(int64_t milliseconds) {
    if (!DataManager::Instance()->Record().vibrations) return;
    engine::Engine::Get().vibrator().Vibrate(milliseconds);
}

}  // namespace game
