/*
 * Wraps dlopen and dlsym. RTLD_NOW makes unresolved symbols fail the open itself, and Find then
 * leaves dlopen's error text in place.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = ::dlerror();
}

void* SharedLibrary::Find(const char* name) {
    if (!handle_) return nullptr;
    void* found = ::dlsym(handle_, name);
    if (!found) error_ = std::string(name) + " missing from the library";
    return found;
}

}  // namespace engine
