#pragma once

#include <string>

namespace engine {
class SkeletonGraphic;
}  // namespace engine

namespace game {

/// The large previews of an item that the store's popup and the collection's info view
/// share. The cat's preview put in cat skin `name`, from its setup pose; false when the
/// preview has no skeleton to dress.
bool PreviewCatSkin(engine::SkeletonGraphic& cat, const std::string& name);
/// The pet's preview showing pet `name`, looping its "main" animation; a pet without a
/// skeleton leaves the preview as it was.
void PreviewPetSkin(engine::SkeletonGraphic& pet, const std::string& name);

}  // namespace game
