#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

/// What a run of the game binary printed and how it ended.
struct GameRun {
    int status;          ///< exit status, -1 when it did not exit normally
    std::string output;  ///< standard output and standard error, interleaved
};

/// Runs the built game binary with `args` (a shell command line) and waits for it; `environment`
/// ("NAME=VALUE ...") is set for it alone.
inline GameRun RunGameBinary(const std::string& args, const std::string& environment = "") {
    std::string command = environment + " " + std::string(TIPTOE_BINARY_DIR) + "/app/tiptoe " + args + " 2>&1";
    GameRun result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace testsupport
