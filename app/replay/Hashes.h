#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Fnv1a.h"

namespace app {

using Fnv1a = engine::Fnv1a;

/// The hash of every file under `folder`: their paths and bytes, in path order. "" when the
/// folder cannot be read.
std::string ContentHash(const std::filesystem::path& folder);

}  // namespace app
