// Object templates, with every engine and game component type registered: whatever the bytes,
// parsing ends in a template or one line of error, and a template can be copied.

#include "FuzzInput.h"
#include "engine/EngineComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/GameComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = [] {
        auto* made = new engine::Engine();
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        return made;
    }();
    const engine::LogCapture quiet;
    std::string error;
    std::unique_ptr<engine::GameObject> parsed =
        engine::TemplateLibrary::Parse(fuzz::Text(data, size), "Objects/fuzz.json", &error);
    if (!parsed && error.find('\n') != std::string::npos)
        fuzz::Finding("an error of more than one line: " + error);
    if (parsed) {
        engine::GameObject* copy = engine::Instantiate(*parsed, nullptr);
        engine::Destroy(copy);
        engine->Frame(1.0 / 60.0);
    }
    return 0;
}
