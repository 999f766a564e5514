#include "engine/text/Fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#if __has_feature(address_sanitizer)
// Fontconfig keeps offsets in place of pointers, so the leak checker takes what it holds for lost. D-Bus, which
// SDL loads for a window, loses one block of its own.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
#endif

namespace palq {
namespace {

// The system's cache is named so that no font has to be scanned at the start.
constexpr const char* kFontList = R"(<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont><glob>*.*</glob></rejectfont>
    <acceptfont>
      <glob>*/Dosis-*</glob>
      <glob>*/NotoSans-Regular.*</glob>
      <glob>*/NotoSans-Bold.*</glob>
      <glob>*/NotoSansArabic-*</glob>
      <glob>*/NotoSansDevanagari-*</glob>
      <glob>*/NotoSansThai-*</glob>
      <glob>*/NotoSansSymbols*</glob>
      <glob>*/wqy-microhei.*</glob>
    </acceptfont>
  </selectfont>
</fontconfig>)";

/// Dosis comes first in every language, so that numbers always look alike. It has only Latin letters, so a word of
/// another script is never split between fonts.
constexpr std::string_view kFirstFamily = "Dosis";
constexpr std::string_view kLastFamilies =
    "Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai,WenQuanYi Micro Hei,Noto Sans Symbols2";

/// The family that gives a language its own punctuation.
std::string_view FamilyOf(std::string_view language) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFamilies{{{"ko", "WenQuanYi Micro Hei"},
                                                                                      {"ja", "WenQuanYi Micro Hei"},
                                                                                      {"zh", "WenQuanYi Micro Hei"},
                                                                                      {"ar", "Noto Sans Arabic"},
                                                                                      {"hi", "Noto Sans Devanagari"},
                                                                                      {"th", "Noto Sans Thai"}}};
    for (const auto& [code, family] : kFamilies) {
        if (language.starts_with(code)) {
            return family;
        }
    }
    return kFirstFamily;
}

PangoFontMap* MakeFontMap() {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontList), FcTrue);
    FcConfigBuildFonts(config);
    PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
    FcConfigDestroy(config);
    return fonts;
}

Owned<PangoContext> MakeContext(const std::string& language) {
    // Kept for as long as the process, like the glyphs that point into it.
    static PangoFontMap* const kFonts = MakeFontMap();
    Owned<PangoContext> context(pango_font_map_create_context(kFonts));
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    pango_context_set_round_glyph_positions(context.get(), FALSE);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    return context;
}

} // namespace

Owned<PangoLayout> Fonts::NewLayout(const std::string& language, int weight) {
    Owned<PangoLayout> layout(pango_layout_new(MakeContext(language).get()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font,
                                      fmt::format("{},{},{}", kFirstFamily, FamilyOf(language), kLastFamilies).c_str());
    pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    return layout;
}

int Fonts::WeightOf(PangoFont& font) {
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(pango_fc_font_get_pattern(PANGO_FC_FONT(&font)), FC_WEIGHT, 0, &weight);
    return FcWeightToOpenType(weight);
}

} // namespace palq
