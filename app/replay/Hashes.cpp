#include "app/replay/Hashes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace app {

void Fnv1a::Add(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        state_ ^= byte;
        state_ *= 0x100000001b3ull;
    }
}

void Fnv1a::Add(std::string_view text) {
    Add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Fnv1a::Hex() const {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(state_));
    return buffer;
}

std::string ContentHash(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(folder));
    }
    if (ec) return "";
    std::sort(files.begin(), files.end());
    Fnv1a hash;
    std::vector<char> bytes;
    for (const fs::path& file : files) {
        hash.Add(file.generic_string());
        hash.Add(std::string_view("\0", 1));
        std::ifstream in(folder / file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!in && !in.eof()) return "";
        hash.Add(std::string_view(bytes.data(), bytes.size()));
        hash.Add(std::string_view("\0", 1));
    }
    return hash.Hex();
}

}  // namespace app
