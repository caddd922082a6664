#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

/// A scene loading in the background. Its objects are built only when it activates,
/// which waits for `allowSceneActivation`.
struct AsyncOperation {
    float progress = 0;  ///< 0..0.9 while loading, 1 once activated
    bool isDone = false;
    bool allowSceneActivation = true;
};

/// Scenes are assembled by code: a builder registered under the scene's name creates its
/// objects. Only one scene is active at a time, beside the scene of objects that survive
/// loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    /// Frames a background load takes before it may activate.
    static constexpr int BACKGROUND_LOAD_FRAMES = 3;

    SceneManager();
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    /// Replaces the active scene at the end of this frame. Returns false (and logs) for a
    /// name nobody registered.
    bool LoadScene(std::string_view name);
    /// Starts loading in the background; the switch happens at the end of the first frame
    /// after the load in which activation is allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    Scene* activeScene() const { return active_.get(); }
    Scene& dontDestroyOnLoadScene() const { return *persistent_; }
    /// Moves the object's root into the scene that survives loads.
    void DontDestroyOnLoad(GameObject* object);

    /// The loaded scenes: the active one, then the survivors.
    template <class Fn>
    void ForEachLoadedScene(Fn&& fn) const {
        if (active_) fn(*active_);
        fn(*persistent_);
    }

    /// Advances background loads and applies a pending switch; run at the end of a frame.
    void EndOfFrame();
    /// Destroys every scene; the engine calls this as it shuts down.
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;  ///< null for a plain LoadScene
        int framesLoading = 0;
    };

    void Activate(const std::string& name);
    static void TearDown(std::unique_ptr<Scene> scene);

    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<PendingLoad> pending_;
};

/// The first component of type T on an active object of the loaded scenes, depth-first.
template <class T>
T* FindObjectOfType();

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Get().scenes().ForEachLoadedScene([&](const Scene& scene) {
        for (size_t i = 0; i < scene.rootCount() && !found; ++i) {
            found = scene.GetRoot(i)->template GetComponentInChildren<T>(false);
        }
    });
    return found;
}

}  // namespace engine
