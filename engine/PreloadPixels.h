#pragma once

namespace engine {

class GameObject;
struct Sprite;

/// Gets ready now (Renderer::Prepare: decoded, or uploaded) the pixels of every sprite
/// `root` and its descendants can show, active or not (sprite renderers, and every
/// attachment of every skin of their skeletons), so the first frame that draws one of its
/// copies does not stop to read images. Does nothing while the current render system draws
/// no pixels: then none are ever decoded.
void PreloadPixels(const GameObject& root);
/// The same for one sprite.
void PreloadPixels(const Sprite& sprite);

}  // namespace engine
