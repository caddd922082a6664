/*
 * Judges in two stages whether drawing would reach a GPU: first from the device files, which needs
 * no OpenGL, then from the name the current OpenGL context reports, matched against known software
 * rasterizers.
 */
#include "engine/render/GpuCheck.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {

bool MayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // With the error code a missing directory does not throw: the loop has no entries and the
    // answer is false.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
#else
    return true;
#endif
}

std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time through SDL, so this code needs no link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 4> SOFTWARE = {"llvmpipe", "softpipe",
                                                                 "software rasterizer", "swiftshader"};
    // Lowercased for a search anywhere in the name, so "SwiftShader" is found inside a longer
    // string. An empty name matches nothing and counts as not software.
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(SOFTWARE.begin(), SOFTWARE.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace engine
