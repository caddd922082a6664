#include "engine/services/DesktopUrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

/// Runs `program url` detached: the child starts a grandchild and leaves at once, so the
/// opener never becomes a zombie of the game and the game never waits for it.
void Spawn(const std::string& program, const std::string& url) {
    pid_t child = fork();
    if (child < 0) {
        Log::Error("cannot start " + program);
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
            execvp(argv[0], argv);
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(bool windowed, std::string program)
    : windowed_(windowed), program_(std::move(program)) {}

void DesktopUrlOpener::Open(std::string_view url) {
    Log::Info("open url " + std::string(url));
    if (windowed_ && !url.empty()) Spawn(program_, std::string(url));
}

}  // namespace engine
