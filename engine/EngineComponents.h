#pragma once

namespace engine {

/// Gives every engine component type the name templates use for it. Call once at
/// start-up, before any template is read.
void RegisterEngineComponents();

}  // namespace engine
