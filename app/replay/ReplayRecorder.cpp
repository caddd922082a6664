#include "app/replay/ReplayRecorder.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace app {
namespace {

/// A name that sorts by the real time the run started: "20261224-021500-00.replay".
std::filesystem::path FreshName(const std::filesystem::path& folder) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    for (int n = 0;; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%02d%s", stamp, n, ReplayRecorder::EXTENSION);
        std::filesystem::path path = folder / name;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return path;
    }
}

}  // namespace

std::unique_ptr<ReplayRecorder> ReplayRecorder::Start(const std::filesystem::path& folder,
                                                      const ReplayHeader& header, std::string& error) {
    std::error_code ec;
    // The recorder deletes old runs in its folder: a link could send that anywhere.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, ec))) {
        error = "cannot write a replay in " + folder.string() + ": the folder is a link";
        return nullptr;
    }
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path path = FreshName(folder);
    std::FILE* out = std::fopen(path.c_str(), "wx");
    if (!out) {
        error = "cannot write a replay in " + folder.string();
        return nullptr;
    }
    std::unique_ptr<ReplayRecorder> recorder(new ReplayRecorder(path, out));
    std::string text = FormatHeader(header);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
    KeepNewest(folder, path);
    return recorder;
}

ReplayRecorder::~ReplayRecorder() {
    if (out_) std::fclose(out_);
}

void ReplayRecorder::Write(const ReplayEvent& event) {
    if (!out_) return;
    std::string line = FormatEvent(event);
    std::fwrite(line.data(), 1, line.size(), out_);
    // Each frame reaches the system at once: a crash in the next one loses nothing before it.
    if (event.kind == ReplayEvent::Kind::Frame) std::fflush(out_);
}

void ReplayRecorder::End(const ReplayEnd& end) {
    if (!out_) return;
    std::string line = FormatEnd(end);
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fclose(out_);
    out_ = nullptr;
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
    for (size_t i = 0; i + keep < older.size(); ++i) std::filesystem::remove(older[i], ec);
}

}  // namespace app
