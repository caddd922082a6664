#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether a window's drawing can go to a GPU. OpenGL is offered on machines without one
/// too, drawn by the processor (Mesa's llvmpipe, softpipe): for this game that is slower
/// than SDL's own software renderer and holds far more memory (a shader compiler, copies
/// of every texture), so a window draws in software there.

/// False only where it is certain there is no GPU to draw with: on desktop Linux, no
/// render node under /dev/dri. Checked before OpenGL is loaded at all.
bool MayHaveGpu();
/// The GL_RENDERER string of the OpenGL context current on this thread; empty without one.
std::string CurrentGlRenderer();
/// The OpenGL renderer of that name draws on the processor.
bool IsSoftwareRasterizer(std::string_view glRenderer);

}  // namespace engine
