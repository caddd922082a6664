/*
 * Parses the command line, then exits with 2 on bad options, 0 after printing help, or the run's
 * result.
 */
#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "tiptoe: %s (try --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    return app::Run(*parsed.options);
}
