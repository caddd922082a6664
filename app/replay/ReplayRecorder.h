#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/replay/ReplayFile.h"

namespace app {

/// The free bytes on the disk of `folder` for this user; 0 when that cannot be told.
std::uintmax_t FreeBytesOnDisk(const std::filesystem::path& folder);

/// Where ReplayRecorder stops recording.
struct RecordingLimits {
    /// Below what the replay player reads (256 MB), with room to spare: about a day of play.
    std::uintmax_t maxBytes = 192u << 20;
    /// Free space left to the player's record and its backup, many times what they take.
    std::uintmax_t reserveBytes = 8u << 20;
    /// The free bytes on the disk of a folder (none when that cannot be told); tests put in their own.
    std::function<std::uintmax_t(const std::filesystem::path&)> freeBytes = FreeBytesOnDisk;
};

/// Writes a run's replay file as the run goes: the header at once, each event as it
/// happens, and the file flushed after every frame, so a run that crashes leaves its
/// input up to its last frame. Keeps the newest KEPT_RUNS files of the folder.
///
/// The player's record shares the folder, and its saves come first: recording stops, with one
/// error line, when a write fails, when the disk's free space falls below `reserveBytes`, or when
/// the file would grow past `maxBytes`. The file then ends at its last whole frame, as after a
/// crash, and plays that far.
class ReplayRecorder {
public:
    static constexpr int KEPT_RUNS = 3;
    static constexpr const char* EXTENSION = ".replay";

    /// Starts a new file in `folder` (made if needed); nullptr, with `error` set, when it cannot
    /// (the folder is a link, or has too little free space).
    static std::unique_ptr<ReplayRecorder> Start(const std::filesystem::path& folder,
                                                 const ReplayHeader& header, std::string& error,
                                                 RecordingLimits limits = {});
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    const std::filesystem::path& file() const { return path_; }

    /// Something that happened before frame `event.frame` runs, or (a Frame event) that it ran.
    void Write(const ReplayEvent& event);
    /// The run's last line. Nothing is written after it.
    void End(const ReplayEnd& end);

    /// False once recording has stopped (see above); nothing more is written then.
    bool Recording() const { return out_ != nullptr; }

private:
    ReplayRecorder(std::filesystem::path path, std::FILE* out, RecordingLimits limits)
        : path_(std::move(path)), out_(out), limits_(limits) {}
    static void KeepNewest(const std::filesystem::path& folder, const std::filesystem::path& current);
    /// Writes `text` unless a limit says stop; false when recording has stopped.
    bool Put(const std::string& text);
    void Stop(const std::string& why);

    std::filesystem::path path_;
    std::FILE* out_;
    RecordingLimits limits_;
    std::uintmax_t written_ = 0;
    /// Written since the free space was last looked at.
    std::uintmax_t unchecked_ = 0;
};

}  // namespace app
