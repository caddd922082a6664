#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

/// What a run of the game binary printed and how it ended.
struct GameRun {
    int status = -1;
    std::string output;  ///< standard output and standard error, interleaved
};

/// Runs the built game with `args` and waits for it to end.
inline GameRun RunGameBinary(const std::string& args) {
    const std::string command = std::string(TIPTOE_BINARY_DIR) + "/app/tiptoe " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace testsupport
