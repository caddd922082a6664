#pragma once

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// True while `skeleton` plays one of the animations of a caught cat or pet on track 0
/// ("cry", "hit", "hit_cry"); a landing must not replace those.
bool PlaysCaughtAnimation(engine::SkeletonAnimation* skeleton);

}  // namespace game
