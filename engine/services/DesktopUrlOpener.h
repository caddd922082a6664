#pragma once

#include <string>
#include <string_view>

#include "engine/services/UrlOpener.h"

namespace engine {

/// The desktop's URL opener: logs "open url <address>" and, in a windowed run, starts the
/// desktop's opener program with the address as its one argument (no shell is involved,
/// so no character of the address means anything but itself). Headless runs open nothing.
class DesktopUrlOpener final : public UrlOpener {
public:
    static constexpr const char* DEFAULT_PROGRAM = "xdg-open";

    DesktopUrlOpener(bool windowed, std::string program = DEFAULT_PROGRAM);

    void Open(std::string_view url) override;

private:
    bool windowed_;
    std::string program_;
};

}  // namespace engine
