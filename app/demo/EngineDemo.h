#pragma once

namespace app {

/// The `--demo` name of the engine demo.
inline constexpr const char* ENGINE_DEMO = "engine";

/// Builds the engine demo in the active scene: one of every piece the engine draws, so a
/// single screenshot shows each at work. In the world, sprites (the night sky, the moon),
/// houses and a road scrolling at two speeds, a vision cone cast against two boxes and
/// stopped by them, a running cat skeleton and a fountain of coins; on the canvas, a title,
/// a button that counts its presses, a skeleton and a particle effect of its own.
void BuildEngineDemo();

}  // namespace app
