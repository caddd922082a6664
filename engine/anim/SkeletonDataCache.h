#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Resources;

/// Skeleton data loaded by asset name ("Skeletons/cat"), read once and shared by every
/// skeleton that uses it.
class SkeletonDataCache {
public:
    /// The data, or nullptr after one error line (missing file or a parse error naming the key).
    /// A failure is remembered too, so a broken file is reported once, not by every copy.
    std::shared_ptr<const SkeletonData> Get(std::string_view assetName, const Resources& resources);
    /// Forgets everything; skeletons keep the data they hold.
    void Clear() { entries_.clear(); }

    /// Reads without caching.
    static std::shared_ptr<const SkeletonData> Load(std::string_view assetName, const Resources& resources);

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> entries_;
};

}  // namespace engine
