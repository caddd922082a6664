#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The playing time in seconds of a WAV (RIFF) or Ogg Vorbis file, read from its headers
/// without decoding the sound; nothing when the file is missing or not one of those.
/// Lets a backend that plays nothing still end each sound when it would have ended.
std::optional<double> ReadAudioLength(const std::filesystem::path& path);

}  // namespace engine
