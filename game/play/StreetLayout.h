#pragma once

namespace game {

/// Where the street stands in the world. The street surface (where the cat and the level
/// objects stand) is y = 0; the cat's column is x = 0. World units throughout.
struct StreetLayout {
    /// The camera frames 18 x 10.1 units; the cat's column sits left of centre so that what
    /// comes from the right is seen early, and the street lies in the lower third.
    static constexpr float CAMERA_X = 0.8f;
    static constexpr float CAMERA_Y = 4.3f;
    static constexpr float CAMERA_Z = -10.0f;
    static constexpr float CAMERA_SIZE = 9.0f;

    /// Top edge of a road piece: its art draws the street surface 0.6 units below it.
    static constexpr float ROAD_TOP = 0.6f;
    /// Bottom edges of the house and tall-building pieces, tucked behind the road's top.
    static constexpr float HOUSES_BOTTOM = 0.5f;
    static constexpr float TALL_BUILDINGS_BOTTOM = 1.2f;
    /// Rates of the backdrop layers against the object layer (the road's rate is 1).
    static constexpr float HOUSES_RATE = 0.5f;
    static constexpr float TALL_BUILDINGS_RATE = 0.25f;
    /// How far a recycled piece overlaps the one it joins, world units (negative: overlap).
    static constexpr float HOUSES_OVERLAP = -0.1f;
    static constexpr float PIECE_OVERLAP = -0.02f;
    /// Where the moon starts, and the x span it drifts through before it comes round again.
    static constexpr float MOON_X = 3.0f;
    static constexpr float MOON_Y = 10.5f;
    static constexpr float MOON_WRAP = 15.0f;

    /// Suggested sorting orders, back to front.
    static constexpr int BACKDROP_ORDER = -100;
    static constexpr int LANDMARK_ORDER = -90;
    static constexpr int SKY_ORDER = -95;
    static constexpr int TALL_BUILDINGS_ORDER = -80;
    static constexpr int HOUSES_ORDER = -60;
    static constexpr int ROAD_ORDER = -40;
    static constexpr int FURNITURE_ORDER = -30;
    static constexpr int CAT_ORDER = 10;
};

}  // namespace game
