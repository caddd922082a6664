#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Read-only content lookup under one root folder. Resource paths are relative, use '/', and may leave
/// out the extension ("Data/UsaLevelData"). A path that would leave the root (absolute, or with a ".."
/// component) finds nothing and logs one error line; a plain miss logs nothing.
class Resources {
public:
    /// Extensions tried, in order, after the exact name when reading text.
    static constexpr std::string_view TEXT_EXTENSIONS[] = {".json", ".txt"};

    /// Uses DefaultRoot().
    Resources();
    explicit Resources(std::filesystem::path root);

    /// The "assets" folder beside the running executable, or beside its folder when only that one
    /// exists (the build tree keeps binaries one level below the copied assets).
    static std::filesystem::path DefaultRoot();

    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root; }

    /// True when `path` names a file or folder, or a file once an extension is added.
    bool Exists(std::string_view path) const;

    /// Text of the file found by ResolveFile(path, TEXT_EXTENSIONS).
    std::optional<std::string> ReadText(std::string_view path) const;

    /// The first regular file among `path` itself and `path` + each extension (with its dot), in order.
    std::optional<std::filesystem::path> ResolveFile(std::string_view path,
                                                     std::span<const std::string_view> extensions) const;
    std::optional<std::filesystem::path> ResolveFile(
        std::string_view path, std::initializer_list<std::string_view> extensions) const {
        return ResolveFile(path, std::span(extensions.begin(), extensions.size()));
    }

    /// Names without extension of the files directly in folder `path` ("" is the root), sorted bytewise,
    /// each once. Hidden files (leading '.') are not content and are left out.
    std::vector<std::string> ListFolder(std::string_view path) const;

    /// Like ListFolder, with each file's extension kept.
    std::vector<std::string> ListFolderFiles(std::string_view path) const;

private:
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    std::filesystem::path root;
};

}  // namespace engine
