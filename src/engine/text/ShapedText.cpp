/*
 * Lays text out with Pango and keeps the results for reuse. A style and a limit are reduced to a
 * Request, which is both the key of the cache and the input of a Shaper. The Shaper measures at
 * one fixed shaping size and scales the numbers, so trying another font size changes the width to
 * wrap at, not the font. Once a size is settled, the lines are walked in order and their glyphs
 * become letters, placed from the start of their own baseline.
 */
#include "engine/text/ShapedText.hpp"

#include "engine/text/Fonts.hpp"
#include "engine/text/Glyph.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Text.hpp"

namespace palq {
namespace {

// As shares of the font size. The fonts' own line heights differ so much that a screen could not be laid out by them.
constexpr float kLineHeight = 1.2f;
constexpr float kTallScriptLineHeight = 1.45f;
/// How much a letter is thickened for each unit of weight that its font lacks.
constexpr float kSpreadPerWeight = 0.00004f;
constexpr int kMarkupExtraWeight = 300;
// Shrinking stops here even if the text still does not fit. A text asked for at this size or less
// is not shrunk at all.
constexpr int kSmallestFontSize = 8;

/// All that decides how a text is shaped.
struct Request {
    std::string text;
    std::string language;
    int size;
    int weight;
    float outline;
    float lineSpacing;
    int width;
    int height;
    bool wrap;
    bool shrinkToFit;
    bool markup;

    bool operator==(const Request&) const = default;
};

struct RequestHash {
    // Requests that differ only in a field left out here, such as the weight, share a hash. The
    // comparison of whole requests tells them apart.
    std::size_t operator()(const Request& request) const {
        return std::hash<std::string>()(request.text) ^ static_cast<std::size_t>(request.size + 1021 * request.width);
    }
};

int NumericWeight(FontWeight weight) {
    // In the order of FontWeight, whose value is the index.
    constexpr std::array<int, 3> kWeights{PANGO_WEIGHT_MEDIUM, PANGO_WEIGHT_BOLD, PANGO_WEIGHT_ULTRABOLD};
    return kWeights.at(static_cast<std::size_t>(weight));
}

bool IsOfTallScript(char32_t character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_DEVANAGARI ||
           script == G_UNICODE_SCRIPT_THAI;
}

class Shaper {
public:
    explicit Shaper(const Request& wanted)
        : request(wanted),
          marked(request.text, request.markup),
          layout(Fonts::NewLayout(request.language, request.weight)) {
        const char* text = marked.text.c_str();
        for (const char* at = text; *at; at = g_utf8_next_char(at)) {
            // Gives each byte of a character that character's index. For "éa", where the first
            // letter takes two bytes, the table is 0, 0, 1, and the entry added after the loop is
            // 2.
            characterAtByte.resize(g_utf8_next_char(at) - text, static_cast<int>(shaped.characters.size()));
            shaped.characters += static_cast<char32_t>(g_utf8_get_char(at));
        }
        // A line can start at the very end, in an empty text or after a closing line break, so
        // that position needs an entry too.
        characterAtByte.push_back(static_cast<int>(shaped.characters.size()));
        // A single character of a tall script widens the step between all lines, so that they stay
        // evenly spaced.
        lineStep = request.lineSpacing *
                   (std::ranges::any_of(shaped.characters, IsOfTallScript) ? kTallScriptLineHeight : kLineHeight);
        pango_layout_set_text(layout.get(), text, -1);
        MarkBold();
    }

    ShapedText Shape() && {
        // While sizes are tried, lines break only between words, so a word that is too long counts
        // as too wide and forces a smaller size. For the final lines such a word may be broken
        // inside, which matters when even the smallest size is too large or shrinking is off.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
        UseSize(request.shrinkToFit ? LargestSizeThatFits() : request.size);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
            AddLine(*static_cast<PangoLayoutLine*>(line->data));
        }
        // Three lines at size 20 with normal spacing take (1.2 + 2 * 1.2) * 20 = 72. A layout has
        // at least one line, even for an empty text, so the subtraction cannot wrap round.
        shaped.size.y = (kLineHeight + lineStep * static_cast<float>(shaped.lines.size() - 1)) * shaped.fontSize;
        return std::move(shaped);
    }

private:
    // Extra bold, 800, would become 1100 and is capped at 1000, the heaviest weight that Pango
    // names.
    int BoldWeight() const { return std::min<int>(request.weight + kMarkupExtraWeight, PANGO_WEIGHT_ULTRAHEAVY); }
    // From Pango's units at the shaping size to layout pixels at the current font size, so UseSize
    // must have run first.
    float ToLayout(int length) const {
        return static_cast<float>(length) * shaped.fontSize / (Fonts::kShapingSize * PANGO_SCALE);
    }

    void MarkBold() {
        PangoAttrList* attributes = pango_attr_list_new();
        for (guint byte = 0; byte < marked.marks.size(); ++byte) {
            if (marked.marks[byte].bold) {
                PangoAttribute* bold = pango_attr_weight_new(static_cast<PangoWeight>(BoldWeight()));
                bold->start_index = byte;
                bold->end_index = byte + 1;
                // Takes ownership of the attribute and merges it with an equal neighbour, so a
                // bold stretch ends up as one range.
                pango_attr_list_change(attributes, bold);
            }
        }
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }

    void UseSize(int size) {
        shaped.fontSize = static_cast<float>(size);
        // The area is scaled to the shaping size instead of the font to the area: half the font
        // size gives twice the width here. The font size must be set before, since ToLayout reads
        // it. The cap keeps the result within an int when the font is tiny and the area wide.
        if (request.wrap && request.width > 0) {
            constexpr float kWidest = 1e9f;
            pango_layout_set_width(layout.get(),
                                   CeilToInt(std::min(static_cast<float>(request.width) / ToLayout(1), kWidest)));
        }
    }

    bool FitsAt(int size) {
        // The wrap width was rounded up to a whole Pango unit, so a line that fills it can come
        // out a trace wider than the limit.
        constexpr float kTolerance = 0.01f;
        UseSize(size);
        int width = 0;
        pango_layout_get_size(layout.get(), &width, nullptr);
        // The clear space above the first line and below the last may stick out.
        const auto lineCount = static_cast<float>(pango_layout_get_line_count(layout.get()));
        // One line at size 20 needs a height of 20 here, though it is given 24 in the finished
        // text.
        const float height = (1 + lineStep * (lineCount - 1)) * shaped.fontSize;
        return (request.width <= 0 || ToLayout(width) <= static_cast<float>(request.width) + kTolerance) &&
               (request.height <= 0 || height <= static_cast<float>(request.height));
    }

    int LargestSizeThatFits() {
        if (request.size <= kSmallestFontSize || FitsAt(request.size)) {
            return request.size;
        }
        // Halves the range between a size taken as fitting and one known to be too large. From 32
        // it tries 20, then 26 if 20 fits or 14 if not. The smallest size is returned untested
        // when nothing above it fits. The layout is left at the last size tried, so the caller has
        // to set the result again.
        int fitting = kSmallestFontSize;
        for (int tooLarge = request.size; tooLarge - fitting > 1;) {
            const int middle = std::midpoint(fitting, tooLarge);
            (FitsAt(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    void AddLine(const PangoLayoutLine& line) {
        // Centres the capitals in the line's height. At size 100 the first baseline lies 96 below
        // the top, which leaves 24 above a capital of 72 and 24 below the baseline.
        const float drop =
            (kLineHeight + ShapedText::kCapHeight) / 2 + lineStep * static_cast<float>(shaped.lines.size());
        // The line goes in before its runs, because AddRun adds to the width of the last line and
        // takes its index. The drop above counts only the lines before this one.
        shaped.lines.push_back({characterAtByte.at(line.start_index), 0, -drop * shaped.fontSize});
        for (GSList* run = line.runs; run; run = run->next) {
            AddRun(*static_cast<PangoGlyphItem*>(run->data));
        }
        shaped.size.x = std::max(shaped.size.x, shaped.lines.back().width);
    }

    void AddRun(const PangoGlyphItem& run) {
        PangoFont* font = run.item->analysis.font;
        // The line's width so far doubles as the pen's position. The reference holds because no
        // line is added during a run.
        float& x = shaped.lines.back().width;
        for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[index];
            // Clusters count bytes from the start of the run, while the marks and the character
            // table count from the start of the text.
            const int byte = run.item->offset + run.glyphs->log_clusters[index];
            const float advance = ToLayout(info.geometry.width);
            if (!font || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
                ++shaped.missingCharacters;
            }
            // An empty glyph makes no letter but still moves the pen on. A missing character that
            // has a font does make one, so that its box is drawn.
            if (font && info.glyph != PANGO_GLYPH_EMPTY) {
                const MarkedText::Marks marks = marked.marks.at(byte);
                // Where 800 is wanted and the font has 700, a letter at size 50 is spread by 100 *
                // 0.00004 * 50 = 0.2 pixels. A font that is heavier than wanted is left as it is.
                const int lacking = std::max((marks.bold ? BoldWeight() : request.weight) - Fonts::WeightOf(*font), 0);
                const float spread = static_cast<float>(lacking) * kSpreadPerWeight * shaped.fontSize;
                // The outline shrinks with the text: 4 pixels at size 40 become 2 when the text is
                // fitted at 20.
                const float outline = request.outline * shaped.fontSize / static_cast<float>(request.size);
                shaped.letters.push_back({&Glyph::Get(*font, info.glyph, shaped.fontSize, spread),
                                          &Glyph::Get(*font, info.glyph, shaped.fontSize, spread + outline),
                                          {x + ToLayout(info.geometry.x_offset), -ToLayout(info.geometry.y_offset)},
                                          advance,
                                          static_cast<int>(shaped.lines.size()) - 1,
                                          characterAtByte.at(byte),
                                          marks.struck});
            }
            x += advance;
        }
    }

    // Only referred to, so the request must outlive the shaper. It is declared before the text and
    // the layout because both are initialised from it.
    const Request& request;
    MarkedText marked;
    Owned<PangoLayout> layout;
    std::vector<int> characterAtByte;
    float lineStep = kLineHeight;
    ShapedText shaped;
};

/// Keeps the texts that were used lately. When the recent ones grow too many they become the old ones, and what was
/// old and not used again is forgotten.
class ShapeCache {
public:
    const ShapedText& Get(Request request) {
        constexpr std::size_t kMostRecent = 512;
        if (const auto found = recent.find(request); found != recent.end()) {
            return found->second;
        }
        if (recent.size() >= kMostRecent) {
            // This drops the former old texts, which is why an earlier result may be gone after
            // the next call.
            old = std::exchange(recent, {});
        }
        // Moves the entry itself from one map to the other, so nothing is shaped or copied again.
        if (auto kept = old.extract(request)) {
            return recent.insert(std::move(kept)).position->second;
        }
        ShapedText shaped = Shaper(request).Shape();
        return recent.emplace(std::move(request), std::move(shaped)).first->second;
    }

private:
    std::unordered_map<Request, ShapedText, RequestHash> recent;
    std::unordered_map<Request, ShapedText, RequestHash> old;
};

} // namespace

const ShapedText& ShapedText::Of(std::string_view text, const TextStyle& style, Vec2 limit) {
    // Less than a pixel is rounding, which must not make a text that was measured to fit break or shrink.
    constexpr float kRounding = 0.001f;
    // Shared by all callers without a lock, so calls must not overlap.
    static ShapeCache cache;
    // The language is settled here, so that a change of the setting leads to another key. The size
    // is at least 1 because the outline is divided by it. A limit of 100.0005 becomes 100, one of
    // 100.4 becomes 101, and one of zero stays zero, which means no limit.
    return cache.Get({.text = std::string(text),
                      .language = style.language.empty() ? TextLanguage() : style.language,
                      .size = std::max(RoundToInt(style.size), 1),
                      .weight = NumericWeight(style.weight),
                      .outline = style.outline,
                      .lineSpacing = style.lineSpacing,
                      .width = CeilToInt(limit.x - kRounding),
                      .height = CeilToInt(limit.y - kRounding),
                      .wrap = style.wrap,
                      .shrinkToFit = style.shrinkToFit,
                      .markup = style.markup});
}

} // namespace palq
