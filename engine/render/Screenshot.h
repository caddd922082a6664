#pragma once

#include <filesystem>

namespace engine {

class RenderSystem;

/// Draws the scene as it is now through an offscreen software renderer the size of the
/// render system's screen, and writes it to `file` as a PNG. Needs no display, so it
/// serves headless runs. False, after one error line, when the file cannot be written.
bool SaveScreenshot(RenderSystem& system, const std::filesystem::path& file);

}  // namespace engine
