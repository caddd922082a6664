/*
 * Builds the whole file in memory, header first and then samples, and writes it in one go.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// Puts the low byte first whatever the machine's own byte order, as WAV requires: 0x1234 in two
// bytes becomes 34 12.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string bytes = "RIFF";
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, 1, 2);  // mono
    Put(bytes, uint32_t(sampleRate), 4);
    Put(bytes, uint32_t(sampleRate * 2), 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes before the conversion because a value beyond 16 bits would not survive
        // it; 1 becomes 32767 and -1 becomes -32767.
        const auto value = int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        Put(bytes, uint16_t(value), 2);
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open leaves the stream failed, so it is caught here too.
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace soundgen
