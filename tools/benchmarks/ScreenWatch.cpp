// Reads the screen of a virtual X display that keeps its frame buffer in a file (Xvfb -fbdir), from outside the
// program that draws on it: it waits for the first picture in an area that is more than one plain colour, or saves an
// area as a PNG. It also compares two pictures of windows (xwd -id), which are files of the same form, and reads a
// match's pieces from such a picture, as a player sees them, to find a swap.
//
//     palq-screen-watch plain FILE X Y WIDTH HEIGHT     # waits until the area is of one colour, as an empty screen is
//     palq-screen-watch shown FILE X Y WIDTH HEIGHT     # when the area first differs from what it was at the start
//     palq-screen-watch varied FILE X Y WIDTH HEIGHT    # when the area first holds more than one colour
//     palq-screen-watch shot FILE X Y WIDTH HEIGHT PNG
//     palq-screen-watch differ A B PNG [A...] [-- B...]  # the share of pixels that differ, in percent
//     palq-screen-watch same A B PNG                    # how many pixels differ at all
//     palq-screen-watch board PICTURE X0 Y0 X8 Y8        # the colours of a match's pieces, read from its board
//     palq-screen-watch swap PICTURE X0 Y0 X8 Y8         # a swap of two of them that matches
//     palq-screen-watch still A B X0 Y0 X8 Y8            # whether nothing on the board moved between two pictures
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
#include <optional>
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

/// The colours of the pieces as the board shows them at the middle of a plain piece, by the letters of a sketch: the
/// strawberry, the orange, the lemon, the pear, the ice cube and the flower.
using Colour = std::array<int, 3>;
struct PieceColour {
    char name;
    Colour rgb;
};
constexpr std::array kPieceColours{
    PieceColour{'r', {254, 88, 105}},  PieceColour{'o', {255, 171, 69}},  PieceColour{'y', {255, 237, 102}},
    PieceColour{'g', {159, 231, 100}}, PieceColour{'b', {119, 208, 254}}, PieceColour{'p', {232, 200, 247}},
};
/// How far a cell's colour may lie from a piece's to be taken for it: the flower's middle varies by 20, and the
/// board's light blue background lies 58 from the ice cube.
constexpr int kFarthestFromPiece = 40;
constexpr char kNoPiece = '.';
constexpr int kSide = 9;

using Board = std::array<std::array<char, kSide>, kSide>;
using CellColours = std::array<std::array<Colour, kSide>, kSide>;

/// The mean colour of a small square at the middle of each cell, row by row. The middles of the cells lie evenly
/// between those of the corner cells, 0,0 and 8,8.
CellColours ReadCells(const FrameBuffer& picture, glm::vec2 first, glm::vec2 last) {
    // The square is a fifth of a cell wide: inside the piece wherever it lies in its cell.
    constexpr float kSquare = 0.2F;
    const glm::vec2 pitch = (last - first) / static_cast<float>(kSide - 1);
    const int half = std::max(1, static_cast<int>(std::min(pitch.x, pitch.y) * kSquare / 2));
    CellColours cells{};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const Pixels middle(glm::round(first + pitch * glm::vec2(column, row)));
            const Pixels from = glm::max(middle - half, 0);
            const Pixels to = glm::min(middle + half + 1, picture.Size());
            Colour sum{};
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) {
                    // Red, green and blue, from the highest of the three bytes down.
                    constexpr int kRedShift = 16;
                    constexpr int kChannelBits = 8;
                    constexpr std::uint32_t kChannel = 0xff;
                    const std::uint32_t pixel = picture.At(x, y);
                    for (int channel = 0; channel < 3; ++channel) {
                        sum.at(channel) += static_cast<int>((pixel >> (kRedShift - kChannelBits * channel)) & kChannel);
                    }
                }
            }
            const int count = std::max(1, (to.x - from.x) * (to.y - from.y));
            for (int channel = 0; channel < 3; ++channel) {
                cells.at(row).at(column).at(channel) = sum.at(channel) / count;
            }
        }
    }
    return cells;
}

int SquaredDistance(const Colour& one, const Colour& other) {
    int distance = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int off = one.at(channel) - other.at(channel);
        distance += off * off;
    }
    return distance;
}

/// The colour of the piece in each cell; `.` where the cell shows no piece's colour.
Board ReadBoard(const CellColours& cells) {
    Board board{};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            char& cell = board.at(row).at(column);
            cell = kNoPiece;
            int nearest = kFarthestFromPiece * kFarthestFromPiece;
            for (const PieceColour& colour : kPieceColours) {
                const int distance = SquaredDistance(cells.at(row).at(column), colour.rgb);
                if (distance < nearest) {
                    nearest = distance;
                    cell = colour.name;
                }
            }
        }
    }
    return board;
}

/// How many pieces the lines of three or more through the cell hold, across and down.
int MatchedAt(const Board& board, int row, int column) {
    const char colour = board.at(row).at(column);
    if (colour == kNoPiece) {
        return 0;
    }
    const auto run = [&](int rowStep, int columnStep) {
        int length = 1;
        for (int sign : {-1, 1}) {
            for (int r = row + sign * rowStep, c = column + sign * columnStep;
                 r >= 0 && c >= 0 && r < kSide && c < kSide && board.at(r).at(c) == colour;
                 r += sign * rowStep, c += sign * columnStep) {
                ++length;
            }
        }
        constexpr int kShortestLine = 3;
        return length >= kShortestLine ? length : 0;
    };
    return run(0, 1) + run(1, 0);
}

struct Swap {
    Pixels from;
    Pixels to;
    int matched = 0;
};

/// The swap of two neighbours that matches the most pieces, the lowest on the board of those, as a player goes for
/// what brings the most down.
std::optional<Swap> BestSwap(const Board& board) {
    std::optional<Swap> best;
    for (int row = kSide - 1; row >= 0; --row) {
        for (int column = 0; column < kSide; ++column) {
            for (const Pixels step : {Pixels(1, 0), Pixels(0, 1)}) {
                const Pixels from(column, row);
                const Pixels to = from + step;
                if (to.x >= kSide || to.y >= kSide) {
                    continue;
                }
                const char one = board.at(from.y).at(from.x);
                const char other = board.at(to.y).at(to.x);
                if (one == kNoPiece || other == kNoPiece || one == other) {
                    continue;
                }
                Board swapped = board;
                std::swap(swapped.at(from.y).at(from.x), swapped.at(to.y).at(to.x));
                const int matched = MatchedAt(swapped, from.y, from.x) + MatchedAt(swapped, to.y, to.x);
                if (matched > 0 && (!best || matched > best->matched)) {
                    best = Swap{from, to, matched};
                }
            }
        }
    }
    return best;
}

glm::vec2 PointAt(char** argv, int at) {
    return {std::atof(argv[at]), std::atof(argv[at + 1])};
}

/// `board PICTURE X0 Y0 X8 Y8` prints the colours read from the picture of a window whose board has the middles of its
/// corner cells at those pixels, a row to a line. `swap` prints the columns and rows of the two cells to swap instead,
/// and fails where it finds no swap that matches.
int ReadTheBoard(const std::string& command, char** argv) {
    const Board board = ReadBoard(ReadCells(FrameBuffer(argv[2]), PointAt(argv, 3), PointAt(argv, 5)));
    if (command == "board") {
        for (const auto& row : board) {
            std::printf("%.*s\n", kSide, row.data());
        }
        return EXIT_SUCCESS;
    }
    const std::optional<Swap> swap = BestSwap(board);
    if (!swap) {
        return EXIT_FAILURE;
    }
    std::printf("%d %d %d %d\n", swap->from.x, swap->from.y, swap->to.x, swap->to.y);
    return EXIT_SUCCESS;
}

/// `still A B X0 Y0 X8 Y8` succeeds where no cell of the board changed from one picture to the other: nothing falls,
/// bursts or passes over it.
int IsStill(char** argv) {
    // What a picture of the same pixels varies by, from rounding.
    constexpr int kSameColour = 2 * 2 * 3;
    const glm::vec2 first = PointAt(argv, 4);
    const glm::vec2 last = PointAt(argv, 6);
    const CellColours one = ReadCells(FrameBuffer(argv[2]), first, last);
    const CellColours other = ReadCells(FrameBuffer(argv[3]), first, last);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            if (SquaredDistance(one.at(row).at(column), other.at(row).at(column)) > kSameColour) {
                return EXIT_FAILURE;
            }
        }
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
    constexpr int kBoardArguments = 7;
    if ((command == "board" || command == "swap") && argc == kBoardArguments) {
        return ReadTheBoard(command, argv);
    }
    if (command == "still" && argc == kBoardArguments + 1) {
        return IsStill(argv);
    }
    if (argc < kAreaArguments) {
        FrameBuffer::Fail(
            "Usage: palq-screen-watch plain|shown|varied|shot FILE X Y WIDTH HEIGHT [PNG], differ|same FILE FILE "
            "PNG, board|swap PICTURE X0 Y0 X8 Y8, or still PICTURE PICTURE X0 Y0 X8 Y8");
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
