/*
 * Finds the textures that a game object tree or a single sprite can draw and passes them to the
 * current renderer's Prepare. Sprite renderers give a sprite name directly, while skeletons go
 * through the animation system's data cache to reach the attachments of their skins. Both kinds of
 * name end in Decode, which looks them up in the render system's sprites.
 */
#include "engine/PreloadPixels.h"

#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

bool DrawsPixels(const RenderSystem* render) {
    return render && render->renderer() && render->renderer()->DrawsPixels();
}

// Dereferences the renderer unchecked, so callers must have passed DrawsPixels first. A name that
// is empty or finds no textured sprite is skipped.
void Decode(RenderSystem& render, std::string_view spriteName) {
    if (spriteName.empty()) return;
    if (std::shared_ptr<const Sprite> sprite = render.sprites().Get(spriteName); sprite && sprite->texture)
        render.renderer()->Prepare(*sprite->texture);
}

}  // namespace

void PreloadPixels(const GameObject& root) {
    RenderSystem* render = RenderSystem::Current();
    if (!DrawsPixels(render)) return;
    std::vector<SpriteRenderer*> sprites;
    root.GetComponentsInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) Decode(*render, sprite->spriteName());

    std::vector<SkeletonComponent*> skeletons;
    root.GetComponentsInChildren(skeletons, true);
    AnimationSystem* animation = AnimationSystem::Current();
    for (SkeletonComponent* skeleton : skeletons) {
        // Without an animation system there is no cache to ask, so skeletons are skipped while the
        // sprites above are still prepared.
        if (!animation || skeleton->skeletonDataAsset.empty()) continue;
        std::shared_ptr<const SkeletonData> data =
            animation->skeletonData().Get(skeleton->skeletonDataAsset, Engine::Get().resources());
        if (!data) continue;
        // Goes through the data's skins rather than the one worn, so a later change of skin is
        // covered too. A sprite shared by two skins reaches Prepare twice.
        for (const std::shared_ptr<const Skin>& skin : data->skins) {
            skin->ForEachAttachment([&](const SpriteAttachment& attachment) { Decode(*render, attachment.sprite); });
        }
    }
}

void PreloadPixels(const Sprite& sprite) {
    RenderSystem* render = RenderSystem::Current();
    if (DrawsPixels(render) && sprite.texture) render->renderer()->Prepare(*sprite.texture);
}

}  // namespace engine
