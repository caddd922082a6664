#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` as the whole content of `path`, created or truncated. "" on success; otherwise
/// "<path>: <why>", every failed write or close counted (a full disk included).
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds `bytes` at the end of `path`, created if missing. A link at `path` is refused, not
/// followed (the files of the data folder are only ever ours). "" or "<path>: <why>".
std::string AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
