// Placement and scan strings inside a level: whatever the bytes, what reads is finite.

#include <cmath>

#include "FuzzInput.h"
#include "game/data/LevelStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (const auto placed = game::ParsePlacement(text); placed && !std::isfinite(placed->distance))
        fuzz::Finding("a placement at a distance that is not finite");
    for (const float number : game::ParseScan(text)) {
        if (!std::isfinite(number)) fuzz::Finding("a scan number that is not finite");
    }
    return 0;
}
