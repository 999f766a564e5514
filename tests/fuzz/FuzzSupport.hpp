#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"

namespace palq::fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Prints nothing of the log.
inline void Quiet() {
    Log::SetPrintThreshold(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
}

/// Collects the errors logged while it lives, and aborts on any that is not one of the expected kinds, so that the
/// fuzzer keeps the input that caused it. Nothing is printed but that.
class ErrorWatch {
public:
    explicit ErrorWatch(std::initializer_list<std::string_view> expected) : expected(expected) { Quiet(); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch() { Check(); }

    void Check() {
        for (const LogLine& line : errors.Lines()) {
            if (!IsExpected(line.text)) {
                std::fprintf(stderr, "Unexpected error: %s\n", line.text.c_str());
                std::abort();
            }
        }
        errors.Clear();
    }

private:
    bool IsExpected(std::string_view text) const {
        for (const std::string_view kind : expected) {
            if (text.find(kind) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string_view> expected;
    LogReader errors{LogLevel::Error};
};

} // namespace palq::fuzz
