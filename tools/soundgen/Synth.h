#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

constexpr int SAMPLE_RATE = 22050;  ///< Hz; the clips are mono

/// Renders a recipe to samples in -1..1, scaled so the loudest is the recipe's peak.
/// A loop is exactly `length` long and whatever sounds past its end is folded onto its
/// start, so the clip repeats without a seam. The same recipe always gives the same
/// samples.
std::vector<float> Render(const Recipe& recipe);

}  // namespace soundgen
