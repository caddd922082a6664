// Automation scripts: whatever the bytes, parsing ends in commands or one "script:LINE:" line,
// and every number a command carries is finite and in range.

#include <cmath>

#include "FuzzInput.h"
#include "app/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::ParsedScript script = app::ParseScript(std::string(fuzz::Text(data, size)));
    if (!script.error.empty()) {
        if (script.error.rfind("script:", 0) != 0)
            fuzz::Finding("an error without its line: " + script.error);
        return 0;
    }
    for (const app::ScriptCommand& command : script.commands) {
        if (!std::isfinite(command.number) || std::fabs(command.number) > app::MAX_SCRIPT_NUMBER)
            fuzz::Finding("a command number out of range on line " + std::to_string(command.line));
        if (!(command.x >= 0 && command.x <= 1 && command.y >= 0 && command.y <= 1))
            fuzz::Finding("a point off the screen on line " + std::to_string(command.line));
    }
    return 0;
}
