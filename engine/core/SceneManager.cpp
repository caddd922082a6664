/*
 * Queues scene loads and carries them out in EndOfFrame, so a request does not destroy the active
 * scene under the code that made it. LoadScene and LoadSceneAsync only append to pending_;
 * EndOfFrame counts background loads forward and activates at most one load per call. Activation
 * tears down the old scene, creates an empty one and has the registered builder fill it. Roots
 * moved to the persistent scene escape that teardown.
 */
#include "engine/core/SceneManager.h"

#include "engine/platform/Log.h"

namespace engine {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("scene not found: " + std::string(name));
        return false;
    }
    // Starting the counter at its limit makes the load ready at the next EndOfFrame, unless an
    // earlier entry activates first.
    pending_.push_back({std::string(name), nullptr, BACKGROUND_LOAD_FRAMES});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("scene not found: " + std::string(name));
        return operation;  // never completes, as a load of nothing would
    }
    // From 0, three EndOfFrame calls raise progress to 0.3, 0.6 and 0.9; the fourth is the
    // earliest that can activate the scene.
    pending_.push_back({std::string(name), operation, 0});
    return operation;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A scene owns only roots, so the whole tree around the object moves with it.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    Scene* from = root->scene_;
    if (!from || from == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = root->DetachFromParent();
    root->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
}

void SceneManager::EndOfFrame() {
    // Background loads progress one step a frame; the first ready load that may
    // activate replaces the scene, and the loads behind it wait for later frames.
    for (size_t i = 0; i < pending_.size(); ++i) {
        PendingLoad& load = pending_[i];
        if (load.framesLoading < BACKGROUND_LOAD_FRAMES) {
            ++load.framesLoading;
            if (load.operation) load.operation->progress = 0.9f * load.framesLoading / BACKGROUND_LOAD_FRAMES;
            continue;
        }
        // A load held back by its flag is passed over and does not block ready loads behind it.
        if (load.operation && !load.operation->allowSceneActivation) continue;
        // Taken out of the queue before activation, because a builder or destroy callback that
        // calls LoadScene grows pending_ and would invalidate `load`.
        PendingLoad ready = std::move(load);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        Activate(ready.name);
        if (ready.operation) {
            ready.operation->progress = 1;
            ready.operation->isDone = true;
        }
        return;
    }
}

void SceneManager::Activate(const std::string& name) {
    // Moving active_ out leaves it null during the teardown, so destroy callbacks get nullptr from
    // activeScene().
    TearDown(std::move(active_));
    active_ = std::make_unique<Scene>(name);
    builders_.at(name)(*active_);
}

void SceneManager::TearDown(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // Callbacks first for the whole scene, so OnDestroy never meets freed neighbours.
    for (size_t i = 0; i < scene->roots_.size(); ++i) scene->roots_[i]->RunDestroyCallbacks();
    // Cleared before the objects are freed, so destructors that ask isLoaded() see false.
    scene->loaded_ = false;
    scene->roots_.clear();
}

void SceneManager::UnloadAll() {
    pending_.clear();
    TearDown(std::move(active_));
    TearDown(std::move(persistent_));
    active_ = std::make_unique<Scene>("Untitled");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

}  // namespace engine
