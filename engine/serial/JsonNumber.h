#pragma once

namespace engine {

/// The double whose shortest decimal form reads back as `value` once narrowed to a float,
/// so 0.1f is written as 0.1 rather than 0.10000000149011612. Non-finite values pass through.
double FloatForJson(float value);

}  // namespace engine
