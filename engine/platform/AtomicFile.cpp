#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/platform/FileRead.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Describe(const char* step, const fs::path& file) {
    return std::string(step) + " " + file.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes `file` new and empty, opened for writing. Only a file this call creates is ever written: a
// link or anything else left at the name (a crash's leftover, or planted) is cleared first, never
// followed or reused.
int CreateFresh(const fs::path& file) {
    constexpr int FLAGS = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(file.c_str(), FLAGS, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
    std::error_code ignored;
    fs::remove_all(file, ignored);  // removes a link itself, never what it points at
    return ::open(file.c_str(), FLAGS, 0644);
}

// Writes `contents` to a new file at `file` and syncs it; the fault steps stop early as a crash would.
std::string WriteSynced(const fs::path& file, std::string_view contents, SaveFault fault) {
    const int fd = CreateFresh(file);
    if (fd < 0) return Describe("cannot create", file);
    std::string error;
    if (fault == SaveFault::BeforeWrite) {
        error = "stopped before writing";
    } else if (fault == SaveFault::TruncatedWrite) {
        WriteAll(fd, contents.substr(0, contents.size() / 2));
        error = "stopped after a partial write";
    } else if (!WriteAll(fd, contents)) {
        error = Describe("cannot write", file);
    } else if (fault == SaveFault::BeforeFsync) {
        error = "stopped before syncing";
    } else if (::fsync(fd) != 0) {
        error = Describe("cannot sync", file);
    }
    if (::close(fd) != 0 && error.empty()) error = Describe("cannot close", file);
    return error;
}

}  // namespace

AtomicFile::AtomicFile(fs::path path) : path(std::move(path)) {}

fs::path AtomicFile::BackupPath() const {
    return fs::path(path) += ".bak";
}

fs::path AtomicFile::TempPath() const {
    return fs::path(path) += ".tmp";
}

WriteResult AtomicFile::Write(std::string_view contents, SaveFault fault, bool replaceBackup) const {
    WriteResult result;
    std::error_code folderError;
    fs::create_directories(path.parent_path(), folderError);
    if (folderError) {
        result.error = "cannot create folder " + path.parent_path().string() + ": " + folderError.message();
        return result;
    }
    const fs::path temp = TempPath();
    const SaveFault writeFault = fault == SaveFault::BeforeRename ? SaveFault::None : fault;
    result.error = WriteSynced(temp, contents, writeFault);
    if (!result.error.empty()) {
        // A real failure cleans up after itself; a simulated crash leaves the disk as it stands.
        if (writeFault == SaveFault::None) ::unlink(temp.c_str());
        return result;
    }
    if (replaceBackup) result.backupError = KeepBackup();
    if (fault == SaveFault::BeforeRename) {
        result.error = "stopped before renaming";
        return result;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        result.error = Describe("cannot rename over", path);
        ::unlink(temp.c_str());
        return result;
    }
    const int folderFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot sync a folder (EINVAL); the rename is then as durable as they allow.
    const bool folderSynced = folderFd >= 0 && (::fsync(folderFd) == 0 || errno == EINVAL);
    if (!folderSynced) result.error = Describe("cannot sync folder", path.parent_path());
    if (folderFd >= 0) ::close(folderFd);
    return result;
}

bool AtomicFile::Holds(std::string_view contents) const {
    const FileText current = ReadRegularFile(path, contents.size(), Links::Refuse);
    return current.text && *current.text == contents;
}

// Points "<name>.bak" at the current content: a hard link costs nothing, a copy serves where links
// are not supported. Goes through "<name>.bak.tmp" so a good backup is never half replaced.
std::string AtomicFile::KeepBackup() const {
    if (::access(path.c_str(), F_OK) != 0) return {};
    const fs::path backup = BackupPath();
    const fs::path staging = fs::path(backup) += ".tmp";
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    if (::link(path.c_str(), staging.c_str()) != 0) {
        const FileText current = ReadRegularFile(path, std::numeric_limits<std::size_t>::max(), Links::Refuse);
        if (!current.text) return "cannot read " + current.error;
        if (std::string error = WriteSynced(staging, *current.text, SaveFault::None); !error.empty()) {
            ::unlink(staging.c_str());
            return error;
        }
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        std::string error = Describe("cannot rename over", backup);
        ::unlink(staging.c_str());
        return error;
    }
    // When the backup already is a link to the current file, rename() succeeds without doing anything.
    ::unlink(staging.c_str());
    return {};
}

}  // namespace engine
