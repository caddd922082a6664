#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

uint32_t Le32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint64_t Le64(const uint8_t* p) {
    return Le32(p) | uint64_t(Le32(p + 4)) << 32;
}

bool StartsWith(const std::vector<uint8_t>& bytes, size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

std::optional<double> WavLength(const std::vector<uint8_t>& bytes) {
    uint32_t byteRate = 0, sampleRate = 0, dataSize = 0, frames = 0;
    bool haveFormat = false, haveData = false, haveFrames = false;
    // Chunks follow the 12-byte RIFF header, each padded to an even size.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = Le32(&bytes[at + 4]);
        const size_t body = at + 8;
        if (StartsWith(bytes, at, "fmt ") && body + 16 <= bytes.size()) {
            sampleRate = Le32(&bytes[body + 4]);
            byteRate = Le32(&bytes[body + 8]);
            haveFormat = true;
        } else if (StartsWith(bytes, at, "fact") && body + 4 <= bytes.size()) {
            frames = Le32(&bytes[body]);
            haveFrames = true;
        } else if (StartsWith(bytes, at, "data")) {
            dataSize = size;
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData || byteRate == 0 || sampleRate == 0) return std::nullopt;
    // Compressed formats state their length in frames; for PCM the data size is exact.
    if (haveFrames) return double(frames) / sampleRate;
    return double(dataSize) / byteRate;
}

std::optional<double> VorbisLength(const std::vector<uint8_t>& bytes) {
    // The identification header ("\x01vorbis", version, channels, rate) opens the first
    // page; the last page's granule position counts every sample frame of the stream.
    static constexpr std::string_view ID = "\x01vorbis";
    size_t id =
        std::string_view(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 512))
            .find(ID);
    if (id == std::string_view::npos || id + ID.size() + 9 > bytes.size()) return std::nullopt;
    const uint32_t rate = Le32(&bytes[id + ID.size() + 5]);
    static constexpr size_t PAGE_HEADER = 14;  // capture pattern, version, flags, granule
    if (rate == 0 || bytes.size() < PAGE_HEADER) return std::nullopt;
    for (size_t at = bytes.size() - PAGE_HEADER + 1; at-- > 0;) {
        if (StartsWith(bytes, at, "OggS")) return double(Le64(&bytes[at + 6])) / rate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadAudioLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return WavLength(bytes);
    if (StartsWith(bytes, 0, "OggS")) return VorbisLength(bytes);
    return std::nullopt;
}

}  // namespace engine
