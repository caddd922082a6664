/*
 * Hashes a folder by collecting its regular files, sorting them by relative path and feeding each
 * path and its bytes into one running hash.
 */
#include "app/replay/Hashes.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace app {

std::string ContentHash(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(folder));
    }
    if (ec) return "";
    // Directory iteration has no fixed order, so the sort keeps the hash repeatable.
    std::sort(files.begin(), files.end());
    Fnv1a hash;
    std::vector<char> bytes;
    for (const fs::path& file : files) {
        hash.Add(file.generic_string());
        // The zero byte ends the path: "ab" holding "c" feeds other bytes than "a" holding "bc".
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
