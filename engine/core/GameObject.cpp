/*
 * Builds, moves, copies and takes apart the object tree. An object is owned by its parent's child
 * list or, at the root, by its scene's root list; a change of parent detaches it, which yields the
 * owning pointer, and attaches it elsewhere. scene_ is set on roots only, so an object with
 * neither parent nor scene is detached and counts as inactive. Changes of activity or parent end
 * in SyncActivity, which runs the callbacks that have become due.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::unique_ptr<Transform> MakeTransform(GameObject* owner, GameObject::TransformKind kind) {
    if (kind == GameObject::TransformKind::Rect) return std::make_unique<RectTransform>(owner);
    return std::make_unique<Transform>(owner);
}

}  // namespace

GameObject::GameObject(std::string name_, TransformKind kind)
    : name(std::move(name_)), transform_(MakeTransform(this, kind)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent, TransformKind kind) {
    return Place(std::make_unique<GameObject>(std::move(name), kind), parent);
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    if (parent) {
        parent->AttachChild(std::move(object), parent->childCount());
    } else {
        Scene* scene = Engine::Get().scenes().activeScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    // Activity depends on the parents and the scene above, so callbacks wait until the object is
    // in place.
    raw->SyncActivity();
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, TransformKind kind) {
    return std::make_unique<GameObject>(std::move(name), kind);
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_.get()); }

// Climbs to the root and stops at the first inactive object. The root must also have a loaded
// scene, which makes a detached template inactive even though its activeSelf_ is true.
bool GameObject::activeInHierarchy() const {
    const GameObject* o = this;
    for (; o->parent_; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return o->activeSelf_ && o->scene_ && o->scene_->isLoaded();
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Raised before the callbacks, so one that searches the tree does not reuse a result found
    // under the old activity.
    NoteStructureChange();
    SyncActivity();
}

void GameObject::SyncActivity() {
    // Callbacks may add or remove components and children; walk by index and re-read.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->SyncEnabled();
    for (size_t i = 0; i < children_.size(); ++i) {
        // A child that is inactive itself stays inactive whatever its parent does.
        if (children_[i]->activeSelf_) children_[i]->SyncActivity();
    }
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    NoteStructureChange();
    // Comes last, so a callback finds the component already owned, listed and counted in the
    // versions.
    raw->SyncEnabled();
    return raw;
}

// Needs a parent or a scene: on a detached object scene_ is null, so callers test for that first.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Only links the child in; running its callbacks is left to the caller. An index past the end
// appends: 9 among 3 children becomes 3.
void GameObject::AttachChild(std::unique_ptr<GameObject> child, size_t index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    NoteStructureChange();
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent_ && !scene_) return nullptr;
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& o) { return o.get() == this; });
    // Ownership is moved out before the erase, which would otherwise free this very object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    NoteStructureChange();
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // With a null newParent both a root and a detached object match parent_; scene_ tells them
    // apart, so the detached one goes on to the error below.
    if (newParent == parent_ && (newParent || scene_)) return;
    // The climb begins at newParent itself, so parenting an object to itself is refused too. A
    // cycle would leave the subtree owning itself.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("cannot parent " + name + " under its own descendant");
            return;
        }
    }
    // The scene and the world pose are read before detaching, which cuts the links to the old
    // ancestors they come from.
    Scene* home = scene();
    if (!home && !newParent) {
        Log::Error("cannot move the detached object " + name + " to a scene root");
        return;
    }
    Vec3 worldPosition = transform_->position();
    float worldRotation = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();

    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) {
        Log::Error("cannot re-parent the detached object " + name);
        return;
    }
    if (newParent) {
        newParent->AttachChild(std::move(self), newParent->childCount());
    } else {
        scene_ = home;
        home->roots_.push_back(std::move(self));
        NoteStructureChange();
    }
    if (worldPositionStays) {
        transform_->SetPosition(worldPosition);
        transform_->SetRotation(worldRotation);
        Vec3 parentScale = newParent ? newParent->transform()->lossyScale() : Vec3{1, 1, 1};
        // Per axis, the local scale is the world scale divided by the parent's: 6 under a parent
        // of 2 gives 3. Under a parent scale of 0 the world value is used as it is.
        auto ratio = [](float w, float p) { return p != 0 ? w / p : w; };
        transform_->SetLocalScale({ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                                   ratio(worldScale.z, parentScale.z)});
    }
    SyncActivity();
}

size_t GameObject::GetSiblingIndex() const {
    if (!parent_ && !scene_) return 0;
    auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

// The index is the final position, as the object is taken out before it is put back: in A B C D,
// moving A to 2 gives B C A D. The list holds at least this object, so size() - 1 cannot wrap.
void GameObject::SetSiblingIndex(size_t index) {
    if (!parent_ && !scene_) return;
    auto& list = SiblingList();
    size_t from = GetSiblingIndex();
    index = std::min(index, list.size() - 1);
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    NoteStructureChange();
}

void GameObject::SetAsLastSibling() {
    if (parent_ || scene_) SetSiblingIndex(SiblingList().size() - 1);
}

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives the object itself. Among children of the same name the first is taken
// without backtracking, so "A/B" fails when only a second A has a B.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (auto& child : current->children_) {
            if (child->name == step) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (auto& child : children_) {
        if (child->name == childName) return child.get();
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a second child of that name.
        if (GameObject* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::CloneDetached() const {
    auto copy = std::make_unique<GameObject>(name, rectTransform() ? TransformKind::Rect : TransformKind::Plain);
    copy->transform_->CopyPoseFrom(*transform_);
    copy->activeSelf_ = activeSelf_;
    copy->templateFile = templateFile;
    for (auto& component : components_) {
        if (component->destroyPending_) continue;
        std::unique_ptr<Component> clone = ComponentTypes::Clone(*component);
        // Happens for a type that was never recorded or cannot be copy-constructed; the copy goes
        // on without that component.
        if (!clone) {
            Log::Error("cannot copy a component of " + name);
            continue;
        }
        // Linked by hand instead of through AddComponentInstance, so no callback runs on a
        // half-built copy; Place runs them once the tree is complete.
        clone->gameObject_ = copy.get();
        copy->components_.push_back(std::move(clone));
        ++copy->componentsVersion_;
    }
    for (auto& child : children_) {
        if (child->destroyPending_) continue;
        copy->AttachChild(child->CloneDetached(), copy->children_.size());
    }
    return copy;
}

void GameObject::RunDestroyCallbacks() {
    // Marked first, so a Destroy on this object from one of the callbacks is not queued again. Its
    // own components hear before its children do.
    destroyPending_ = true;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyCallbacks();
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return GameObject::Place(original.CloneDetached(), parent);
}

void Destroy(GameObject* object) {
    // Does nothing for null or once no engine exists, so teardown code may still call it then.
    if (object && Engine::Exists()) Engine::Get().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component && Engine::Exists()) Engine::Get().QueueDestroy(component);
}

}  // namespace engine
