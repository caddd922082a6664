#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

/// Writes mono samples (-1..1) as a 16-bit PCM WAV file; throws std::runtime_error when
/// the file cannot be written.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace soundgen
