/*
 * Turns a User into document fields and back, with one field name shared by both directions so
 * that FromFields finds what ToFields wrote.
 */
#include "game/platform/account/User.hpp"

namespace palq {
namespace {

constexpr const char* kDevicePseudoIdField = "DevicePseudoId";

} // namespace

User User::FromFields(const FieldMap& fields) {
    const auto field = fields.find(kDevicePseudoIdField);
    const std::string* id = field == fields.end() ? nullptr : field->second.GetIf<std::string>();
    return {id ? *id : ""};
}

FieldMap User::ToFields() const {
    return {{kDevicePseudoIdField, DevicePseudoId}};
}

} // namespace palq
