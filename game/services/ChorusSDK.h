#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Starts the social SDK when the app starts and reports the app event "start_game". It
/// lives in the start scene, so the event goes out once per start of the app.
class ChorusSDK : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace game
