#include "engine/EngineSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

EngineSystems::EngineSystems(Engine& engine, const SystemsConfig& config) : engine_(engine) {
    physics_ = std::make_unique<Physics>();
    engine_.AddSystem(physics_.get());
    animation_ = std::make_unique<AnimationSystem>(engine_);
    audio_ = std::make_unique<AudioSystem>(config.silent, config.assetsDir);
}

EngineSystems::~EngineSystems() {
    audio_.reset();
    animation_.reset();
    engine_.RemoveSystem(physics_.get());
    physics_.reset();
}

}  // namespace engine
