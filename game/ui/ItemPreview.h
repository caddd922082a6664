#pragma once

#include <string>

#include "game/data/ItemData.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class UIParticleSystem;
}  // namespace engine

namespace game {

/// The large previews of an item that the store's popup and the collection's info view
/// share. The cat's preview put in cat skin `name`, from its setup pose; false when the
/// preview has no skeleton to dress.
bool PreviewCatSkin(engine::SkeletonGraphic& cat, const std::string& name);
/// The pet's preview showing pet `name`, looping its "main" animation; a pet without a
/// skeleton leaves the preview as it was.
void PreviewPetSkin(engine::SkeletonGraphic& pet, const std::string& name);
/// Puts the effect a cat skin or a pet carries under its preview (`preview`, the cat's or the
/// pet's skeleton), playing; nullptr when the item carries none. The copy goes with the
/// preview: destroy it before showing the next item.
engine::UIParticleSystem* AttachPreviewEffect(const ItemData& item, engine::GameObject& preview);

}  // namespace game
