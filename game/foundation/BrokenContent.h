#pragma once

#include <initializer_list>
#include <string_view>

namespace game {

/// Exit status of an app stopped by content it cannot run with.
inline constexpr int BROKEN_CONTENT = 4;

/// Logs `line` (which names the file) and has the app quit with BROKEN_CONTENT.
void StopForBrokenContent(std::string_view line);
/// The same when the line has been logged already.
void StopForBrokenContent();

/// A template the game cannot go without; `rootComponent`, when set, the component (by its
/// registered name) its root must hold to play its part (a cat that can finish a level).
struct RequiredTemplate {
    RequiredTemplate(const char* path, const char* rootComponent = "")
        : path(path), rootComponent(rootComponent) {}
    std::string_view path;
    std::string_view rootComponent;
};

/// Loads every template of `required`; the first that cannot be read or lacks its root
/// component stops the app as broken content, and the result is false.
bool RequireTemplates(std::initializer_list<RequiredTemplate> required);

}  // namespace game
