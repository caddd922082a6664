#include "engine/EngineComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentTypes::Register<AudioSource>("AudioSource");
    ComponentTypes::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentTypes::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
    ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
    ComponentTypes::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
