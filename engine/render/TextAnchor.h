#pragma once

namespace engine {

/// Where content sits inside a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0 for the left column, 1 for the centre, 2 for the right.
constexpr int AnchorColumn(TextAnchor a) {
    return static_cast<int>(a) % 3;
}

/// The anchor as fractions of the rectangle: x 0 at the left, y 0 at the bottom.
constexpr float AnchorX(TextAnchor a) {
    return AnchorColumn(a) * 0.5f;
}
constexpr float AnchorY(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
    return 1.0f - static_cast<float>(row) * 0.5f;
}

}  // namespace engine
