#include "engine/render/Damage.hpp"

#include <bit>
#include <numeric>
#include <optional>
#include <tuple>

#include "engine/render/DrawList.hpp"

namespace palq {
namespace {

using Vertices = std::span<const DrawList::ScreenVertex>;
/// Positions in the first sequence and in the second.
using Matches = std::vector<std::pair<std::size_t, std::size_t>>;

/// Beyond this the lists are taken to differ everywhere, which costs one full painting and spares a long search.
constexpr int kMostEdits = 400;

/// Whether the vertices compare equal. Those of the same bytes do unless a coordinate is not a number, and comparing
/// bytes is quicker; those of other bytes may still, where a zero has the other sign.
bool Equal(Vertices a, Vertices b) {
    static_assert(sizeof(DrawList::ScreenVertex) == 2 * sizeof(Vec2) + sizeof(DrawList::ScreenVertex::color),
                  "a vertex has no padding");
    if (a.size() != b.size()) {
        return false;
    }
    if (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) != 0) {
        return std::ranges::equal(a, b);
    }
    bool numbers = true;
    for (const DrawList::ScreenVertex& vertex : a) {
        numbers &= (vertex.position.x == vertex.position.x) & (vertex.position.y == vertex.position.y) &
                   (vertex.uv.x == vertex.uv.x) & (vertex.uv.y == vertex.uv.y);
    }
    return numbers;
}

/// What a run or a triangle is compared by: its hash first, and then, since hashes can collide, its content.
struct Piece {
    const Picture* picture;
    Vertices vertices;
    std::uint64_t hash;
    /// The place of the run in its list.
    std::size_t run = 0;

    bool operator==(const Piece& other) const {
        return hash == other.hash && picture == other.picture && Equal(vertices, other.vertices);
    }
};

} // namespace

/// What a comparison of two lists uses again for their runs and for each gap between the runs that match.
struct ListComparer::Memory {
    std::vector<Piece> oldRuns;
    std::vector<Piece> freshRuns;
    std::vector<Piece> oldTriangles;
    std::vector<Piece> freshTriangles;
    /// What the two sequences that are searched are made of, past their common start, as numbers; and the table of the
    /// pieces that the numbers stand for.
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> second;
    std::vector<std::uint32_t> slots;
    /// Whether a piece of the second sequence is in the first.
    bool shared = false;
    /// For each diagonal k = x - y, how far along the first sequence it has come.
    std::vector<int> reach;
    /// The same after each number of edits d, for k from -d to d: the row of d begins at d * d.
    std::vector<int> trace;
    Matches runMatches;
    Matches triangleMatches;
    std::vector<bool> oldMatched;
    std::vector<bool> freshMatched;
};

namespace {

using Scratch = ListComparer::Memory;

// Each piece of the two sequences gets a number, which another has too only when the two are equal, so that the search
// compares numbers alone. The first piece of each kind holds a slot of the table, found from its hash, and a later one
// is compared whole only with those of its hash there: pieces that equal one another equal the same others. One that
// equals nothing, as with a coordinate that is not a number, gets a number of its own.
void Number(std::span<const Piece> a, std::span<const Piece> b, Scratch& scratch) {
    constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
    constexpr std::size_t kFewestSlots = 16;
    std::size_t size = kFewestSlots;
    while (size < 2 * (a.size() + b.size())) {
        size *= 2;
    }
    scratch.slots.assign(size, kFree);
    const auto pieceAt = [&](std::uint32_t index) -> const Piece& {
        return index < a.size() ? a[index] : b[index - a.size()];
    };
    const auto number = [&](std::span<const Piece> pieces, std::size_t offset, std::vector<std::uint32_t>& numbers) {
        numbers.clear();
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const Piece& piece = pieces[index];
            std::size_t slot = piece.hash & (size - 1);
            while (scratch.slots[slot] != kFree && !(pieceAt(scratch.slots[slot]) == piece)) {
                slot = (slot + 1) & (size - 1);
            }
            if (scratch.slots[slot] == kFree) {
                scratch.slots[slot] = static_cast<std::uint32_t>(offset + index);
            }
            scratch.shared = scratch.shared || scratch.slots[slot] < a.size();
            numbers.push_back(static_cast<std::uint32_t>(slot));
        }
    };
    number(a, 0, scratch.first);
    scratch.shared = false;
    number(b, a.size(), scratch.second);
}

/// Walks back through the trace of that many rows from the ends of both sequences, and adds the matches on the way, in
/// order, with `offset` added to their places.
void Backtrack(std::span<const int> trace, int rows, int x, int y, std::size_t offset, Matches& matches) {
    const std::size_t first = matches.size();
    const auto match = [&] {
        matches.emplace_back(offset + static_cast<std::size_t>(--x), offset + static_cast<std::size_t>(--y));
    };
    for (int step = rows - 1; step > 0; --step) {
        const std::size_t before = static_cast<std::size_t>(step - 1) * static_cast<std::size_t>(step - 1);
        const auto earlier = [&](int diagonal) {
            return trace[before + static_cast<std::size_t>(diagonal + step - 1)];
        };
        const int here = x - y;
        const int from = here == -step || (here != step && earlier(here - 1) < earlier(here + 1)) ? here + 1 : here - 1;
        const int fromX = earlier(from);
        const int fromY = fromX - from;
        while (x > fromX && y > fromY) {
            match();
        }
        x = fromX;
        y = fromY;
    }
    while (x > 0 && y > 0) {
        match();
    }
    std::reverse(matches.begin() + static_cast<std::ptrdiff_t>(first), matches.end());
}

/// The matches of a longest common subsequence, found by Myers's method; false when more than `kMostEdits` pieces would
/// have to be taken out or put in.
bool Common(std::span<const Piece> a, std::span<const Piece> b, Scratch& scratch, Matches& matches) {
    const int most = std::min(static_cast<int>(a.size() + b.size()), kMostEdits);
    matches.clear();
    // The search goes along what both begin with first, and then on from there alone. When that is the whole of one,
    // as when a list begins with the runs of its cache, it would only take out or put in the rest of the other; with
    // nothing else in common, all of the rest of both.
    const std::size_t same = static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
    matches.reserve(std::min(a.size(), b.size()));
    for (std::size_t index = 0; index < same; ++index) {
        matches.emplace_back(index, index);
    }
    a = a.subspan(same);
    b = b.subspan(same);
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (n > 0 && m > 0) {
        Number(a, b, scratch);
    }
    if (n == 0 || m == 0 || !scratch.shared) {
        if (n + m > most) {
            matches.clear();
        }
        return n + m <= most;
    }
    const std::span<const std::uint32_t> first = scratch.first;
    const std::span<const std::uint32_t> second = scratch.second;
    scratch.reach.assign(2 * static_cast<std::size_t>(most) + 3, 0);
    scratch.trace.clear();
    const int middle = most + 1;
    const auto at = [&](int k) -> int& { return scratch.reach[static_cast<std::size_t>(middle + k)]; };
    for (int d = 0; d <= most; ++d) {
        bool done = false;
        for (int k = -d; k <= d && !done; k += 2) {
            int x = k == -d || (k != d && at(k - 1) < at(k + 1)) ? at(k + 1) : at(k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && first[x] == second[y]) {
                ++x;
                ++y;
            }
            at(k) = x;
            done = x >= n && y >= m;
        }
        scratch.trace.insert(scratch.trace.end(), scratch.reach.begin() + middle - d,
                             scratch.reach.begin() + middle + d + 1);
        if (done) {
            Backtrack(scratch.trace, d + 1, n, m, same, matches);
            return true;
        }
    }
    matches.clear();
    return false;
}

void RunsOf(const DrawList& list, std::vector<Piece>& runs) {
    const std::span<const std::uint64_t> hashes = list.RunHashes();
    runs.clear();
    runs.reserve(hashes.size());
    for (std::size_t index = 0; index < hashes.size(); ++index) {
        const DrawList::Run& run = list.Runs()[index];
        runs.emplace_back(run.picture, list.Vertices().subspan(run.firstVertex, run.vertexCount), hashes[index], index);
    }
}

void TrianglesOf(std::span<const Piece> runs, std::vector<Piece>& triangles) {
    triangles.clear();
    for (const Piece& run : runs) {
        for (std::size_t first = 0; first + DrawList::kTriangle <= run.vertices.size(); first += DrawList::kTriangle) {
            const Vertices corners = run.vertices.subspan(first, DrawList::kTriangle);
            triangles.emplace_back(run.picture, corners, DrawList::HashOf(run.picture, corners), run.run);
        }
    }
}

void AddBounds(std::span<const Piece> triangles, std::vector<bool>& matched, bool before,
               std::vector<ChangedArea>& areas) {
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        if (!matched[index]) {
            areas.push_back({DrawList::ScreenBounds(triangles[index].vertices), triangles[index].run, before});
        }
    }
}

/// Between two runs that are in both lists, the triangles of each side that the other lacks.
void AddGap(std::span<const Piece> before, std::span<const Piece> after, std::vector<ChangedArea>& areas,
            Scratch& scratch) {
    TrianglesOf(before, scratch.oldTriangles);
    TrianglesOf(after, scratch.freshTriangles);
    scratch.oldMatched.assign(scratch.oldTriangles.size(), false);
    scratch.freshMatched.assign(scratch.freshTriangles.size(), false);
    // With one side empty nothing can match.
    if (!before.empty() && !after.empty()) {
        if (Common(scratch.oldTriangles, scratch.freshTriangles, scratch, scratch.triangleMatches)) {
            for (const auto [inOld, inFresh] : scratch.triangleMatches) {
                scratch.oldMatched[inOld] = true;
                scratch.freshMatched[inFresh] = true;
            }
        }
    }
    AddBounds(scratch.oldTriangles, scratch.oldMatched, true, areas);
    AddBounds(scratch.freshTriangles, scratch.freshMatched, false, areas);
}

using Word = std::uint64_t;
constexpr int kWordBits = std::numeric_limits<Word>::digits;
constexpr Word kAllBits = ~Word{0};

std::size_t WordsFor(int tiles) {
    return static_cast<std::size_t>((tiles + kWordBits - 1) / kWordBits);
}

/// Of a row of that many tiles, the bits of the word at `index` that stand for one.
Word TilesOf(int tiles, std::size_t index) {
    const int left = tiles - static_cast<int>(index) * kWordBits;
    return left >= kWordBits ? kAllBits : (Word{1} << left) - 1;
}

/// Each pair of bits joined into one, in the lower half.
Word Halved(Word word) {
    word = (word | word >> 1) & 0x5555555555555555ULL;
    word = (word | word >> 1) & 0x3333333333333333ULL;
    word = (word | word >> 2) & 0x0f0f0f0f0f0f0f0fULL;
    word = (word | word >> 4) & 0x00ff00ff00ff00ffULL;
    word = (word | word >> 8) & 0x0000ffff0000ffffULL;
    return (word | word >> 16) & 0x00000000ffffffffULL;
}

/// The damaged tiles of a grid, in rows of words as a damage keeps them, and the pixels of a tile's side.
struct Grid {
    Pixels size;
    int side;
    std::size_t rowWords;
    std::span<const Word> words;

    std::span<const Word> Row(int y) const { return words.subspan(static_cast<std::size_t>(y) * rowWords, rowWords); }

    /// The first tile of the row from `x` on that is damaged, or that is not; the end of the row when none is.
    int Next(std::span<const Word> row, int x, bool damaged) const {
        for (std::size_t index = static_cast<std::size_t>(x / kWordBits); x < size.x;) {
            const Word word = (damaged ? row[index] : ~row[index]) & (kAllBits << (x % kWordBits));
            if (word != 0) {
                return std::min(static_cast<int>(index) * kWordBits + std::countr_zero(word), size.x);
            }
            x = static_cast<int>(++index) * kWordBits;
        }
        return size.x;
    }

    /// The grid of tiles twice as large, kept in `store`: a tile is damaged where one of the four under it is.
    Grid Coarser(std::vector<Word>& store) const {
        Grid coarse{(size + 1) / 2, side * 2, WordsFor((size.x + 1) / 2), {}};
        store.assign(coarse.rowWords * static_cast<std::size_t>(coarse.size.y), 0);
        for (int y = 0; y < size.y; ++y) {
            const std::span<const Word> row = Row(y);
            Word* into = &store[static_cast<std::size_t>(y / 2) * coarse.rowWords];
            for (std::size_t index = 0; index < rowWords; ++index) {
                into[index / 2] |= Halved(row[index]) << (index % 2 * kWordBits / 2);
            }
        }
        coarse.words = store;
        return coarse;
    }

    /// Each row's runs of damaged tiles, joined with the same run of the row above.
    std::vector<PixelArea> Rectangles(Pixels window) const {
        std::vector<PixelArea> areas;
        // The areas that the last row added to, by the columns that they span.
        std::vector<std::pair<Pixels, std::size_t>> open;
        std::vector<std::pair<Pixels, std::size_t>> continued;
        for (int y = 0; y < size.y; ++y) {
            const std::span<const Word> row = Row(y);
            // A row like the one above continues each of its areas, as the runs of a row differ in their columns.
            if (y > 0 && std::ranges::equal(row, Row(y - 1))) {
                for (const auto& [columns, area] : open) {
                    areas[area].size.y += side;
                }
                continue;
            }
            continued.clear();
            for (int x = Next(row, 0, true); x < size.x; x = Next(row, x, true)) {
                const int start = x;
                x = Next(row, x, false);
                const Pixels columns{start, x};
                const auto above = std::ranges::find(open, columns, &std::pair<Pixels, std::size_t>::first);
                if (above != open.end()) {
                    areas[above->second].size.y += side;
                    continued.emplace_back(columns, above->second);
                } else {
                    areas.push_back({{start * side, y * side}, {(x - start) * side, side}});
                    continued.emplace_back(columns, areas.size() - 1);
                }
            }
            std::swap(open, continued);
        }
        for (PixelArea& area : areas) {
            area.size = glm::min(area.corner + area.size, window) - area.corner;
        }
        return areas;
    }
};

} // namespace

Damage::Damage(Pixels windowSize)
    : window(glm::max(windowSize, Pixels(1))),
      grid((window + kTileSide - 1) / kTileSide),
      rowWords(WordsFor(grid.x)),
      words(rowWords * static_cast<std::size_t>(grid.y), 0) {}

void Damage::Mark(int x, int y) {
    Word& word = words[static_cast<std::size_t>(y) * rowWords + static_cast<std::size_t>(x / kWordBits)];
    const Word bit = Word{1} << (x % kWordBits);
    damagedTiles += (word & bit) == 0 ? 1 : 0;
    word |= bit;
}

void Damage::Add(const Rect& windowArea) {
    // A pixel is covered when its middle is, and a margin of one pixel is kept for the rounding of the corners.
    const Pixels low = glm::max(ToPixels(windowArea.min, Rounding::Down) - 1, Pixels(0));
    const Pixels high = glm::min(ToPixels(windowArea.max, Rounding::Up) + 1, window);
    if (windowArea.IsEmpty() || glm::any(glm::lessThanEqual(high, low))) {
        return;
    }
    const Pixels first = low / kTileSide;
    const Pixels last = (high - 1) / kTileSide;
    if (glm::all(glm::greaterThanEqual(first, lastAdded.first)) &&
        glm::all(glm::lessThanEqual(last, lastAdded.second))) {
        return;
    }
    lastAdded = {first, last};
    // The same bits of each row, by the words that they lie in.
    const std::size_t firstWord = static_cast<std::size_t>(first.x / kWordBits);
    const std::size_t lastWord = static_cast<std::size_t>(last.x / kWordBits);
    const Word firstBits = kAllBits << (first.x % kWordBits);
    const Word lastBits = kAllBits >> (kWordBits - 1 - last.x % kWordBits);
    for (int y = first.y; y <= last.y; ++y) {
        Word* row = &words[static_cast<std::size_t>(y) * rowWords];
        for (std::size_t index = firstWord; index <= lastWord; ++index) {
            const bool isFirst = index == firstWord;
            const bool isLast = index == lastWord;
            const Word bits = (isFirst ? firstBits : kAllBits) & (isLast ? lastBits : kAllBits);
            // The bits are counted only where some are new, and by their span where all are, as they mostly are.
            if (const Word fresh = bits & ~row[index]; fresh == bits) {
                damagedTiles += static_cast<std::size_t>((isLast ? last.x % kWordBits : kWordBits - 1) -
                                                         (isFirst ? first.x % kWordBits : 0) + 1);
                row[index] |= fresh;
            } else if (fresh != 0) {
                damagedTiles += static_cast<std::size_t>(std::popcount(fresh));
                row[index] |= fresh;
            }
        }
    }
}

void Damage::AddWhole() {
    whole = true;
}

void Damage::ExpectSameWindow(const Damage& other) const {
    if (other.window != window) {
        throw std::invalid_argument(fmt::format("A damage of a window of {}x{} cannot be combined with one of {}x{}",
                                                other.window.x, other.window.y, window.x, window.y));
    }
}

void Damage::Add(const Damage& other) {
    ExpectSameWindow(other);
    if (other.whole) {
        whole = true;
        return;
    }
    damagedTiles = 0;
    for (std::size_t index = 0; index < words.size(); ++index) {
        words[index] |= other.words[index];
        damagedTiles += static_cast<std::size_t>(std::popcount(words[index]));
    }
}

Damage Damage::Overlap(const Damage& other) const {
    ExpectSameWindow(other);
    if (other.whole) {
        return *this;
    }
    Damage overlap(window);
    for (std::size_t index = 0; index < words.size(); ++index) {
        overlap.words[index] = other.words[index] & (whole ? kAllBits : words[index]);
        overlap.damagedTiles += static_cast<std::size_t>(std::popcount(overlap.words[index]));
    }
    return overlap;
}

Damage Damage::Without(const Damage& other) const {
    ExpectSameWindow(other);
    Damage rest(window);
    if (other.whole) {
        return rest;
    }
    for (std::size_t index = 0; index < words.size(); ++index) {
        rest.words[index] = ~other.words[index] & (whole ? TilesOf(grid.x, index % rowWords) : words[index]);
        rest.damagedTiles += static_cast<std::size_t>(std::popcount(rest.words[index]));
    }
    return rest;
}

float Damage::Share() const {
    if (whole) {
        return 1;
    }
    const auto damaged = static_cast<float>(damagedTiles);
    return std::min(damaged * kTileSide * kTileSide / (static_cast<float>(window.x) * window.y), 1.0f);
}

// The rows of damaged tiles are found at the finest grid that gives not too many of them, and then the two areas whose
// bounds add the fewest pixels are joined, again and again, as long as there are more than asked for or the pixels
// that a join adds cost less than an area of its own. Halving the grid alone would join a ring around an opaque panel
// into a few bands that reach far into it.
std::vector<PixelArea> Damage::Areas(std::size_t most) const {
    if (whole) {
        return {{{0, 0}, window}};
    }
    // A pass over the list, and its draw calls, cost about as much as painting this many pixels.
    constexpr std::int64_t kAreaCost = 48 * 48;
    constexpr std::size_t kMostRows = 48;
    most = std::max<std::size_t>(most, 1);
    Grid level{grid, kTileSide, rowWords, words};
    const auto bounds = [](const PixelArea& a, const PixelArea& b) {
        const Pixels low = glm::min(a.corner, b.corner);
        return PixelArea{low, glm::max(a.corner + a.size, b.corner + b.size) - low};
    };
    std::vector<PixelArea> areas = level.Rectangles(window);
    // One area is the bounds of them all, which no joining of pairs needs to find.
    if (most == 1 && areas.size() > 1) {
        return {std::accumulate(areas.begin() + 1, areas.end(), areas.front(), bounds)};
    }
    // A coarser grid is made from the one before it, and they take turns at these.
    std::array<std::vector<Word>, 2> coarser;
    for (std::size_t next = 0; areas.size() > std::max(most, kMostRows); next = 1 - next) {
        level = level.Coarser(coarser.at(next));
        areas = level.Rectangles(window);
    }
    const auto pixels = [](const PixelArea& area) { return std::int64_t{area.size.x} * area.size.y; };
    // The joined area takes in every other that it reaches into, so that none overlap; what it costs is the pixels
    // that it holds beyond theirs.
    std::vector<std::size_t> taken;
    // Whether each area is in the join being weighed.
    std::vector<char> isIn;
    const auto join = [&](std::size_t a, std::size_t b, std::vector<std::size_t>& in) {
        in = {a, b};
        isIn.assign(areas.size(), 0);
        isIn[a] = isIn[b] = 1;
        PixelArea joined = bounds(areas[a], areas[b]);
        std::int64_t held = pixels(areas[a]) + pixels(areas[b]);
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t other = 0; other < areas.size(); ++other) {
                if (isIn[other] == 0 && areas[other].Intersection(joined)) {
                    joined = bounds(joined, areas[other]);
                    held += pixels(areas[other]);
                    in.push_back(other);
                    isIn[other] = 1;
                    grew = true;
                }
            }
        }
        return std::pair(joined, pixels(joined) - held);
    };
    // The joins that look cheapest from the two areas alone are weighed whole.
    constexpr std::size_t kWeighed = 16;
    std::vector<std::tuple<std::int64_t, std::size_t, std::size_t>> pairs;
    std::vector<std::size_t> in;
    while (areas.size() > 1) {
        pairs.clear();
        for (std::size_t a = 0; a < areas.size(); ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                pairs.emplace_back(pixels(bounds(areas[a], areas[b])) - pixels(areas[a]) - pixels(areas[b]), a, b);
            }
        }
        const auto weighed = pairs.begin() + static_cast<std::ptrdiff_t>(std::min(kWeighed, pairs.size()));
        std::ranges::partial_sort(pairs.begin(), weighed, pairs.end());
        PixelArea best;
        std::int64_t added = std::numeric_limits<std::int64_t>::max();
        for (auto pair = pairs.begin(); pair != weighed; ++pair) {
            const auto [joined, cost] = join(std::get<1>(*pair), std::get<2>(*pair), in);
            if (cost < added) {
                std::tie(best, added) = std::pair(joined, cost);
                taken = in;
            }
        }
        if (areas.size() <= most && added >= kAreaCost) {
            break;
        }
        std::ranges::sort(taken, std::greater{});
        for (const std::size_t index : taken) {
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(index));
        }
        areas.push_back(best);
    }
    return areas;
}

ListComparer::ListComparer() : memory(std::make_unique<Memory>()) {}
ListComparer::ListComparer(ListComparer&&) noexcept = default;
ListComparer& ListComparer::operator=(ListComparer&&) noexcept = default;
ListComparer::~ListComparer() = default;

ListChanges ListComparer::Compare(const DrawList& before, const DrawList& after) {
    Scratch& scratch = *memory;
    RunsOf(before, scratch.oldRuns);
    RunsOf(after, scratch.freshRuns);
    const std::span<const Piece> old = scratch.oldRuns;
    const std::span<const Piece> fresh = scratch.freshRuns;
    ListChanges changes{{}, std::vector<std::optional<std::size_t>>(fresh.size())};
    Matches& matches = scratch.runMatches;
    if (!Common(old, fresh, scratch, matches)) {
        AddGap(old, fresh, changes.areas, scratch);
        return changes;
    }
    std::pair<std::size_t, std::size_t> next{0, 0};
    for (const auto [inOld, inFresh] : matches) {
        AddGap(old.subspan(next.first, inOld - next.first), fresh.subspan(next.second, inFresh - next.second),
               changes.areas, scratch);
        changes.runsBefore[inFresh] = inOld;
        next = {inOld + 1, inFresh + 1};
    }
    AddGap(old.subspan(next.first), fresh.subspan(next.second), changes.areas, scratch);
    return changes;
}

// The cached runs are looked for in order at the start of the later list, with room for as many runs put in among them
// as the longest search allows. A run of either that the other lacks there is a hole.
CacheFit ListComparer::Fit(const DrawList& cached, std::size_t cachedRuns, const DrawList& later) {
    Scratch& scratch = *memory;
    RunsOf(cached, scratch.oldRuns);
    RunsOf(later, scratch.freshRuns);
    const auto first = std::span(scratch.oldRuns).first(std::min(cachedRuns, scratch.oldRuns.size()));
    const auto start =
        std::span(scratch.freshRuns).first(std::min(first.size() + kMostEdits / 2, scratch.freshRuns.size()));
    Matches& matches = scratch.runMatches;
    if (!Common(first, start, scratch, matches)) {
        return {};
    }
    CacheFit fit{{}, matches.empty() ? 0 : matches.back().second + 1};
    scratch.oldMatched.assign(first.size(), false);
    scratch.freshMatched.assign(*fit.runs, false);
    for (const auto [inOld, inFresh] : matches) {
        scratch.oldMatched[inOld] = true;
        scratch.freshMatched[inFresh] = true;
    }
    const auto addUnmatched = [&](std::span<const Piece> runs, const std::vector<bool>& matched) {
        for (std::size_t index = 0; index < matched.size(); ++index) {
            if (!matched[index]) {
                fit.holes.push_back(DrawList::ScreenBounds(runs[index].vertices));
            }
        }
    };
    addUnmatched(first, scratch.oldMatched);
    addUnmatched(start, scratch.freshMatched);
    return fit;
}

} // namespace palq
