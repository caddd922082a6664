#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform;
class Scene;

/// A named node of a scene: a transform, components and children. Objects are owned by
/// their parent, or by their scene at the root; a detached object (a template) belongs
/// to whoever created it and is never active, so its components sleep until it is copied.
class GameObject final : public EngineObject {
public:
    enum class TransformKind { Plain, Rect };

    /// Creates an object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);
    /// Creates an object that belongs to no scene, as templates do.
    static std::unique_ptr<GameObject> CreateDetached(std::string name,
                                                      TransformKind kind = TransformKind::Plain);

    GameObject(std::string name, TransformKind kind);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    /// The template file the object is the root of ("UI/Panels/WinPanel.json"), empty for
    /// any other object; copies keep it, so that an error can name the file to mend.
    std::string templateFile;

    Transform* transform() const { return transform_.get(); }
    /// The rect transform of a canvas element, or nullptr for a world object.
    RectTransform* rectTransform() const;

    // Activity.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    /// Active itself, every parent active, and in a loaded scene.
    bool activeInHierarchy() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return children_[index].get(); }
    /// Moves the object under `newParent` (nullptr: the root of its scene). With
    /// `worldPositionStays` the world pose is kept, otherwise the local pose.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a '/'-separated path of names, each step among direct children.
    GameObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth-first in sibling order, inactive ones too.
    GameObject* FindDeep(std::string_view childName) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// The T of the first descendant named `childName` (the one FindDeep finds), or nullptr.
    template <class T>
    T* FindDeepComponent(std::string_view childName) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    size_t componentCount() const { return components_.size(); }
    /// Changes each time a component is added or removed, so a list found among the
    /// components can be kept until then.
    uint64_t componentsVersion() const { return componentsVersion_; }
    /// Changes each time any object anywhere is activated or deactivated, gains, loses or
    /// reorders children, or has a component added, removed, enabled or disabled: what was
    /// found by walking a hierarchy holds until then.
    static uint64_t StructureVersion() { return structureVersion_; }
    /// Called where such a change happens.
    static void NoteStructureChange() { ++structureVersion_; }
    Component* GetComponentAt(size_t index) const { return components_[index].get(); }
    /// Takes ownership of a component built elsewhere (the template loader's factory).
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    /// A deep copy of the hierarchy and its components, detached and sharing nothing.
    std::unique_ptr<GameObject> CloneDetached() const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend GameObject* Instantiate(const GameObject&, GameObject*);

    /// Puts a new object under `parent` or at the root of the active scene, and runs
    /// its lifecycle if it is active there.
    static GameObject* Place(std::unique_ptr<GameObject> object, GameObject* parent);
    /// Calls the enable/disable callbacks of the subtree to match its activity.
    void SyncActivity();
    void AttachChild(std::unique_ptr<GameObject> child, size_t index);
    std::unique_ptr<GameObject> DetachFromParent();
    /// Runs OnDisable and OnDestroy over the subtree; memory is freed by the owner.
    void RunDestroyCallbacks();
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  ///< set on roots only
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    uint64_t componentsVersion_ = 0;
    static inline uint64_t structureVersion_ = 0;
};

/// Deep-copies `original` under `parent` (nullptr: the root of the active scene). The
/// copy keeps the original's local pose and runs its lifecycle if it ends up active.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
template <class T>
T* Instantiate(const T& component, GameObject* parent = nullptr) {
    GameObject* copy = Instantiate(*component.gameObject(), parent);
    return copy->template GetComponent<T>();
}

/// Destroys the object and its children at the end of the frame.
void Destroy(GameObject* object);
/// Removes the component at the end of the frame.
void Destroy(Component* component);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    ComponentTypes::Ensure<T>();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(AddComponentInstance(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : children_) {
        if (T* found = child->template GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindDeepComponent(std::string_view childName) const {
    GameObject* found = FindDeep(childName);
    return found ? found->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
