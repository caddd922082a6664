#pragma once

namespace app {

/// The `--demo` name of the engine demo.
inline constexpr const char* ENGINE_DEMO = "engine";

/// Builds the engine demo in the active scene: one of every piece the engine draws, so a
/// single screenshot shows each at work. In the world, a sprite (the moon), a scrolling row
/// of houses, a vision cone cast against two crates and stopped by them, a running cat
/// skeleton and a fountain of particles; on the canvas, a title, a button that counts its
/// presses, a skeleton and a particle effect of its own.
void BuildEngineDemo();

}  // namespace app
