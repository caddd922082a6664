#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A set of root objects that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    /// False while the scene is being torn down; its objects are no longer active.
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    GameObject* GetRoot(size_t index) const { return roots_[index].get(); }

private:
    friend class GameObject;
    friend class SceneManager;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = true;
};

}  // namespace engine
