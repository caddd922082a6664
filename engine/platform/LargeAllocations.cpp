#include "engine/platform/LargeAllocations.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void MapLargeAllocationsOnTheirOwn() {
#if defined(__GLIBC__)
    // A megabyte keeps the small buffers a frame allocates and frees off mmap's page faults.
    constexpr int THRESHOLD_BYTES = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, THRESHOLD_BYTES);
#endif
}

}  // namespace engine
