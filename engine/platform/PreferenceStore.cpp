/*
 * Keeps string preferences in a map and stores them as one JSON object with a checksum entry.
 * Construction loads the current file, or else the backup, or else leaves the map empty; files
 * that exist but cannot be used are renamed, not deleted. Getters and setters touch only the map,
 * so a change reaches the disk only through Save. The last save error is remembered between saves,
 * both to avoid repeating a log line and to force a real write after a failure.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/platform/DurableStorage.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Fnv1a.h"
#include "engine/platform/Log.h"
#include "engine/serial/JsonTreeParser.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <nlohmann/json.hpp>

#include <ctime>

namespace engine {

namespace fs = std::filesystem;

namespace {

using Values = PreferenceStore::Values;

// What the checksum covers: the values as one compact JSON object, keys sorted, so the layout of
// the file (indents, key order) does not matter, only what it holds. Throws on a value that is not
// UTF-8, which no file can hold as it is.
std::string CanonicalText(const Values& values) {
    return nlohmann::json(values).dump();
}

// FormatText and ParseText both use this, so a change to the canonical text or the hash makes
// files already stored with a checksum fail to load.
std::string ChecksumOf(const Values& values) {
    Fnv1a hash;
    hash.Add(CanonicalText(values));
    return hash.Hex();
}

// An outcome has three forms: values, nothing at the path (missing), or a file that is there but
// cannot be used. Load moves aside only the last kind.
struct StoreFile {
    std::optional<Values> values;
    std::string error;  ///< "<path>: why", when there are no values
    bool missing = false;
};

StoreFile ReadStoreFile(const fs::path& path) {
    FileText file = ReadRegularFile(path, PreferenceStore::MAX_FILE_BYTES, Links::Refuse);
    if (!file.text) return {std::nullopt, file.error, file.missing};
    std::string why;
    std::optional<Values> values = PreferenceStore::ParseText(*file.text, &why);
    if (!values) return {std::nullopt, path.string() + ": " + why, false};
    return {std::move(values), "", false};
}

// Looks at the name itself without following a link, so a dangling link counts as taken and
// MoveAside does not rename over it.
bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

// Accepts the whole text or nothing: one value that is not a string rejects it all. `error` may be
// null and is set only on failure.
std::optional<Values> PreferenceStore::ParseText(std::string_view text, std::string* error) {
    const auto fail = [error](const char* why) -> std::optional<Values> {
        if (error) *error = why;
        return std::nullopt;
    };
    nlohmann::json json;
    if (!ParseJsonTree(text, json)) return fail("not JSON");
    if (!json.is_object()) return fail("not a JSON object");
    Values values;
    std::optional<std::string> checksum;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return fail("holds a value that is not a string");
        if (key == CHECKSUM_KEY) {
            checksum = value.get<std::string>();
        } else {
            values.emplace(key, value.get<std::string>());
        }
    }
    // The checksum entry was kept out of `values`, because FormatText hashes the values before
    // adding it. A text without that entry is accepted unchecked.
    if (checksum && *checksum != ChecksumOf(values)) return fail("checksum does not match");
    return values;
}

std::string PreferenceStore::FormatText(const Values& values) {
    nlohmann::json json(values);
    json[std::string(CHECKSUM_KEY)] = ChecksumOf(values);
    return json.dump(2);
}

PreferenceStore::PreferenceStore(fs::path folder)
    : folder(std::move(folder)), file(this->folder / FILE_NAME) {
    // `file` is built from this->folder because the parameter of the same name has been moved
    // from. Loading needs both paths, so it comes last.
    Load();
}

// Tries a real write through the same AtomicFile class that Save uses, under a name of its own,
// then removes the file. A failed removal is ignored; only the write decides the answer.
std::string PreferenceStore::CheckSavesIn(const fs::path& folder) {
    const AtomicFile probe(folder / "prefs.write-check");
    const WriteResult result = probe.Write("a save can be made here\n", SaveFault::None, false);
    std::error_code ignored;
    fs::remove(probe.Path(), ignored);
    return result.error;
}

std::optional<fs::path> PreferenceStore::DefaultFolder() {
    char* prefPath = SDL_GetPrefPath("tiptoe", "Tiptoe");
    if (prefPath == nullptr) return std::nullopt;
    fs::path path(prefPath);
    // SDL allocated this string, so it is released with SDL_free once the path holds a copy.
    SDL_free(prefPath);
    return path;
}

// Returns a copy, so the result stays valid when the key is later changed or deleted.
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
        // emplace would leave an existing value as it is, so a key already present is assigned in
        // place.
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

// Reads the backup from disk on every call and leaves the values in memory alone. An unusable
// backup and a key it lacks both give nullopt.
std::optional<std::string> PreferenceStore::GetBackupString(std::string_view key) const {
    const StoreFile backup = ReadStoreFile(file.BackupPath());
    if (!backup.values) return std::nullopt;
    const auto found = backup.values->find(key);
    if (found == backup.values->end()) return std::nullopt;
    return found->second;
}

bool PreferenceStore::Save() {
    std::string text;
    try {
        // Formatting throws on text that is not UTF-8. Catching it here turns that into a failed
        // save before any file is touched.
        text = FormatText(values);
    } catch (const nlohmann::json::exception& error) {
        return SaveFailed(error.what());
    }
    // Values that are on disk as they stand need no write; after a failed save nothing is taken
    // for granted. A backup to keep stays kept for the next save that writes.
    if (lastSaveError.empty() && file.Holds(text)) return true;
    const WriteResult result = file.Write(text, saveFault, !keepBackup);
    // Trouble with the backup alone does not fail the save; the note is added to whichever line
    // gets logged.
    const std::string backupNote =
        result.backupError.empty() ? "" : " (and could not keep the backup: " + result.backupError + ")";
    if (!result.Ok()) return SaveFailed(result.error + backupNote);
    // Clearing this lets the same failure be logged again if it returns later, and lets the next
    // save skip an unchanged file.
    lastSaveError.clear();
    keepBackup = false;
    SyncDurableStorage(file.Path());
    if (!backupNote.empty()) Log::Error("Saved preferences to " + file.Path().string() + backupNote);
    return true;
}

void PreferenceStore::Load() {
    const fs::path current = file.Path();
    const fs::path backup = file.BackupPath();
    StoreFile read = ReadStoreFile(current);
    if (read.values) {
        values = std::move(*read.values);
        return;
    }
    StoreFile fallback = ReadStoreFile(backup);
    if (fallback.values) {
        values = std::move(*fallback.values);
        // A current file that is merely missing is replaced by the backup without a log line; one
        // that is there but unusable is moved aside and reported.
        if (!read.missing) {
            Log::Error("Could not read preferences " + read.error + " (" + MoveAside(current) + "); using " +
                       backup.string());
        }
        return;
    }
    // Neither file exists, as on a first start: the values stay empty and nothing is logged.
    if (read.missing && fallback.missing) return;
    std::string kept;
    if (!read.missing) kept = MoveAside(current);
    // The separator is added only when the current file was moved aside too, so one note stands
    // alone and two are joined by a comma.
    if (!fallback.missing) kept += (kept.empty() ? "" : ", ") + MoveAside(backup);
    const std::string why = read.missing ? current.string() + ": missing" : read.error;
    const std::string backupWhy = fallback.missing ? "no backup" : "backup " + fallback.error;
    Log::Error("Could not read preferences " + why + "; " + backupWhy + " (" + kept +
               "); starting from defaults");
}

// A folder that stays unwritable fails every save the same way: one line says it.
bool PreferenceStore::SaveFailed(const std::string& why) {
    const std::string line = "Could not save preferences to " + file.Path().string() + ": " + why;
    if (line != lastSaveError) Log::Error(line);
    // A stored line also makes the next Save write even if the file seems to hold the same text.
    lastSaveError = line;
    return false;
}

// Renames an unreadable file out of the way so the next save cannot overwrite it, and says where it went.
std::string PreferenceStore::MoveAside(const fs::path& unreadable) const {
    // The time counts whole seconds, so names can collide. If the stem is taken, the loop tries it
    // with "-2", then "-3", until one is free.
    const std::string stem =
        unreadable.filename().string() + ".unreadable-" + std::to_string(std::time(nullptr));
    fs::path aside = folder / stem;
    for (int attempt = 2; Exists(aside); ++attempt)
        aside = folder / (stem + "-" + std::to_string(attempt));
    std::error_code error;
    fs::rename(unreadable, aside, error);
    // A failed rename leaves the file where it was. The reason goes into the returned note, and
    // loading carries on.
    if (error) return unreadable.filename().string() + " could not be moved aside: " + error.message();
    return unreadable.filename().string() + " kept as " + aside.filename().string();
}

}  // namespace engine
