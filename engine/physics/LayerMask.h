#pragma once

#include <cstdint>

namespace engine {

/// A set of collider layers, one bit per layer: bit n stands for layer n.
using LayerMask = uint32_t;

/// Layers run from 0 to LAYER_COUNT - 1.
inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

/// The mask of one layer; empty for a number outside 0..31, so such a layer is on no mask.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < LAYER_COUNT ? LayerMask{1} << layer : LayerMask{0};
}

}  // namespace engine
