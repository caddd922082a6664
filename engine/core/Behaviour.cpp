/*
 * Ties a behaviour to the engine's update list and routines, using its id as the owner of each
 * routine it starts.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Already false during OnDisable, so a routine started there is refused.
    if (!isActiveAndEnabled()) {
        Log::Error("routine not started: " + gameObject()->name + " is inactive");
        return {};
    }
    return Engine::Get().routines().Start(std::move(routine), id());
}

void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Get().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Engine::Get().routines().StopAllOwnedBy(id()); }

void Behaviour::Attach() { Engine::Get().AddBehaviour(this); }

void Behaviour::Detach() {
    Engine::Get().RemoveBehaviour(this);
    StopAllRoutines();
}

}  // namespace engine
