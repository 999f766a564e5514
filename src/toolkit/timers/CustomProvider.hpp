#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace palq::toolkit {

/// Gives a culture's rule for writing dates, and no other. Every culture here writes them as the invariant one does,
/// whose name is empty.
struct CustomProvider {
    enum class FormatType { DateTime, Number };

    std::string cultureName;

    /// A pattern for DateTime::Format and DateTime::Parse.
    std::optional<std::string_view> GetFormat(FormatType type) const {
        return type == FormatType::DateTime ? std::optional("MM/dd/yyyy HH:mm:ss") : std::nullopt;
    }
};

} // namespace palq::toolkit
