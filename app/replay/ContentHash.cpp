#include "app/replay/ContentHash.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/platform/Fnv1a.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* MANIFEST_TITLE = "tiptoe content manifest";

/// One file of the content as the manifest lists it: when it changes, so does its size or time.
struct ListedFile {
    std::string path;  ///< relative to the folder, with forward slashes
    std::uintmax_t size = 0;
    long long time = 0;

    bool operator==(const ListedFile&) const = default;
};

/// The folder's files in path order, without the manifest; nullopt when it cannot be read.
std::optional<std::vector<ListedFile>> ListFiles(const fs::path& folder) {
    std::error_code ec;
    std::vector<ListedFile> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // One stat a file for its size and time: the start-up checks every file against the manifest.
        struct stat status {};
        if (::stat(it->path().c_str(), &status) != 0) return std::nullopt;
        ListedFile file{it->path().lexically_relative(folder).generic_string(),
                        static_cast<std::uintmax_t>(status.st_size),
                        static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
        if (file.path != CONTENT_MANIFEST) files.push_back(std::move(file));
    }
    if (ec) return std::nullopt;
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
        return fs::path(a.path) < fs::path(b.path);
    });
    return files;
}

std::string HashFiles(const fs::path& folder, const std::vector<ListedFile>& files) {
    engine::Fnv1a hash;
    std::vector<char> bytes;
    for (const ListedFile& file : files) {
        hash.Add(file.path);
        hash.Add(std::string_view("\0", 1));
        std::ifstream in(folder / file.path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!in && !in.eof()) return "";
        hash.Add(std::string_view(bytes.data(), bytes.size()));
        hash.Add(std::string_view("\0", 1));
    }
    return hash.Hex();
}

/// The hash a manifest keeps and the files it was computed over; nullopt when unreadable.
std::optional<std::pair<std::string, std::vector<ListedFile>>> ReadManifest(const fs::path& file) {
    std::ifstream in(file);
    std::string title, hashWord, hash;
    if (!std::getline(in, title) || title != MANIFEST_TITLE) return std::nullopt;
    if (!(in >> hashWord >> hash) || hashWord != "hash") return std::nullopt;
    std::vector<ListedFile> files;
    ListedFile listed;
    while (in >> listed.size >> listed.time && in.get() == ' ' && std::getline(in, listed.path))
        files.push_back(listed);
    if (!in.eof()) return std::nullopt;
    return std::pair{hash, std::move(files)};
}

}  // namespace

std::string ContentHash(const fs::path& folder) {
    std::optional<std::vector<ListedFile>> files = ListFiles(folder);
    return files ? HashFiles(folder, *files) : "";
}

std::string KnownContentHash(const fs::path& folder) {
    std::optional<std::vector<ListedFile>> files = ListFiles(folder);
    if (!files) return "";
    auto manifest = ReadManifest(folder / CONTENT_MANIFEST);
    if (manifest && manifest->second == *files) return manifest->first;
    return HashFiles(folder, *files);
}

std::string WriteContentManifest(const fs::path& folder) {
    std::optional<std::vector<ListedFile>> files = ListFiles(folder);
    const std::string hash = files ? HashFiles(folder, *files) : "";
    if (hash.empty()) return "cannot read " + folder.string();
    std::ostringstream text;
    text << MANIFEST_TITLE << "\nhash " << hash << "\n";
    for (const ListedFile& file : *files) text << file.size << ' ' << file.time << ' ' << file.path << "\n";
    const fs::path target = folder / CONTENT_MANIFEST;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    return out ? "" : "cannot write " + target.string();
}

}  // namespace app
