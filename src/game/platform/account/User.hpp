#pragma once

#include <string>

#include "services/DocumentStore.hpp"

namespace palq {

/// A player's document in the cloud, kept under the id of the cloud user.
struct User {
    static constexpr const char* kCollection = "Users";

    /// A field that is missing or is no text reads as empty.
    static User FromFields(const FieldMap& fields);
    FieldMap ToFields() const;

    std::string DevicePseudoId;
};

/// What stands for a user that could not be read.
struct NullUser : User {};

} // namespace palq
