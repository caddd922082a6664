#include "engine/platform/PreferenceStore.h"

#include "engine/platform/Log.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <iterator>

namespace engine {

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The values stored in `file`, or nullopt when it is missing, unreadable, not JSON, not an object,
// or holds anything but strings.
std::optional<Values> ReadValues(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return std::nullopt;
        values.emplace(key, value.get<std::string>());
    }
    return values;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path folder)
    : folder(std::move(folder)), file(this->folder / FILE_NAME) {
    Load();
}

std::optional<fs::path> PreferenceStore::DefaultFolder() {
    char* prefPath = SDL_GetPrefPath("tiptoe", "Tiptoe");
    if (prefPath == nullptr) return std::nullopt;
    fs::path path(prefPath);
    SDL_free(prefPath);
    return path;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values.find(key);
    return std::string(found != values.end() ? std::string_view(found->second) : defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto found = values.find(key);
    if (found != values.end()) {
        found->second.assign(value);
    } else {
        values.emplace(key, value);
    }
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found != values.end()) values.erase(found);
}

void PreferenceStore::DeleteAll() {
    values.clear();
}

bool PreferenceStore::Save() {
    std::string text;
    try {
        text = nlohmann::json(values).dump(2);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Could not save preferences to " + file.Path().string() + ": " + error.what());
        return false;
    }
    const WriteResult result = file.Write(text, saveFault);
    const std::string backupNote =
        result.backupError.empty() ? "" : " (and could not keep the backup: " + result.backupError + ")";
    if (!result.Ok()) {
        Log::Error("Could not save preferences to " + file.Path().string() + ": " + result.error +
                   backupNote);
        return false;
    }
    if (!backupNote.empty()) Log::Error("Saved preferences to " + file.Path().string() + backupNote);
    return true;
}

void PreferenceStore::Load() {
    const fs::path current = file.Path();
    const fs::path backup = file.BackupPath();
    if (std::optional<Values> loaded = ReadValues(current)) {
        values = std::move(*loaded);
        return;
    }
    const bool currentExists = Exists(current);
    std::optional<Values> fallback = ReadValues(backup);
    if (fallback) {
        values = std::move(*fallback);
        if (currentExists) {
            Log::Error("Could not read preferences " + current.string() + " (" + MoveAside(current) +
                       "); using " + backup.string());
        }
        return;
    }
    const bool backupExists = Exists(backup);
    if (!currentExists && !backupExists) return;
    std::string kept;
    if (currentExists) kept = MoveAside(current);
    if (backupExists) kept += (kept.empty() ? "" : ", ") + MoveAside(backup);
    Log::Error("Could not read preferences " + current.string() + " or its backup (" + kept +
               "); starting from defaults");
}

// Renames an unreadable file out of the way so the next save cannot overwrite it, and says where it went.
std::string PreferenceStore::MoveAside(const fs::path& unreadable) const {
    const std::string stem =
        unreadable.filename().string() + ".unreadable-" + std::to_string(std::time(nullptr));
    fs::path aside = folder / stem;
    for (int attempt = 2; Exists(aside); ++attempt)
        aside = folder / (stem + "-" + std::to_string(attempt));
    std::error_code error;
    fs::rename(unreadable, aside, error);
    if (error) return unreadable.filename().string() + " could not be moved aside: " + error.message();
    return unreadable.filename().string() + " kept as " + aside.filename().string();
}

}  // namespace engine
