#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// What ReadRegularFile found: the text, or the one-line reason there is none.
struct FileText {
    std::optional<std::string> text;
    /// Empty when `text` is set; otherwise "<path>: <why>".
    std::string error;
    /// Nothing exists at the path (or a link leads nowhere, or a folder on the way is a file).
    bool missing = false;
};

/// Whether the last part of a path may be a symbolic link.
enum class Links { Follow, Refuse };

/// Reads a whole regular file of at most `maxBytes`. A folder, a FIFO, a device, a file that is
/// larger, or one that cannot be opened or read gives no text and a reason; nothing here blocks
/// or throws, whatever the path names. With Links::Refuse a link is refused as well (the files
/// of the data folder, which are only ever ours).
FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Links links = Links::Follow);

}  // namespace engine
