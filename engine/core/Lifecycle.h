#pragma once

/// The lifecycle contract of components and the order of one frame. Everything here
/// runs on the main thread.
///
/// A component's callbacks:
///   Awake      once, when its object is first active in a loaded scene (at once for an
///              object that is already active when the component is added; for a copy
///              of a template, after the whole copy is built).
///   OnEnable   each time it becomes active and enabled.
///   Start      once, before its first FixedUpdate or Update.
///   FixedUpdate, Update, LateUpdate   Behaviours only, while active and enabled.
///   OnDisable  each time it stops being active and enabled; its routines end with it.
///   OnDestroy  once, at the end of the frame that destroyed it or its scene (only if
///              it was ever awake).
/// An object that is inactive, or under an inactive parent, or detached from every
/// scene (a template), gets no callbacks at all.
///
/// One frame (Engine::Frame):
///   1. the clock advances (game time by the time scale, real time capped);
///      pending Starts run
///   2. each physics step owed (0.02 s of game time each, at most a few per frame):
///      FixedUpdate, the physics step and its contact callbacks, routines waiting for
///      a physics step
///   3. input is read
///   4. Update
///   5. routines waiting for the next frame, for seconds, or for a condition
///   6. tweens and animations
///   7. LateUpdate
///   8. drawing
///   9. routines waiting for the end of the frame
///  10. destroyed objects go (OnDisable, OnDestroy), then a pending scene switch
///
/// While the app is suspended under a system screen (Engine::SetSuspended: a full-screen
/// advert), behaviours hear OnApplicationPause(true) once and a frame is only: input, the
/// Start, Update and LateUpdate of behaviours marked to update while suspended, drawing,
/// and the destroyed objects. No clock moves, no physics step, routine, tween or delayed
/// call runs, and no scene switch happens until the app is back (OnApplicationPause(false)).
///
/// A frozen game (Engine::SetFrozen: a pause screen) runs the same frames, and its
/// behaviours hear no app pause.
///
/// Objects and components created or enabled during a pass join the next one.
/// Behaviours are updated in the order they were enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
