#include "engine/desktop/Desktop.hpp"

#include <csignal>

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/render/Canvas.hpp"

namespace palq {
namespace {

struct UrlRecord {
    std::vector<std::string> opened;
};

bool MayBeOpened(std::string_view url) {
    constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return std::ranges::any_of(kSchemes, hasScheme) && std::ranges::none_of(url, isControl);
}

} // namespace

bool Desktop::OpenUrl(std::string_view url) {
    if (!MayBeOpened(url)) {
        Log::Warning("Refused to open \"{}\": it is no web or mail address", url);
        return false;
    }
    const std::string& address = PerRun<UrlRecord>().opened.emplace_back(url);
    // SDL hands the address to the desktop's opener as one argument, with no command line to break out of.
    if (hasWindow && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open \"{}\": {}", address, SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Desktop::OpenedUrls() {
    return PerRun<UrlRecord>().opened;
}

void Desktop::ShowFatalError(const std::string& title, const std::string& message) {
    fmt::print(stderr, "{}: {}\n", title, message);
    if (VideoSystem::IsDisplayNamed()) {
        // SDL turns these signals into events, which nobody reads while the box waits.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }
}

} // namespace palq
