#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` as the whole content of `path`, created or truncated. "" on success; otherwise
/// "<path>: <why>", every failed write or close counted (a full disk included).
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
