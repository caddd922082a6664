// Skeleton files: whatever the bytes, reading ends in data or in one line naming the file.

#include "FuzzInput.h"
#include "engine/anim/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto skeleton = engine::SkeletonJson::Read(fuzz::Text(data, size), "Skeletons/fuzz", error);
    if (!skeleton && error.rfind("Skeletons/fuzz", 0) != 0)
        fuzz::Finding("an error that does not name the file: " + error);
    return 0;
}
