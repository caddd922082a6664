#pragma once

#include <filesystem>

namespace engine {

/// Makes the files written so far outlive the program, the just written `file` first. On a
/// desktop a synced write already has; in a browser the files live in memory and the page keeps
/// them in its own storage (web/record.js).
void SyncDurableStorage(const std::filesystem::path& file);

}  // namespace engine
