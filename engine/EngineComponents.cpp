/*
 * Fills the ComponentTypes registry with one string per engine component type. The pairs sit in a
 * file-local function, and the public entry point runs that function through a local static, so
 * the registrations run once however many callers ask. Nothing here takes an Engine, so the names
 * can be given before one exists.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonGraphicRenderer.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HeightScaler.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Each string is a literal of its own, not derived from the class: renaming a class leaves its
// string alone, while editing a string stops templates written with the old one from matching. A
// new component needs its own line here and its header above.
void NameEngineComponents() {
    ComponentTypes::Register<AudioSource>("AudioSource");
    ComponentTypes::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentTypes::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
    ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
    ComponentTypes::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentTypes::Register<Rigidbody2D>("Rigidbody2D");
    ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
    ComponentTypes::Register<MeshRenderer>("MeshRenderer");
    ComponentTypes::Register<SkeletonRenderer>("SkeletonRenderer");
    ComponentTypes::Register<SkeletonGraphicRenderer>("SkeletonGraphicRenderer");
    ComponentTypes::Register<ParticleSystem>("ParticleSystem");
    ComponentTypes::Register<ParticleRenderer>("ParticleRenderer");
    ComponentTypes::Register<UIParticleSystem>("UIParticleSystem");
    ComponentTypes::Register<UIParticleRenderer>("UIParticleRenderer");
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<RectMask>("RectMask");
    ComponentTypes::Register<ScrollRect>("ScrollRect");
    ComponentTypes::Register<Scrollbar>("Scrollbar");
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::Register<HeightScaler>("HeightScaler");
    ComponentTypes::Register<ScreenFill>("ScreenFill");
}

}  // namespace

// The comma operator runs the void function and then yields true for the static. C++ initialises a
// local static on the first pass and makes other threads arriving meanwhile wait. An exception
// during registration would leave it uninitialised, so the next call would start again from the
// first name.
void RegisterEngineComponents() {
    // Every program and test that reads templates asks; the names are given once.
    static const bool named = (NameEngineComponents(), true);
    (void)named;
}

}  // namespace engine
