#pragma once

#include <string>
#include <typeinfo>

namespace palq {

/// A type's name as it is written in the code, without the project's namespace.
std::string TypeName(const std::type_info& type);

} // namespace palq
