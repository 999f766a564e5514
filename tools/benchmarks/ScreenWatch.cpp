// Reads the screen of a virtual X display that keeps its frame buffer in a file (Xvfb -fbdir), from outside the
// program that draws on it: it waits for the first picture in an area that is more than one plain colour, or saves an
// area as a PNG. It also compares two pictures of windows (xwd -id), which are files of the same form.
//
//     palq-screen-watch plain FILE X Y WIDTH HEIGHT     # waits until the area is of one colour, as an empty screen is
//     palq-screen-watch shown FILE X Y WIDTH HEIGHT     # when the area first differs from what it was at the start
//     palq-screen-watch varied FILE X Y WIDTH HEIGHT    # when the area first holds more than one colour
//     palq-screen-watch shot FILE X Y WIDTH HEIGHT PNG
//     palq-screen-watch differ A B PNG [A...] [-- B...]  # the share of pixels that differ, in percent
//     palq-screen-watch same A B PNG                    # how many pixels differ at all
//
// A time is printed as the wall clock's seconds since the epoch. The software cursor is drawn into the frame buffer, so
// it should be kept out of the area.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/render/Bitmap.hpp"

namespace {

using palq::Pixels;

/// The fields of the file's header that are needed here; all are big-endian words.
struct Layout {
    std::uint32_t headerSize = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t bytesPerLine = 0;
    std::uint32_t colours = 0;

    std::size_t FirstPixel() const {
        constexpr std::size_t kColourEntry = 12;
        return headerSize + colours * kColourEntry;
    }
};

std::uint32_t Word(const unsigned char* bytes, int index) {
    const unsigned char* word = bytes + static_cast<std::ptrdiff_t>(index) * 4;
    return std::uint32_t{word[0]} << 24 | std::uint32_t{word[1]} << 16 | std::uint32_t{word[2]} << 8 | word[3];
}

class FrameBuffer {
public:
    explicit FrameBuffer(const char* path) {
        const int file = open(path, O_RDONLY);
        struct stat status{};
        if (file < 0 || fstat(file, &status) != 0) {
            Fail("Cannot open the frame buffer");
        }
        size = static_cast<std::size_t>(status.st_size);
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
        close(file);
        if (mapped == MAP_FAILED) {
            Fail("Cannot map the frame buffer");
        }
        bytes = static_cast<const unsigned char*>(mapped);
        constexpr int kHeaderSize = 0;
        constexpr int kWidth = 4;
        constexpr int kHeight = 5;
        constexpr int kBitsPerPixel = 11;
        constexpr int kBytesPerLine = 12;
        constexpr int kColours = 19;
        layout = {Word(bytes, kHeaderSize),   Word(bytes, kWidth),        Word(bytes, kHeight),
                  Word(bytes, kBitsPerPixel), Word(bytes, kBytesPerLine), Word(bytes, kColours)};
        if (layout.bitsPerPixel != 32 ||
            layout.FirstPixel() + std::size_t{layout.bytesPerLine} * layout.height > size) {
            Fail("The frame buffer is not of 32-bit pixels");
        }
    }

    /// The area's rows, clipped to the screen.
    const std::uint32_t* Row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(bytes + layout.FirstPixel() +
                                                      static_cast<std::size_t>(y) * layout.bytesPerLine);
    }
    /// The colour of one pixel, copied out byte by byte: the name of the window in the header of its picture leaves
    /// the pixels anywhere, not on whole words.
    std::uint32_t At(int x, int y) const {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel,
                    bytes + layout.FirstPixel() + static_cast<std::size_t>(y) * layout.bytesPerLine +
                        static_cast<std::size_t>(x) * sizeof(pixel),
                    sizeof(pixel));
        return pixel;
    }
    Pixels Size() const { return {layout.width, layout.height}; }

    [[noreturn]] static void Fail(const char* why) {
        std::fprintf(stderr, "%s\n", why);
        std::exit(EXIT_FAILURE);
    }

private:
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    Layout layout;
};

struct Area {
    Pixels corner;
    Pixels size;
};

Area ClippedArea(const FrameBuffer& screen, char** numbers) {
    const Pixels corner = glm::max(Pixels(std::atoi(numbers[0]), std::atoi(numbers[1])), 0);
    const Pixels end = glm::min(corner + Pixels(std::atoi(numbers[2]), std::atoi(numbers[3])), screen.Size());
    if (glm::any(glm::lessThanEqual(end, corner))) {
        FrameBuffer::Fail("The area lies off the screen");
    }
    return {corner, end - corner};
}

/// The area's colours, without the unused top byte.
std::vector<std::uint32_t> ColoursIn(const FrameBuffer& screen, const Area& area) {
    constexpr std::uint32_t kColour = 0xffffff;
    std::vector<std::uint32_t> colours;
    colours.reserve(static_cast<std::size_t>(area.size.x) * area.size.y);
    for (int y = area.corner.y; y < area.corner.y + area.size.y; ++y) {
        const std::uint32_t* row = screen.Row(y) + area.corner.x;
        for (int x = 0; x < area.size.x; ++x) {
            colours.push_back(row[x] & kColour);
        }
    }
    return colours;
}

bool IsVaried(const std::vector<std::uint32_t>& colours) {
    return std::ranges::any_of(colours, [&](std::uint32_t colour) { return colour != colours.front(); });
}

int WaitUntil(const FrameBuffer& screen, const Area& area,
              const std::function<bool(const std::vector<std::uint32_t>&)>& done) {
    constexpr std::chrono::milliseconds kPoll(2);
    constexpr std::chrono::seconds kLongest(60);
    const auto giveUp = std::chrono::steady_clock::now() + kLongest;
    while (!done(ColoursIn(screen, area))) {
        if (std::chrono::steady_clock::now() > giveUp) {
            FrameBuffer::Fail("The area stayed as it was");
        }
        std::this_thread::sleep_for(kPoll);
    }
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%.6f\n", now.count());
    return EXIT_SUCCESS;
}

int Shoot(const FrameBuffer& screen, const Area& area, const char* file) {
    constexpr std::uint32_t kOpaque = 0xff000000;
    palq::Bitmap picture(area.size);
    for (int y = 0; y < area.size.y; ++y) {
        const std::uint32_t* row = screen.Row(area.corner.y + y) + area.corner.x;
        for (int x = 0; x < area.size.x; ++x) {
            picture.At(x, y) = row[x] | kOpaque;
        }
    }
    return picture.SavePng(file) ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Differs(std::uint32_t a, std::uint32_t b, int tolerance) {
    return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > tolerance;
    });
}

std::vector<FrameBuffer> Pictures(std::span<char* const> files) {
    std::vector<FrameBuffer> pictures;
    for (const char* file : files) {
        pictures.emplace_back(file);
    }
    return pictures;
}

/// Two windows' pictures, each with more of itself taken at other moments: where one of those differs from it,
/// something moves on its own, and that pixel is left out.
struct Comparison {
    FrameBuffer one;
    FrameBuffer other;
    std::vector<FrameBuffer> oneMoments;
    std::vector<FrameBuffer> otherMoments;

    /// Counts the pixels in which a channel differs by more than `tolerance` and marks them in white, those left out
    /// in grey, in a picture saved as `file`.
    std::size_t Count(int tolerance, const char* file) const {
        constexpr int kMoving = 24;
        constexpr std::uint32_t kMarked = 0xffffffff;
        constexpr std::uint32_t kSame = 0xff000000;
        constexpr std::uint32_t kLeftOut = 0xff404040;
        palq::Bitmap marks(one.Size());
        std::size_t differing = 0;
        for (int y = 0; y < one.Size().y; ++y) {
            for (int x = 0; x < one.Size().x; ++x) {
                const auto moves = [&](const std::vector<FrameBuffer>& moments, const FrameBuffer& picture) {
                    return std::ranges::any_of(moments, [&](const FrameBuffer& moment) {
                        return Differs(moment.At(x, y), picture.At(x, y), kMoving);
                    });
                };
                const bool leftOut = moves(oneMoments, one) || moves(otherMoments, other);
                const bool differs = !leftOut && Differs(one.At(x, y), other.At(x, y), tolerance);
                differing += differs ? 1 : 0;
                marks.At(x, y) = leftOut ? kLeftOut : differs ? kMarked : kSame;
            }
        }
        if (!marks.SavePng(file)) {
            FrameBuffer::Fail("Cannot write the picture of the differences");
        }
        return differing;
    }
};

/// `differ A B PNG [A...] [-- B...]` prints the share of pixels that differ by more than a little, in percent: two
/// paintings of one picture never do. `same A B PNG` prints how many differ at all.
int Compare(const std::string& command, int argc, char** argv) {
    constexpr int kLittle = 24;
    const std::span<char* const> rest(argv + 5, argv + argc);
    const auto separator = std::ranges::find(rest, std::string_view("--"));
    Comparison comparison{FrameBuffer(argv[2]), FrameBuffer(argv[3]), Pictures({rest.begin(), separator}),
                          Pictures({separator == rest.end() ? separator : separator + 1, rest.end()})};
    const auto ofOtherSize = [&](const FrameBuffer& picture) { return picture.Size() != comparison.one.Size(); };
    if (ofOtherSize(comparison.other) || std::ranges::any_of(comparison.oneMoments, ofOtherSize) ||
        std::ranges::any_of(comparison.otherMoments, ofOtherSize)) {
        FrameBuffer::Fail("The pictures are not of one size");
    }
    if (command == "same") {
        std::printf("%zu\n", comparison.Count(0, argv[4]));
    } else {
        const Pixels size = comparison.one.Size();
        const double share = static_cast<double>(comparison.Count(kLittle, argv[4])) / (size.x * size.y);
        std::printf("%.2f\n", 100 * share);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    constexpr int kAreaArguments = 7;
    const std::string command = argc > 1 ? argv[1] : "";
    constexpr int kComparisonArguments = 5;
    if ((command == "differ" || command == "same") && argc >= kComparisonArguments) {
        return Compare(command, argc, argv);
    }
    if (argc < kAreaArguments) {
        FrameBuffer::Fail(
            "Usage: palq-screen-watch plain|shown|varied|shot FILE X Y WIDTH HEIGHT [PNG], or differ "
            "FILE FILE [PNG]");
    }
    const FrameBuffer screen(argv[2]);
    const Area area = ClippedArea(screen, argv + 3);
    if (command == "shown") {
        const std::vector<std::uint32_t> before = ColoursIn(screen, area);
        return WaitUntil(screen, area, [&](const std::vector<std::uint32_t>& now) { return now != before; });
    }
    if (command == "plain") {
        return WaitUntil(screen, area, [](const std::vector<std::uint32_t>& now) { return !IsVaried(now); });
    }
    if (command == "varied") {
        return WaitUntil(screen, area, IsVaried);
    }
    if (command == "shot" && argc == kAreaArguments + 1) {
        return Shoot(screen, area, argv[kAreaArguments]);
    }
    FrameBuffer::Fail("Unknown command");
}
