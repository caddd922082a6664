#pragma once

#include "engine/platform/AtomicFile.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// String values by key, kept in memory and written to "prefs.json" in one folder by Save().
/// Writes are atomic and keep the previous file as "prefs.json.bak" (see AtomicFile). Each file
/// carries a checksum of its values under CHECKSUM_KEY; a file that is missing one (written before
/// checksums) is read as it stands and gains one at the next save. Loading falls back to the backup
/// when the current file cannot be read (not a regular file, larger than MAX_FILE_BYTES, not JSON,
/// or a checksum that does not match); when nothing can be read, the unreadable files are moved
/// aside as "<name>.unreadable-<unix seconds>", one error line is logged, and the store starts empty.
class PreferenceStore {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";
    /// The reserved key of the checksum in a stored file; never a value of the store.
    static constexpr std::string_view CHECKSUM_KEY = "$checksum";
    /// Larger files are damage, not a record: nothing the game stores comes near.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

    using Values = std::map<std::string, std::string, std::less<>>;

    /// The values of a stored file's text, or nullopt with `*error` saying why it does not read.
    static std::optional<Values> ParseText(std::string_view text, std::string* error);
    /// The text a store file holds for `values`, checksum included.
    static std::string FormatText(const Values& values);

    /// Loads "prefs.json" from `folder`, which need not exist yet.
    explicit PreferenceStore(std::filesystem::path folder);

    /// "" when a save can be made in `folder` (a file there written, synced, renamed and removed
    /// again, as a save does); otherwise one line saying why not. For a check before anything is
    /// played in a folder whose saves would all fail.
    static std::string CheckSavesIn(const std::filesystem::path& folder);

    /// The platform's per-user data folder for this game, created if needed; nullopt if there is none.
    static std::optional<std::filesystem::path> DefaultFolder();

    const std::filesystem::path& Folder() const { return folder; }

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    /// Every value by key, as in memory now.
    const std::map<std::string, std::string, std::less<>>& All() const { return values; }

    /// Set and Delete change memory only; Save() writes.
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// The value of `key` in the backup file, when that file reads and holds one. For a caller that
    /// finds the current value damaged.
    std::optional<std::string> GetBackupString(std::string_view key) const;

    /// The next successful save leaves the backup as it is instead of replacing it with the current
    /// file: a caller that found damage in the current file keeps the last good copy that way.
    void KeepBackupAtNextSave() { keepBackup = true; }

    /// Writes every value, unless the file already holds them as they would be written. On failure
    /// returns false, keeps memory as it is and logs one error line, unless the previous save failed
    /// with the same line.
    bool Save();

    /// Test hook: later saves stop at `fault` as a crash would (and return false).
    void SetSaveFault(SaveFault fault) { saveFault = fault; }

private:
    void Load();
    bool SaveFailed(const std::string& why);
    std::string MoveAside(const std::filesystem::path& file) const;

    std::filesystem::path folder;
    AtomicFile file;
    Values values;
    SaveFault saveFault = SaveFault::None;
    bool keepBackup = false;
    std::string lastSaveError;
};

}  // namespace engine
