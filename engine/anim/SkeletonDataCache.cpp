/*
 * Turns an asset name into parsed skeleton data and remembers the outcome. Get answers from
 * entries_ and falls back to Load, which resolves the file, reads its text, parses it and logs
 * what went wrong.
 */
#include "engine/anim/SkeletonDataCache.h"

#include "engine/anim/SkeletonJson.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(std::string_view assetName,
                                                           const Resources& resources) {
    auto it = entries_.find(assetName);
    if (it != entries_.end()) return it->second;
    std::shared_ptr<const SkeletonData> data = Load(assetName, resources);
    // A null result is stored as well, so a later Get returns it without reading again until Clear
    // is called.
    entries_.emplace(std::string(assetName), data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(std::string_view assetName,
                                                            const Resources& resources) {
    const std::optional<std::filesystem::path> file =
        resources.ResolveFile(assetName, Resources::TEXT_EXTENSIONS);
    std::optional<std::string> text = file ? resources.ReadText(assetName) : std::nullopt;
    // The text is read only if the file resolved, so past this check file holds a value and can be
    // dereferenced below.
    if (!text) {
        Log::Error("Skeleton data not found: " + std::string(assetName));
        return nullptr;
    }
    // Errors name the file as it lies in the content folder: "Skeletons/cat.json".
    const std::string source = (std::filesystem::path(assetName).parent_path() / file->filename()).string();
    std::string error;
    std::shared_ptr<const SkeletonData> data =
        SkeletonJson::Read(*text, std::string(assetName), error, source);
    if (!data) Log::Error(error);
    return data;
}

}  // namespace engine
