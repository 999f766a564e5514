/*
 * Turns a compiler's type name into readable text by demangling it and then cutting out the
 * project's namespace wherever it occurs, template arguments included.
 */
#include "engine/core/TypeName.hpp"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace palq {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // A null result means that demangling failed, and the raw name serves instead.
    std::string name = readable ? readable.get() : type.name();

    constexpr std::string_view kNamespace = "palq::";
    for (auto at = name.find(kNamespace); at != std::string::npos; at = name.find(kNamespace, at)) {
        name.erase(at, kNamespace.size());
    }
    return name;
}

} // namespace palq
