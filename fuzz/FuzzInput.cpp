/*
 * Reports a finding on stderr, then aborts to end the run.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Finding(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
