#include "engine/platform/DurableStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void SyncDurableStorage() {
#ifdef __EMSCRIPTEN__
    // The page's script (web/storage.js) mounted the store and owns its syncing.
    EM_ASM(Module.syncDurableStorage(););
#endif
}

}  // namespace engine
