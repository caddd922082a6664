#include "engine/platform/PageSafeArea.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

std::optional<SafeInsets> PageSafeInsets() {
#ifdef __EMSCRIPTEN__
    // The page measures them (web/page.js): CSS env() has no other way out.
    const int top = EM_ASM_INT({ return Module.safeAreaInsets()[0]; });
    const int bottom = EM_ASM_INT({ return Module.safeAreaInsets()[1]; });
    return SafeInsets{top, bottom};
#else
    return std::nullopt;
#endif
}

}  // namespace engine
