#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A step of AtomicFile::Write at which a test can stop it, leaving the disk as a crash at that
/// moment would: BeforeWrite leaves an empty temp file, TruncatedWrite half the bytes in it,
/// BeforeFsync all of them unsynced, BeforeRename a synced temp file and the backup already updated.
enum class SaveFault { None, BeforeWrite, TruncatedWrite, BeforeFsync, BeforeRename };

/// Outcome of AtomicFile::Write. `error` says what failed, for the caller's one log line.
struct WriteResult {
    bool Ok() const { return error.empty(); }

    std::string error;
    /// Set when the new content is in place but the previous one could not be kept as the backup.
    std::string backupError;
};

/// One file that is only ever replaced whole: a write goes to "<name>.tmp", is synced, the current
/// file is kept as "<name>.bak", the temp file is renamed over the current one and the folder is
/// synced. A crash or power cut at any point leaves the old or the new content, never a mix.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;

    /// Replaces the file with `contents`, creating the folder if needed. With a fault other than None
    /// it stops at that step and reports failure, leaving every file as it is. `replaceBackup` false
    /// leaves the backup as it stands (the current content is not worth keeping).
    WriteResult Write(std::string_view contents, SaveFault fault = SaveFault::None,
                      bool replaceBackup = true) const;

    /// True when the file already holds exactly `contents`, so writing them again would change
    /// nothing on disk (and cost a sync for it).
    bool Holds(std::string_view contents) const;

private:
    std::string KeepBackup() const;

    std::filesystem::path path;
};

}  // namespace engine
