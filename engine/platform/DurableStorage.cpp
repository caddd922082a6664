#include "engine/platform/DurableStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void SyncDurableStorage([[maybe_unused]] const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    // The page's script (web/record.js) mounted the data folder and owns its storage.
    EM_ASM({ Module.syncDurableStorage(UTF8ToString($0)); }, file.c_str());
#endif
}

}  // namespace engine
