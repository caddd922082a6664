#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// An analytics service: named events, each with at most one parameter. Logging never
/// fails toward the caller and returns at once.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) = 0;
};

}  // namespace engine
