#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine {

/// Reads skeleton data from the JSON text described in engine/anim/FORMAT.md.
class SkeletonJson {
public:
    /// The data, named `name`; or nullptr with `error` set to one line that starts with `source`
    /// (the file, "Skeletons/cat.json"; `name` when empty) and names the offending key. Never
    /// throws, whatever the text.
    static std::shared_ptr<const SkeletonData> Read(std::string_view text, std::string name,
                                                    std::string& error, std::string_view source = {});
};

}  // namespace engine
