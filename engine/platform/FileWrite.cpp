/*
 * Both functions open the file with their own flags and hand the descriptor to one shared loop,
 * which writes, closes and words the error. The bytes go straight into the named file, so a
 * failure midway leaves what was written so far.
 */
#include "engine/platform/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Writes `bytes` to the open `fd` and closes it; "" or "<path>: <why>".
std::string WriteAndClose(int fd, const std::filesystem::path& path, std::string_view bytes) {
    std::string error;
    while (!bytes.empty() && error.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = path.string() + ": " + std::strerror(written < 0 ? errno : EIO);
        } else {
            // A write may take only part of the bytes: if 4 of 10 went out, the next pass offers
            // the other 6.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    // The descriptor is closed after a failed write too, but the first error is the one kept.
    if (::close(fd) != 0 && error.empty()) error = path.string() + ": " + std::strerror(errno);
    return error;
}

}  // namespace

std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return path.string() + ": " + std::strerror(errno);
    return WriteAndClose(fd, path, bytes);
}

std::string AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0)
        return path.string() + ": " + (errno == ELOOP ? "is a link, not a file" : std::strerror(errno));
    return WriteAndClose(fd, path, bytes);
}

}  // namespace engine
