#include "engine/core/Ref.h"

#include <cxxabi.h>
#include <cassert>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/system/Log.h"

namespace engine {
namespace {

std::string Readable(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void detail::EmptyRefAccess(const std::type_info& type) {
    const std::string message = "dereferenced an empty handle to " + Readable(type);
    Log::Error(message);
    assert(!"dereferenced an empty handle");  // debug builds stop where the fault is
    throw EmptyRefError(message);
}

}  // namespace engine
