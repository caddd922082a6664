#include "app/replay/ContentHash.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// Path order as std::filesystem::path compares paths, name by name: the separator sorts before
/// every other character, so plain byte comparison with '/' lowest gives the same order.
bool PathLess(const std::string& a, const std::string& b) {
    const auto key = [](char c) { return c == '/' ? 0 : static_cast<unsigned char>(c) + 1; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return key(x) < key(y); });
}

/// Files the build system writes into the folder it copies the content to (with absolute paths in
/// them): not content, and different in every build folder of the same commit.
bool IsBuildFile(std::string_view topLevelName) {
    return topLevelName == "CMakeFiles" || topLevelName == "cmake_install.cmake" ||
           topLevelName == "CTestTestfile.cmake" || topLevelName == "Makefile";
}

/// Adds the regular files under the open folder `dirFd` (named `prefix` from the top) to
/// `files`; false when a folder or file cannot be read. Links to folders are not followed,
/// links to files are listed as the files they name. Takes ownership of `dirFd`.
bool ListFolder(int dirFd, const std::string& prefix, std::vector<ListedFile>& files) {
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    bool ok = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || (prefix.empty() && IsBuildFile(name))) continue;
        const std::string path = prefix + std::string(name);
        // The entry's type spares a stat where the file system gives it (a folder needs none).
        const bool unknown = entry->d_type == DT_UNKNOWN;
        struct stat link {};
        if (unknown && ::fstatat(dirFd, entry->d_name, &link, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (entry->d_type == DT_DIR || (unknown && S_ISDIR(link.st_mode))) {
            const int child = ::openat(dirFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ok = child >= 0 && ListFolder(child, path + "/", files);
            if (!ok) break;
            continue;
        }
        // One stat a file for its size and time: the start-up checks every file against the manifest.
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && !unknown) continue;
        struct stat status {};
        if (::fstatat(dirFd, entry->d_name, &status, 0) != 0) continue;
        if (!S_ISREG(status.st_mode) || path == CONTENT_MANIFEST) continue;
        files.push_back({path, static_cast<std::uintmax_t>(status.st_size),
                         static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec});
    }
    ::closedir(dir);
    return ok;
}

/// The folder's files in path order, without the manifest; nullopt when it cannot be read.
std::optional<std::vector<ListedFile>> ListFiles(const fs::path& folder) {
    const int top = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<ListedFile> files;
    if (top < 0 || !ListFolder(top, "", files)) return std::nullopt;
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) { return PathLess(a.path, b.path); });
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
