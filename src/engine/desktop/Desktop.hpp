#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palq {

/// What the application may ask of the desktop around its window.
class Desktop {
public:
    /// Hands an http, https or mailto address to the user's own program for it; without a window it is only recorded.
    /// Any other address is refused with a warning.
    static bool OpenUrl(std::string_view url);
    /// The addresses that were accepted in this run.
    static const std::vector<std::string>& OpenedUrls();

    /// Says why the program cannot go on: on standard error, and in a message box where there is a display.
    static void ShowFatalError(const std::string& title, const std::string& message);

private:
    friend class Window;

    static inline bool hasWindow = false;
};

} // namespace palq
