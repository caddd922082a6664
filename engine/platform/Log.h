#pragma once
// Temporary stand-in until the platform log lands.
#include <cstdio>
#include <string>
#include <string_view>
namespace engine {
struct Log {
    static void Info(std::string_view s) { std::fprintf(stderr, "[info] %.*s\n", int(s.size()), s.data()); }
    static void Error(std::string_view s) { std::fprintf(stderr, "[error] %.*s\n", int(s.size()), s.data()); }
};
}  // namespace engine
