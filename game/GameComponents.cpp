#include "game/GameComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/SoundController.h"
#include "game/services/SafeArea.h"

namespace game {

void RegisterGameComponents() {
    using engine::ComponentTypes;
    ComponentTypes::Register<DataManager>("DataManager");
    ComponentTypes::Register<SmartPool>("SmartPool");
    ComponentTypes::Register<SoundController>("SoundController");
    ComponentTypes::Register<SafeArea>("SafeArea");
}

}  // namespace game
