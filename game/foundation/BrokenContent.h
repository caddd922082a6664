#pragma once

#include <initializer_list>
#include <string_view>

namespace game {

/// Exit status of an app stopped by content it cannot run with.
inline constexpr int BROKEN_CONTENT = 4;

/// Logs `line` (which names the file) and has the app quit with BROKEN_CONTENT.
void StopForBrokenContent(std::string_view line);

/// Loads every template of `paths`; the first that cannot be read stops the app as broken
/// content, and the result is false.
bool RequireTemplates(std::initializer_list<std::string_view> paths);

}  // namespace game
