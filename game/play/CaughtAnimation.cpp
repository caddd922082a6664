/*
 * Compares the animation name on track 0 with three fixed names; a missing or invalid skeleton, or
 * an empty track, gives false.
 */
#include "game/play/CaughtAnimation.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"

namespace game {

bool PlaysCaughtAnimation(engine::SkeletonAnimation* skeleton) {
    if (!skeleton || !skeleton->valid()) return false;
    engine::TrackEntry* current = skeleton->state().GetCurrent(0);
    if (!current) return false;
    const std::string& name = current->animationName();
    return name == "cry" || name == "hit" || name == "hit_cry";
}

}  // namespace game
