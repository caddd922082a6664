#pragma once

namespace engine {

/// Gives every engine component type the name templates use for it, before any template is
/// read. Calling it again does nothing.
void RegisterEngineComponents();

}  // namespace engine
