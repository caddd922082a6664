#include "engine/serial/JsonNumber.h"
#include "engine/serial/CharConv.h"

#include <cmath>

namespace engine {

double FloatForJson(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    const auto written = engine::charconv::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    engine::charconv::from_chars(text, written.ptr, shortest);
    // Going through a double rounds twice; for a rare few floats (7.038531e-26 among them)
    // the short form then lands on a neighbour, and only the exact value is safe.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace engine
