/*
 * Makes a temporary folder that lasts as long as its object. The constructor first clears folders
 * whose creating process has ended, then makes its own. The process id in the folder name links
 * both steps, so the pattern built there and the parser must change together.
 */
#include "app/ScratchFolder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

namespace app {
namespace fs = std::filesystem;

namespace {

/// The process id in "<prefix><pid>-XXXXXX", or 0 when `name` is not such a folder's name.
pid_t OwnerOf(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return 0;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    const std::string_view rest = name.substr(static_cast<size_t>(end - name.data()));
    // For "4211-a1B2c3" after the prefix, pid is 4211 and rest is "-a1B2c3": the dash plus
    // mkdtemp's six characters.
    if (ec != std::errc{} || pid <= 0 || rest.size() != 7 || rest[0] != '-') return 0;
    return pid;
}

/// Removes the folders `prefix` names that belong to this user and to no running process.
void RemoveLeftovers(const fs::path& temp, std::string_view prefix) {
    std::error_code ec;
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = OwnerOf(it->path().filename().native(), prefix);
        if (owner == 0 || owner == ::getpid()) continue;
        // Signal 0 only probes. EPERM means the process exists under another user, so ESRCH alone
        // proves it gone.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        // lstat does not follow links, so a symbolic link fails the directory test.
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& name) {
    const fs::path temp = fs::temp_directory_path();
    const std::string prefix = "tiptoe-" + name + "-";
    RemoveLeftovers(temp, prefix);
    std::string pattern = (temp / (prefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw fs::filesystem_error("cannot make a scratch folder", fs::path(pattern),
                                   std::error_code(errno, std::generic_category()));
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace app
