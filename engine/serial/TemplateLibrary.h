#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Resources;

/// Object templates read from JSON files in the content folder (format in TEMPLATES.md):
/// a hierarchy of objects, each with its components and their serialized fields. A child
/// entry may place another template file whole (`{"template": "UI/Panels/WinPanel"}`).
/// Loaded templates are kept, detached and asleep, until the library goes; copies are
/// made with Instantiate.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const Resources& resources);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    /// The template at `path` (e.g. "Objects/coin"), or nullptr with `*error` set to one line
    /// naming the file and what is wrong (a missing file, bad JSON, an unknown component type
    /// or field).
    const GameObject* Load(std::string_view path, std::string* error = nullptr);
    /// Every template of a folder, in the folder's order; stops at the first bad one.
    bool LoadFolder(std::string_view folder, std::vector<const GameObject*>& out, std::string* error = nullptr);

    /// Builds a template from JSON text; `source` names it in errors. Entries that place
    /// another template are an error here: only Load reads the files they name.
    static std::unique_ptr<GameObject> Parse(std::string_view text, std::string_view source, std::string* error);

private:
    struct ParsedFile;

    /// Reads and parses the file at `path`, building nothing; safe on any thread.
    ParsedFile Parse(std::string_view path) const;
    /// The file at `path` as parsed ahead, or read and parsed now.
    ParsedFile TakeParsed(std::string_view path);
    /// Parses ahead, side by side, the files `file` places and the files those place.
    void ParseAhead(const ParsedFile& file);

    const Resources& resources_;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> loaded_;
    /// The templates being read, outermost first: one that places itself is an error.
    std::vector<std::string> loading_;
    /// Files the outermost template being loaded places, parsed ahead of their building.
    std::map<std::string, std::unique_ptr<ParsedFile>, std::less<>> ahead_;
};

}  // namespace engine
