#include "game/GameComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/Enermy.h"
#include "game/play/FieldOfView.h"
#include "game/play/GameplayController.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/SoundController.h"
#include "game/play/objects/CoinObject.h"
#include "game/play/objects/FinishObj.h"
#include "game/play/objects/JumpObject.h"
#include "game/play/objects/MultiCoinObject.h"
#include "game/play/objects/ObstacleObject.h"
#include "game/play/objects/RealBirdObject.h"
#include "game/services/SafeArea.h"

namespace game {

void RegisterGameComponents() {
    using engine::ComponentTypes;
    ComponentTypes::Register<DataManager>("DataManager");
    ComponentTypes::Register<SmartPool>("SmartPool");
    ComponentTypes::Register<SoundController>("SoundController");
    ComponentTypes::Register<Enermy>("Enermy");
    ComponentTypes::Register<FieldOfView>("FieldOfView");
    ComponentTypes::Register<GameplayController>("GameplayController");
    ComponentTypes::Register<PlayerController>("PlayerController");
    ComponentTypes::Register<PetController>("PetController");
    ComponentTypes::Register<FinishObj>("FinishObj");
    ComponentTypes::Register<ObstacleObject>("ObstacleObject");
    ComponentTypes::Register<JumpObject>("JumpObject");
    ComponentTypes::Register<CoinObject>("CoinObject");
    ComponentTypes::Register<MultiCoinObject>("MultiCoinObject");
    ComponentTypes::Register<RealBirdObject>("RealBirdObject");
    ComponentTypes::Register<SafeArea>("SafeArea");
}

}  // namespace game
