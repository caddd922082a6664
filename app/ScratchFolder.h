#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace app {

/// A folder of the system's temporary folder for one use (a record to play from), removed
/// again with everything in it when it goes.
class ScratchFolder {
public:
    /// "tiptoe-NAME-PID" under the temporary folder, made empty.
    explicit ScratchFolder(const std::string& name) {
        path_ = std::filesystem::temp_directory_path() / ("tiptoe-" + name + "-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace app
