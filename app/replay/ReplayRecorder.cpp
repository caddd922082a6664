#include "app/replay/ReplayRecorder.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/platform/Log.h"

namespace app {
namespace {

/// How much is written between looks at the free space: a few seconds of play.
constexpr std::uintmax_t CHECK_EVERY_BYTES = 4096;

/// A name that sorts by the real time the run started: "20261224-021500-00.replay".
std::filesystem::path FreshName(const std::filesystem::path& folder) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    // Runs started in the same second get -00, then -01. An error makes exists() false too, which
    // ends the loop and leaves fopen to fail.
    for (int n = 0;; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%02d%s", stamp, n, ReplayRecorder::EXTENSION);
        std::filesystem::path path = folder / name;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return path;
    }
}

}  // namespace

std::uintmax_t FreeBytesOnDisk(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(folder, ec);
    return ec ? 0 : space.available;
}

std::unique_ptr<ReplayRecorder> ReplayRecorder::Start(const std::filesystem::path& folder,
                                                      const ReplayHeader& header, std::string& error,
                                                      RecordingLimits limits) {
    std::error_code ec;
    // The recorder deletes old runs in its folder: a link could send that anywhere.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, ec))) {
        error = "cannot write a replay in " + folder.string() + ": the folder is a link";
        return nullptr;
    }
    std::filesystem::create_directories(folder, ec);
    if (limits.freeBytes(folder) < limits.reserveBytes) {
        error = "cannot write a replay in " + folder.string() + ": too little free space";
        return nullptr;
    }
    std::filesystem::path path = FreshName(folder);
    std::FILE* out = std::fopen(path.c_str(), "wx");
    if (!out) {
        error = "cannot write a replay in " + folder.string();
        return nullptr;
    }
    std::unique_ptr<ReplayRecorder> recorder(new ReplayRecorder(path, out, limits));
    if (!recorder->Put(FormatHeader(header)) || std::fflush(out) != 0) {
        error = "cannot write a replay in " + folder.string();
        return nullptr;
    }
    KeepNewest(folder, path);
    return recorder;
}

// Without End the file gets no closing line, and PlayReplay then reports that it stops before its
// run ended.
ReplayRecorder::~ReplayRecorder() {
    if (out_) std::fclose(out_);
}

void ReplayRecorder::Write(const ReplayEvent& event) {
    if (!Put(FormatEvent(event))) return;
    // Each frame reaches the system at once: a crash in the next one loses nothing before it.
    if (event.kind == ReplayEvent::Kind::Frame && std::fflush(out_) != 0) Stop("cannot write it");
}

void ReplayRecorder::End(const ReplayEnd& end) {
    if (!Put(FormatEnd(end))) return;
    if (std::fclose(out_) != 0) engine::Log::Error("Replay " + path_.string() + ": cannot write its end");
    out_ = nullptr;
}

bool ReplayRecorder::Put(const std::string& text) {
    if (!out_) return false;
    if (written_ + text.size() > limits_.maxBytes) {
        Stop("it reached " + std::to_string(limits_.maxBytes) + " bytes");
        return false;
    }
    if (unchecked_ + text.size() > CHECK_EVERY_BYTES) {
        unchecked_ = 0;
        if (limits_.freeBytes(path_.parent_path()) < limits_.reserveBytes + CHECK_EVERY_BYTES) {
            Stop("the disk is nearly full, and the player's record comes first");
            return false;
        }
    }
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) {
        Stop("cannot write it");
        return false;
    }
    written_ += text.size();
    unchecked_ += text.size();
    return true;
}

// The file keeps what reached it: its last whole frame still plays.
void ReplayRecorder::Stop(const std::string& why) {
    std::fclose(out_);
    out_ = nullptr;
    engine::Log::Error("Stopped recording the replay " + path_.string() + ": " + why);
}

void ReplayRecorder::KeepNewest(const std::filesystem::path& folder, const std::filesystem::path& current) {
    std::vector<std::filesystem::path> older;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (path.extension() == EXTENSION && path != current) older.push_back(path);
    }
    std::sort(older.begin(), older.end());
    // The current run always stays, even if the system clock went back since the others.
    const size_t keep = KEPT_RUNS - 1;
    // Here keep is 2, so of four older files the first two by name go. Adding to i avoids the
    // unsigned wrap of size() - keep when there are fewer.
    for (size_t i = 0; i + keep < older.size(); ++i) std::filesystem::remove(older[i], ec);
}

}  // namespace app
