#pragma once

namespace engine {

/// The application's identifier on the device (its package name on a phone).
inline constexpr const char* APP_IDENTIFIER = "games.tiptoe.cat";

/// The build's version: a replay file plays only on the version that wrote it.
inline constexpr const char* APP_VERSION = "0.1.0";

}  // namespace engine
