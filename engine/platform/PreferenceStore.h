#pragma once

#include "engine/platform/AtomicFile.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// String values by key, kept in memory and written to "prefs.json" in one folder by Save().
/// Writes are atomic and keep the previous file as "prefs.json.bak" (see AtomicFile). Loading falls
/// back to the backup when the current file cannot be read; when nothing can be read, the unreadable
/// files are moved aside as "<name>.unreadable-<unix seconds>", one error line is logged, and the
/// store starts empty.
class PreferenceStore {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";

    /// Loads "prefs.json" from `folder`, which need not exist yet.
    explicit PreferenceStore(std::filesystem::path folder);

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

    /// Writes every value. On failure logs one error line, returns false and keeps memory as it is.
    bool Save();

    /// Test hook: later saves stop at `fault` as a crash would (and return false).
    void SetSaveFault(SaveFault fault) { saveFault = fault; }

private:
    void Load();
    std::string MoveAside(const std::filesystem::path& file) const;

    std::filesystem::path folder;
    AtomicFile file;
    std::map<std::string, std::string, std::less<>> values;
    SaveFault saveFault = SaveFault::None;
};

}  // namespace engine
