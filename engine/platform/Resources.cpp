/*
 * Turns relative resource paths into files and folders on disk. Each lookup first goes through
 * Locate, which refuses paths that leave the root and joins the others to it; ReadText then goes
 * on through ResolveFile before loading the file. Filesystem queries take an error_code, so a
 * missing or unreadable entry ends as a plain miss instead of an exception. Nothing is cached: a
 * lookup after SetRoot sees the new root at once.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() {
    if (char* base = SDL_GetBasePath()) {
        fs::path folder(base);
        // SDL allocates this string for the caller, and the path above already holds its own copy.
        SDL_free(base);
        // SDL ends the folder with a separator; without this its parent would be the folder itself.
        return folder.has_filename() ? folder : folder.parent_path();
    }
    // Without a base path from SDL, Linux's link to the running binary is used, and failing that
    // the working directory.
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : exe.parent_path();
}

bool IsRegularFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool IsContentFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && !entry.path().filename().string().starts_with('.');
}

// Names of the content files directly in `folder`, sorted; empty when it is not a readable folder.
std::vector<fs::path> ContentFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A failed open or step sets the error and ends the loop; names gathered before a failed step
    // are kept.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (IsContentFile(*it)) files.push_back(it->path().filename());
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

Resources::Resources() : root(DefaultRoot()) {}

Resources::Resources(fs::path root) : root(std::move(root)) {}

fs::path Resources::DefaultRoot() {
    const fs::path folder = ExecutableFolder();
    fs::path beside = folder / "assets";
    fs::path above = folder.parent_path() / "assets";
    std::error_code error;
    // For a binary in /build/bin this picks /build/assets only if /build/bin/assets is not a
    // folder. With neither present the result is the folder beside, which then does not exist.
    if (!fs::is_directory(beside, error) && fs::is_directory(above, error)) return above;
    return beside;
}

void Resources::SetRoot(fs::path newRoot) {
    root = std::move(newRoot);
}

std::optional<fs::path> Resources::Locate(std::string_view path) const {
    const fs::path relative(path);
    // The test is on whole components of the written path: "a/../b" is refused although it would
    // end inside the root, while "a..b.png" passes.
    const bool escapes =
        relative.has_root_path() ||
        std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
    if (escapes) {
        Log::Error("Resource path leaves the content folder: " + std::string(path));
        return std::nullopt;
    }
    return root / relative;
}

bool Resources::Exists(std::string_view path) const {
    const std::optional<fs::path> full = Locate(path);
    if (!full) return false;
    std::error_code error;
    if (fs::exists(*full, error)) return true;
    const fs::path stem = full->filename();
    // Any extension counts here, so "Data/Level" exists when only "Level.png" does, even though
    // ReadText would not find it.
    for (const fs::path& file : ContentFiles(full->parent_path())) {
        if (file.stem() == stem) return true;
    }
    return false;
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    const std::optional<fs::path> file = ResolveFile(path, TEXT_EXTENSIONS);
    if (!file) return std::nullopt;
    // Read whole, in one call: content files run to hundreds of kilobytes.
    FileText text = ReadRegularFile(*file, std::numeric_limits<std::size_t>::max());
    if (!text.text) {
        Log::Error("Could not read resource file " + file->string());
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without this the whole text would be
    // copied.
    return std::move(text.text);
}

std::optional<fs::path> Resources::ResolveFile(std::string_view path,
                                               std::span<const std::string_view> extensions) const {
    std::optional<fs::path> full = Locate(path);
    if (!full) return std::nullopt;
    if (IsRegularFile(*full)) return full;
    for (std::string_view extension : extensions) {
        fs::path candidate = *full;
        // Appends to the name as it stands: "a.b" becomes "a.b.json", where replace_extension
        // would give "a.json".
        candidate += extension;
        if (IsRegularFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view path) const {
    std::vector<std::string> names;
    const std::optional<fs::path> folder = Locate(path);
    if (!folder) return names;
    for (const fs::path& file : ContentFiles(*folder))
        names.push_back(file.stem().string());
    // Full names sort differently from stems ("a-b.png" before "a.png", "a.k.png" between "a.json"
    // and "a.png"), so sort again before dropping repeats.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> Resources::ListFolderFiles(std::string_view path) const {
    std::vector<std::string> names;
    const std::optional<fs::path> folder = Locate(path);
    if (!folder) return names;
    for (const fs::path& file : ContentFiles(*folder))
        names.push_back(file.string());
    return names;
}

}  // namespace engine
