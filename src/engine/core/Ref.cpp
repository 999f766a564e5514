/*
 * Turns the following of an empty Ref into a logic_error naming the pointer type.
 */
#include "engine/core/Ref.hpp"

#include <stdexcept>

#include "engine/core/TypeName.hpp"

namespace palq {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Followed an empty reference: " + TypeName(pointerType));
}

} // namespace palq
