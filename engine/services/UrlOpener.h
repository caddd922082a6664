#pragma once

#include <string_view>

namespace engine {

/// Hands an address (a web page, a store page) to the device, which opens it outside the app.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

}  // namespace engine
