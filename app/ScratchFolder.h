#pragma once

#include <filesystem>
#include <string>

namespace app {

/// A folder of the system's temporary folder for one use (a record to play from), removed
/// again with everything in it when it goes.
class ScratchFolder {
public:
    /// A new folder "tiptoe-NAME-PID-XXXXXX" under the temporary folder, made by mkdtemp: a name no
    /// one can guess ahead or plant a link at. Folders of this NAME that a process no longer
    /// running left behind (it crashed) are removed first. Throws std::filesystem::filesystem_error
    /// when no folder can be made.
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace app
