/*
 * Refuses to read pixels back, leaving the caller's buffer as it was.
 */
#include "engine/render/HeadlessRenderer.h"

#include "engine/platform/Log.h"

namespace engine {

bool HeadlessRenderer::ReadPixels(PixelBuffer&) {
    Log::Error("a headless display has no pixels to read back");
    return false;
}

}  // namespace engine
