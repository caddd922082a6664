#pragma once

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Behaviour;
class GameObject;
class Component;
class SceneManager;
class Input;
class Random;
class Clock;
class Resources;
class PreferenceStore;
class TemplateLibrary;
class TweenManager;
class Vibrator;
struct Services;

/// A subsystem that takes part in the frame at fixed points (physics, drawing, input).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Before any update of the frame: read input.
    virtual void BeginFrame() {}
    /// After FixedUpdate, once per physics step: step the world, dispatch contacts.
    virtual void FixedStep() {}
    /// After Update and the routines: tweens and animation.
    virtual void AfterUpdate() {}
    /// After LateUpdate: draw.
    virtual void Render() {}
};

/// One running game: its frame clock, scenes, behaviours and routines. Game code reaches
/// the current one through Get(); tests make their own, one at a time.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine running now. Only valid while one exists.
    static Engine& Get();
    static bool Exists();

    FrameTimer& timer() { return timer_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    /// The primary pointer, fed by SDL events and scripts; advanced at the input phase.
    Input& input() { return *input_; }
    /// The one random source of the game, seeded by --seed.
    Random& random() { return *random_; }
    /// The wall clock (local time and Unix seconds); manual under --clock.
    Clock& clock() { return *clock_; }
    /// The device's vibrator.
    Vibrator& vibrator() { return *vibrator_; }
    /// The content folder.
    Resources& resources() { return *resources_; }
    /// The engine's tweens and delayed calls, stepped after Update and the routines.
    TweenManager& tweens() { return *tweens_; }
    /// Object templates from the content folder, kept for the engine's life.
    TemplateLibrary& templates() { return *templates_; }
    /// The phone services: the app puts in its stand-ins, tests their own; each may be empty.
    Services& services() { return *services_; }
    /// The preference store, or nullptr until the app gives one (tests may give none).
    PreferenceStore* preferences() { return preferences_; }
    /// Not owned; must outlive its use.
    void SetPreferences(PreferenceStore* store) { preferences_ = store; }

    /// Runs one frame that took `realSeconds` of wall time. The order is in Lifecycle.h.
    void Frame(double realSeconds);

    /// Tells every active behaviour that the app went to the background or came back;
    /// the first frame after coming back counts as one ordinary frame.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    /// A system screen (a full-screen advert) covers the app, as a phone covers it with
    /// another activity: behaviours hear a pause, no game or real time passes, and frames
    /// only read input, update the behaviours that run while suspended, and draw.
    void SetSuspended(bool suspended);
    bool suspended() const { return suspended_; }
    /// The game stands still under a screen of its own (a pause): frames run as while
    /// suspended, but nothing hears of an app pause, for the app is still in front.
    void SetFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }
    /// Tells every active behaviour that the app is quitting. Called once by the app.
    void NotifyQuit();

    /// Asks the main loop to stop after this frame, as when the player closes the app.
    void RequestQuit() { quitRequested_ = true; }
    /// Stops the app after this frame with a failure status (broken content: the game
    /// cannot go on, but it ends in order, never with a crash).
    void RequestQuit(int exitStatus) {
        quitRequested_ = true;
        exitStatus_ = exitStatus;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitStatus() const { return exitStatus_; }

    /// Systems are not owned; they must outlive their registration.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Deferred destruction, applied at the end of the frame.
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);

    // Behaviour bookkeeping (called by Behaviour).
    void AddBehaviour(Behaviour* behaviour);
    void RemoveBehaviour(Behaviour* behaviour);
    size_t behaviourCount() const { return behaviourCount_; }

private:
    void RunPendingStarts();
    void SuspendedFrame(double realSeconds);
    template <class Fn>
    void ForEachBehaviour(Fn&& fn);
    void CompactBehaviours();
    void ApplyDestroys();

    FrameTimer timer_;
    RoutineScheduler routines_{timer_};
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Vibrator> vibrator_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Services> services_;
    PreferenceStore* preferences_ = nullptr;
    std::vector<EngineSystem*> systems_;
    std::vector<Behaviour*> behaviours_;  ///< null where one left mid-frame
    std::vector<Behaviour*> pendingStart_;
    size_t behaviourCount_ = 0;
    bool behavioursHaveHoles_ = false;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> destroyScratch_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
    bool paused_ = false;
    bool suspended_ = false;
    bool frozen_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
