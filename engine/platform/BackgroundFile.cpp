#include "engine/platform/BackgroundFile.h"

#include <utility>

#include "engine/platform/Threads.h"

namespace engine {

BackgroundFile::BackgroundFile(std::filesystem::path path) : file_(std::move(path)) {}

BackgroundFile::~BackgroundFile() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundFile::Write(std::string contents) {
    // A browser page built without threads writes in the caller's thread: its files live in
    // memory (copied to the page's store later), so the write holds up no frame.
    if (!HAS_THREADS) {
        std::string error = WriteIfChanged(contents);
        std::lock_guard lock(mutex_);
        if (!error.empty()) errors_.push_back(std::move(error));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(contents);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void BackgroundFile::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::vector<std::string> BackgroundFile::TakeErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

void BackgroundFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        // What was handed over is written before the thread stops.
        if (!pending_) return;
        const std::string contents = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        std::string error = WriteIfChanged(contents);
        lock.lock();
        writing_ = false;
        if (!error.empty()) errors_.push_back(std::move(error));
        changed_.notify_all();
    }
}

std::string BackgroundFile::WriteIfChanged(const std::string& contents) {
    return file_.Holds(contents) ? std::string() : file_.Write(contents).error;
}

}  // namespace engine
