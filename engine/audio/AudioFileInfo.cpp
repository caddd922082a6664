#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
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

/// `count` bytes of the file from `at` (fewer at its end).
std::vector<uint8_t> ReadAt(std::ifstream& in, uint64_t at, size_t count) {
    std::vector<uint8_t> bytes(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

/// Walks the chunks by their headers; the sound data itself is never read.
std::optional<double> WavLength(std::ifstream& in, uint64_t fileSize) {
    uint32_t byteRate = 0, sampleRate = 0, dataSize = 0, frames = 0;
    bool haveFormat = false, haveData = false, haveFrames = false;
    // Chunks follow the 12-byte RIFF header, each padded to an even size.
    for (uint64_t at = 12; at + 8 <= fileSize;) {
        std::vector<uint8_t> chunk = ReadAt(in, at, 8 + 16);
        if (chunk.size() < 8) break;
        const uint32_t size = Le32(&chunk[4]);
        const size_t body = 8;
        if (StartsWith(chunk, 0, "fmt ") && body + 16 <= chunk.size() && at + body + 16 <= fileSize) {
            sampleRate = Le32(&chunk[body + 4]);
            byteRate = Le32(&chunk[body + 8]);
            haveFormat = true;
        } else if (StartsWith(chunk, 0, "fact") && body + 4 <= chunk.size()) {
            frames = Le32(&chunk[body]);
            haveFrames = true;
        } else if (StartsWith(chunk, 0, "data")) {
            dataSize = size;
            haveData = true;
        }
        at += body + size + (size & 1);
    }
    if (!haveFormat || !haveData || byteRate == 0 || sampleRate == 0) return std::nullopt;
    // Compressed formats state their length in frames; for PCM the data size is exact.
    if (haveFrames) return double(frames) / sampleRate;
    return double(dataSize) / byteRate;
}

std::optional<double> VorbisLength(std::ifstream& in, uint64_t fileSize) {
    // The identification header ("\x01vorbis", version, channels, rate) opens the first
    // page; the last page's granule position counts every sample frame of the stream.
    static constexpr std::string_view ID = "\x01vorbis";
    const std::vector<uint8_t> head = ReadAt(in, 0, 512);
    size_t id = std::string_view(reinterpret_cast<const char*>(head.data()), head.size()).find(ID);
    if (id == std::string_view::npos || id + ID.size() + 9 > head.size()) return std::nullopt;
    const uint32_t rate = Le32(&head[id + ID.size() + 5]);
    static constexpr size_t PAGE_HEADER = 14;  // capture pattern, version, flags, granule
    // No Ogg page is longer than this, so the last one starts within it.
    static constexpr uint64_t LONGEST_PAGE = 65307;
    const uint64_t tailStart = fileSize > LONGEST_PAGE + PAGE_HEADER ? fileSize - LONGEST_PAGE - PAGE_HEADER : 0;
    const std::vector<uint8_t> tail = ReadAt(in, tailStart, static_cast<size_t>(fileSize - tailStart));
    if (rate == 0 || tail.size() < PAGE_HEADER) return std::nullopt;
    for (size_t at = tail.size() - PAGE_HEADER + 1; at-- > 0;) {
        if (StartsWith(tail, at, "OggS")) return double(Le64(&tail[at + 6])) / rate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadAudioLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    const uint64_t fileSize = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    const std::vector<uint8_t> start = ReadAt(in, 0, 12);
    if (StartsWith(start, 0, "RIFF") && StartsWith(start, 8, "WAVE")) return WavLength(in, fileSize);
    if (StartsWith(start, 0, "OggS")) return VorbisLength(in, fileSize);
    return std::nullopt;
}

}  // namespace engine
