// Run by the build once the content folder is made, so the game never hashes its content
// at start-up.
#include <cstdio>

#include "app/replay/ContentHash.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_content_manifest FOLDER\n");
        return 2;
    }
    const std::string error = app::WriteContentManifest(argv[1]);
    if (error.empty()) return 0;
    std::fprintf(stderr, "write_content_manifest: %s\n", error.c_str());
    return 1;
}
