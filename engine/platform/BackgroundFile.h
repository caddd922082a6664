#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AtomicFile.h"

namespace engine {

/// One file replaced whole (AtomicFile, synced as ever) by a thread of its own, for files whose
/// writes need not hold up a frame (a phone service's stand-in, not the player's record). Write()
/// hands the new contents over and returns at once; contents handed over while a write is under way
/// replace one another, so only the newest is written next, and contents the file already holds are
/// not written again. A crash before a write leaves the previous file whole.
class BackgroundFile {
public:
    explicit BackgroundFile(std::filesystem::path path);
    /// Waits for the newest contents to be on disk.
    ~BackgroundFile();
    BackgroundFile(const BackgroundFile&) = delete;
    BackgroundFile& operator=(const BackgroundFile&) = delete;

    void Write(std::string contents);
    /// Returns once everything handed over is written (or has failed).
    void Flush();
    /// What failed since the last call, a line each, for the owner to report on its own thread.
    std::vector<std::string> TakeErrors();

private:
    void Run();
    /// Writes `contents` unless the file holds them already; what failed, or empty.
    std::string WriteIfChanged(const std::string& contents);

    AtomicFile file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<std::string> errors_;
    std::thread thread_;  ///< started by the first write
};

}  // namespace engine
