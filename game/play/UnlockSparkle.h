#pragma once

namespace engine {
class EngineObject;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The sparkle a cat, a pet or the watcher shows while it tries on a skin won in a gift box:
/// the first particle system under the actor, hidden until it plays. It plays on real time,
/// so it shows while the gift box holds the world still.
class UnlockSparkle {
public:
    /// Real seconds the sparkle shows.
    static constexpr float SHOW_TIME = 1.0f;

    /// The sparkle under `actor`, hidden; nullptr when the actor has none.
    static engine::ParticleSystem* Find(engine::GameObject& actor);
    /// Shows and plays `sparkle` (nothing for nullptr), and hides it after `SHOW_TIME` unless
    /// `owner` is gone by then.
    static void Play(engine::ParticleSystem* sparkle, const engine::EngineObject& owner);
};

}  // namespace game
