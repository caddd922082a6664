#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/replay/ReplayFile.h"

namespace app {

/// Writes a run's replay file as the run goes: the header at once, each event as it
/// happens, and the file flushed after every frame, so a run that crashes leaves its
/// input up to its last frame. Keeps the newest KEPT_RUNS files of the folder.
class ReplayRecorder {
public:
    static constexpr int KEPT_RUNS = 3;
    static constexpr const char* EXTENSION = ".replay";

    /// Starts a new file in `folder` (made if needed); nullptr, with `error` set, when it cannot.
    static std::unique_ptr<ReplayRecorder> Start(const std::filesystem::path& folder, const ReplayHeader& header,
                                                 std::string& error);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    const std::filesystem::path& file() const { return path_; }

    /// Something that happened before frame `event.frame` runs, or (a Frame event) that it ran.
    void Write(const ReplayEvent& event);
    /// The run's last line. Nothing is written after it.
    void End(const ReplayEnd& end);

private:
    ReplayRecorder(std::filesystem::path path, std::FILE* out) : path_(std::move(path)), out_(out) {}
    static void KeepNewest(const std::filesystem::path& folder, const std::filesystem::path& current);

    std::filesystem::path path_;
    std::FILE* out_;
};

}  // namespace app
