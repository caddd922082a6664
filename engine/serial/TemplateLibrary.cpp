/*
 * Turns the JSON text of object templates into detached object trees and keeps each finished tree
 * for later loads of the same path. Text is first read into plain entry structs; a builder then
 * walks them depth first, creating objects and filling their components. An entry that names
 * another template sends the builder back into Load, whose finished tree it copies into place. The
 * outermost Load parses the files ahead on several threads, while building and changes to the
 * shared maps stay on the calling thread. Errors travel up as text that gains its location on the
 * way, and a template that fails to build is not kept.
 */
#include "engine/serial/TemplateLibrary.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Printable.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Threads.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// The fields stay an unread JSON tree here because their layout depends on `type`; Build reads
// them once it has made a component of that type.
struct ComponentNode {
    std::string type;
    bool enabled = true;
    JsonValue fields;

    void VisitFields(FieldVisitor& v) {
        v.Field("type", type);
        v.Field("enabled", enabled);
        v.Field("fields", fields);
    }
};

/// The rectangle of a canvas element; present only on objects that have one.
struct RectNode {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    void VisitFields(FieldVisitor& v) {
        v.Field("anchorMin", anchorMin);
        v.Field("anchorMax", anchorMax);
        v.Field("pivot", pivot);
        v.Field("anchoredPosition", anchoredPosition);
        v.Field("sizeDelta", sizeDelta);
    }
};

// One object as written in the file. The initial values double as the meaning of an omitted field
// and as the baseline NamesOnlyItsTemplate compares against, so changing one changes both.
struct ObjectNode {
    /// Another template placed here whole; an entry that names one says nothing else.
    std::string templatePath;
    std::string name = "GameObject";
    bool active = true;
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    JsonValue rect;  ///< null for world objects
    std::vector<ComponentNode> components;
    std::vector<ObjectNode> children;

    void VisitFields(FieldVisitor& v) {
        v.Field("template", templatePath);
        v.Field("name", name);
        v.Field("active", active);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
        v.Field("rect", rect);
        v.Field("components", components);
        v.Field("children", children);
    }
};

// Used for the file, the rectangles and the component fields alike, so a mistake at any level
// fails the whole template instead of being skipped.
const JsonReadOptions STRICT{.strict = true, .refuseNull = true};

/// What one file may build: far past any template of the game (a handful of components, a few dozen
/// children, about fifty objects), and far short of what stalls the physics or the frame.
constexpr size_t MAX_COMPONENTS = 64;
constexpr size_t MAX_CHILDREN = 1000;
constexpr size_t MAX_OBJECTS = 10000;

/// True when the entry sets nothing beside the template it names.
bool NamesOnlyItsTemplate(const ObjectNode& node) {
    // Compares values, not which keys were written: an entry with `"active": true` beside its
    // template still passes, since that equals the default, while `"active": false` does not.
    const ObjectNode plain;
    return node.name == plain.name && node.active == plain.active && node.position == plain.position &&
           node.rotation == plain.rotation && node.scale == plain.scale && node.rect.IsNull() &&
           node.components.empty() && node.children.empty();
}

/// Builds parsed entries into objects; `library` (nullptr when parsing text alone) loads
/// the templates that entries name.
class TemplateBuilder {
public:
    explicit TemplateBuilder(TemplateLibrary* library) : library_(library) {}

    // Fills `object` from `node` and then its children. The caller has already created `object`
    // with its name, active state and transform kind. On failure `object` is left half built, and
    // BuildTemplate discards the whole tree.
    bool Build(ObjectNode& node, const std::string& where, GameObject& object, std::string* error);

private:
    /// Puts a copy of the template `node` names under `parent`.
    bool Place(const ObjectNode& node, const std::string& where, GameObject& parent, std::string* error);

    TemplateLibrary* library_;
    // Running total of child entries over the whole file. The root is not counted, and a placed
    // template counts as one entry whatever it contains.
    size_t objects_ = 0;
};

bool TemplateBuilder::Place(const ObjectNode& node, const std::string& where, GameObject& parent,
                            std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = where + ": " + why;
        return false;
    };
    if (!NamesOnlyItsTemplate(node)) return fail("an entry that names a template sets nothing else");
    if (!library_) return fail("template '" + node.templatePath + "' cannot be placed outside a library");
    std::string why;
    // May re-enter the library and build the named file with a builder of its own; a template
    // already loaded comes straight from the cache.
    const GameObject* placed = library_->Load(node.templatePath, &why);
    if (!placed) return fail(why);
    // The library keeps the loaded tree and a copy goes under the parent, so one template can be
    // placed many times.
    Instantiate(*placed, &parent);
    return true;
}

bool TemplateBuilder::Build(ObjectNode& node, const std::string& where, GameObject& object, std::string* error) {
    auto tooMany = [&](size_t count, const char* what, size_t most) {
        if (error) {
            *error =
                where + ": " + std::to_string(count) + " " + what + ", more than " + std::to_string(most);
        }
        return false;
    };
    if (node.components.size() > MAX_COMPONENTS)
        return tooMany(node.components.size(), "components", MAX_COMPONENTS);
    if (node.children.size() > MAX_CHILDREN) return tooMany(node.children.size(), "children", MAX_CHILDREN);
    // Children are counted before any is created, so an oversized file stops early. A root with 3
    // children, the first of which has 2, brings the total to 3 and then 5.
    objects_ += node.children.size();
    if (objects_ > MAX_OBJECTS) return tooMany(objects_, "objects in the file", MAX_OBJECTS);
    object.transform()->SetLocalPosition(node.position);
    object.transform()->SetLocalRotation(node.rotation);
    object.transform()->SetLocalScale(node.scale);
    // Present when the object was created with the Rect kind, which the callers choose when the
    // entry's `rect` is not null.
    if (RectTransform* rect = object.rectTransform()) {
        RectNode r;
        std::string why;
        if (!ReadJson(node.rect, r, &why, STRICT)) {
            if (error) *error = where + ".rect: " + why;
            return false;
        }
        rect->anchorMin = r.anchorMin;
        rect->anchorMax = r.anchorMax;
        rect->pivot = r.pivot;
        rect->anchoredPosition = r.anchoredPosition;
        rect->sizeDelta = r.sizeDelta;
    }
    for (size_t i = 0; i < node.components.size(); ++i) {
        ComponentNode& c = node.components[i];
        std::string at = where + ".components[" + std::to_string(i) + "]";
        // The type must be resolved first: the component made here is what the fields are read
        // into.
        std::unique_ptr<Component> component = ComponentTypes::Create(c.type);
        if (!component) {
            if (error) *error = at + ": unknown component type '" + Printable(c.type) + "'";
            return false;
        }
        std::string why;
        // Absent fields leave the component with the values it was created with.
        if (!c.fields.IsNull() && !ReadJson(c.fields, *component, &why, STRICT)) {
            if (error) *error = at + " (" + Printable(c.type) + "): " + why;
            return false;
        }
        component->SetEnabled(c.enabled);
        // Attached after its fields and enabled state are set, so the object never receives a
        // half-read component.
        object.AddComponentInstance(std::move(component));
    }
    for (size_t i = 0; i < node.children.size(); ++i) {
        ObjectNode& childNode = node.children[i];
        const std::string at = where + ".children[" + std::to_string(i) + "]";
        // Placed templates and plain children are handled in one loop, so the file's order of
        // children is kept.
        if (!childNode.templatePath.empty()) {
            if (!Place(childNode, at, object, error)) return false;
            continue;
        }
        auto kind = childNode.rect.IsNull() ? GameObject::TransformKind::Plain : GameObject::TransformKind::Rect;
        GameObject* child = GameObject::Create(childNode.name, &object, kind);
        child->SetActive(childNode.active);
        if (!Build(childNode, at, *child, error)) return false;
    }
    return true;
}

/// Reads a template file's text into its entries; false, with `*error` naming `source`, when it cannot.
bool ReadEntries(std::string_view text, std::string_view source, ObjectNode& root, std::string* error) {
    std::string why;
    if (!ReadJson(text, root, &why, STRICT)) {
        if (error) *error = std::string(source) + ": " + why;
        return false;
    }
    // A template is placed by copying it under a parent, and the root has none.
    if (!root.templatePath.empty()) {
        if (error) *error = std::string(source) + ": root: only children can name a template";
        return false;
    }
    return true;
}

std::unique_ptr<GameObject> BuildTemplate(ObjectNode& root, std::string_view source, TemplateLibrary* library,
                                          std::string* error) {
    auto kind = root.rect.IsNull() ? GameObject::TransformKind::Plain : GameObject::TransformKind::Rect;
    std::unique_ptr<GameObject> object = GameObject::CreateDetached(root.name, kind);
    object->SetActive(root.active);
    std::string buildError;
    // A new builder for each file starts the object count at zero, so the limit applies per file
    // and not to the sum of nested templates.
    if (!TemplateBuilder(library).Build(root, "root", *object, &buildError)) {
        if (error) *error = std::string(source) + ": " + buildError;
        return nullptr;
    }
    return object;
}

std::unique_ptr<GameObject> ParseTemplate(std::string_view text, std::string_view source,
                                          TemplateLibrary* library, std::string* error) {
    ObjectNode root;
    if (!ReadEntries(text, source, root, error)) return nullptr;
    return BuildTemplate(root, source, library, error);
}

/// The templates the entries under `node` place, in their order.
void PlacedPaths(const ObjectNode& node, std::vector<std::string>& out) {
    // Does not look inside the named files, and repeats stay in the list; ParseAhead filters them.
    for (const ObjectNode& child : node.children) {
        if (!child.templatePath.empty()) {
            out.push_back(child.templatePath);
        } else {
            PlacedPaths(child, out);
        }
    }
}

}  // namespace

/// A template file read and parsed ahead of its building.
struct TemplateLibrary::ParsedFile {
    bool found = false;
    ObjectNode root;
    std::string error;  ///< what is wrong with its text; empty when it read
};

TemplateLibrary::TemplateLibrary(const Resources& resources) : resources_(resources) {}

TemplateLibrary::~TemplateLibrary() = default;

std::unique_ptr<GameObject> TemplateLibrary::Parse(std::string_view text, std::string_view source,
                                                   std::string* error) {
    // With no library, the builder rejects an entry that names a template.
    return ParseTemplate(text, source, nullptr, error);
}

const GameObject* TemplateLibrary::Load(std::string_view path, std::string* error) {
    // Failed loads are not stored, so asking again for a bad path reads it again.
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second.get();
    std::string source = std::string(path) + ".json";
    // If A places B and B places A, `loading_` holds A and B when A is asked for again, and the
    // load fails here instead of recursing without end.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        if (error) *error = source + ": placed inside itself";
        return nullptr;
    }
    ParsedFile file = TakeParsed(path);
    if (!file.found) {
        if (error) *error = source + ": no such template";
        return nullptr;
    }
    if (!file.error.empty()) {
        if (error) *error = file.error;
        return nullptr;
    }
    // Nested loads find their files in `ahead_`, filled by the outermost one for the whole set, so
    // they must neither refill nor clear it.
    const bool outermost = loading_.empty();
    if (outermost) ParseAhead(file);
    loading_.emplace_back(path);
    std::unique_ptr<GameObject> object = BuildTemplate(file.root, source, this, error);
    // Runs whether or not the build succeeded, so that a failed path is not later mistaken for one
    // placed inside itself.
    loading_.pop_back();
    // Drops files left over when a build stopped early, so a later load does not pick up stale
    // text.
    if (outermost) ahead_.clear();
    if (!object) return nullptr;
    object->templateFile = source;
    // The map owns the object through a pointer, so the address returned stays valid as more
    // templates are added.
    return loaded_.emplace(std::string(path), std::move(object)).first->second.get();
}

// Keeps problems in the result instead of reporting them: a bad file parsed ahead surfaces only
// when Load reaches it, in building order.
TemplateLibrary::ParsedFile TemplateLibrary::Parse(std::string_view path) const {
    ParsedFile file;
    std::optional<std::string> text = resources_.ReadText(path);
    file.found = text.has_value();
    if (text) ReadEntries(*text, std::string(path) + ".json", file.root, &file.error);
    return file;
}

TemplateLibrary::ParsedFile TemplateLibrary::TakeParsed(std::string_view path) {
    auto found = ahead_.find(path);
    if (found == ahead_.end()) return Parse(path);
    ParsedFile file = std::move(*found->second);
    // The entry can go because a successful build puts the template in `loaded_`, where later
    // placements find it.
    ahead_.erase(found);
    return file;
}

// Reading and parsing the text is most of a template's cost, and needs nothing from the
// objects being built: the files a template places, and the files those place, are parsed
// side by side, a wave per level of placing, before it is built in order.
void TemplateLibrary::ParseAhead(const ParsedFile& file) {
    std::vector<std::string> wave;
    PlacedPaths(file.root, wave);
    while (!wave.empty()) {
        std::vector<std::string> paths;
        for (std::string& path : wave) {
            // Skips what is loaded, parsed in an earlier wave or already in this one: a wave of
            // coin, coin, tree parses coin and tree. This also ends the loop when templates place
            // each other in a circle, since no new paths remain.
            const bool known = loaded_.contains(path) || ahead_.contains(path) ||
                               std::find(paths.begin(), paths.end(), path) != paths.end();
            if (known) continue;
            paths.push_back(std::move(path));
        }
        // Sized up front so that each thread writes its own element and no lock is needed.
        std::vector<ParsedFile> parsed(paths.size());
        constexpr std::size_t MOST_THREADS = 8;
        ForEachSideBySide(paths.size(), MOST_THREADS, [&](std::size_t i) { parsed[i] = Parse(paths[i]); });
        wave.clear();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            PlacedPaths(parsed[i].root, wave);
            // The maps change here, after the parallel step, because the threads do not guard
            // them.
            ahead_.emplace(std::move(paths[i]), std::make_unique<ParsedFile>(std::move(parsed[i])));
        }
    }
}

bool TemplateLibrary::LoadFolder(std::string_view folder, std::vector<const GameObject*>& out, std::string* error) {
    for (const std::string& name : resources_.ListFolder(folder)) {
        // Each file is an outermost load of its own. On failure, `out` keeps the templates added
        // before the bad one.
        const GameObject* t = Load(std::string(folder) + "/" + name, error);
        if (!t) return false;
        out.push_back(t);
    }
    return true;
}

}  // namespace engine
