#pragma once

namespace engine {

/// The application's identifier on the device (its package name on a phone).
inline constexpr const char* APP_IDENTIFIER = "games.tiptoe.cat";

}  // namespace engine
