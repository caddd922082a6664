/*
 * Opens the path first and then judges the open descriptor, so the type check, the size check and
 * the read all concern the same file even if the path is renamed meanwhile. Each refusal is built
 * by one helper, and the branches after the open fall through to the single close at the end.
 */
#include "engine/platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileText Failure(const std::filesystem::path& path, const std::string& why, bool missing = false) {
    return FileText{std::nullopt, path.string() + ": " + why, missing};
}

}  // namespace

FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
    if (fd < 0 && errno == ELOOP && links == Links::Refuse) return Failure(path, "is a link, not a file");
    if (fd < 0) return Failure(path, std::strerror(errno), errno == ENOENT || errno == ENOTDIR);
    struct stat info {};
    FileText result;
    if (::fstat(fd, &info) != 0) {
        result = Failure(path, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result = Failure(path, S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result = Failure(path, "is larger than " + std::to_string(maxBytes) + " bytes");
    } else {
        // The size is at most maxBytes here, which bounds this buffer. Reading stops at that size
        // even if the file grows meanwhile.
        std::string text(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t filled = 0;
        while (filled < text.size()) {
            const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
            // A signal arrived before any byte was read; the same offset is tried again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                result = Failure(path, std::strerror(errno));
                break;
            }
            if (got == 0) break;  // shrank while being read: keep what is there
            filled += static_cast<std::size_t>(got);
        }
        // An empty error means the loop ended without a failed read. The resize drops the unread
        // zero bytes: a file of 100 bytes that shrank to 60 gives 60.
        if (result.error.empty()) {
            text.resize(filled);
            result.text = std::move(text);
        }
    }
    ::close(fd);
    return result;
}

}  // namespace engine
