#pragma once

struct SDL_Surface;

namespace engine {

/// A new RGBA surface of `source` at half its size, each pixel the average of the two by
/// two it covers (the last row or column alone when a side is odd). Colours are weighted by
/// their alpha, so see-through pixels do not darken the edges of a picture. `source` is
/// RGBA or RGB (HalfSizeReads). nullptr when the surface cannot be made. The caller frees it.
SDL_Surface* HalfSize(const SDL_Surface& source);
/// The surface is in a format HalfSize reads: RGBA or RGB bytes.
bool HalfSizeReads(const SDL_Surface& source);

}  // namespace engine
