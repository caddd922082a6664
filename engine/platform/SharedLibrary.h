#pragma once

#include <string>

namespace engine {

/// A shared library opened while the game runs, for the platform pieces only some runs use (the
/// sound mixer, image files): a run that never needs one never loads it, nor the dozens of
/// libraries it pulls in. Once open it stays for the life of the process.
class SharedLibrary {
public:
    /// Opens `soname`; ok() says whether that worked and error() why not.
    explicit SharedLibrary(const char* soname);

    bool ok() const { return handle_ != nullptr; }
    /// Why the library or the last function asked for is missing; empty while nothing is.
    const std::string& error() const { return error_; }

    /// Points `function` at the library's function `name`; false (and error() set) when it lacks one.
    template <typename Fn>
    bool Bind(Fn*& function, const char* name) {
        function = reinterpret_cast<Fn*>(Find(name));
        return function != nullptr;
    }

private:
    void* Find(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
