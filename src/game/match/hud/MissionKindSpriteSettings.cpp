/*
 * Turns a kind of goal into a sprite name in three steps: the fixed table, then the list held by
 * the settings, then the fallback name. The table is searched first, so a list entry for a kind
 * that the table already holds has no effect.
 */
#include "game/match/hud/MissionKindSpriteSettings.hpp"

#include <algorithm>
#include <array>

namespace palq {
namespace {

constexpr std::string_view kNoSprite = "Dummy";

struct FixedSprite {
    MissionKind kind;
    std::string_view name;
};

// Bottle's row gives the fallback name, which also keeps the list from naming a sprite for it.
constexpr auto kFixedSprites = std::to_array<FixedSprite>({
    {MissionKind::Red, "gem1"},
    {MissionKind::Yellow, "gem2"},
    {MissionKind::Green, "gem3"},
    {MissionKind::Blue, "gem4"},
    {MissionKind::Purple, "gem5"},
    {MissionKind::Orange, "gem6"},
    {MissionKind::Spiral, "spiral"},
    {MissionKind::LollyCage, "cage_1"},
    {MissionKind::IceCage, "ice_cage_1"},
    {MissionKind::Cracker, "panel_cracker_rnd"},
    {MissionKind::Bottle, kNoSprite},
    {MissionKind::S_Tree, "stree03"},
    {MissionKind::Line, "top_item_11"},
    {MissionKind::Line_Line, "top_item_12"},
    {MissionKind::Cross, "top_item_08"},
    {MissionKind::Cross_Line, "top_item_13"},
    {MissionKind::Cross_Cross, "top_item_10"},
    {MissionKind::Bomb, "top_item_02"},
    {MissionKind::Bomb_Line, "top_item_05"},
    {MissionKind::Bomb_Cross, "top_item_04"},
    {MissionKind::Bomb_Bomb, "top_item_03"},
    {MissionKind::Rainbow, "item_rainbow"},
    {MissionKind::Rainbow_Line, "top_item_14"},
    {MissionKind::Rainbow_Cross, "top_item_09"},
    {MissionKind::Rainbow_Bomb, "top_item_06"},
    {MissionKind::Rainbow_Rainbow, "top_item_07"},
    {MissionKind::StrawberryCake, "cake_1"},
    {MissionKind::ChocolatePiece, "cake_2"},
    {MissionKind::MintCake, "cake_3"},
    {MissionKind::Parfait, "cake_4"},
    {MissionKind::WhiteCake, "cake_5"},
    {MissionKind::Hamburger, "cake_6"},
    {MissionKind::IceCream, "icecream_1"},
    {MissionKind::Jam, "jam_7"},
    {MissionKind::Relic, "Panel_Relic"},
    {MissionKind::Score, "btn_rank"},
    {MissionKind::Hunter, "hunter"},
});

} // namespace

std::string MissionKindSpriteSettings::GetName(MissionKind kind) const {
    if (const auto* fixed = std::ranges::find(kFixedSprites, kind, &FixedSprite::kind); fixed != kFixedSprites.end()) {
        return std::string(fixed->name);
    }
    // If the list has two entries for one kind, the first counts, even when its name is empty: the
    // result is then the fallback, not the second entry's name.
    const auto listed = std::ranges::find(Value(), kind, &MissionKindSprite::Mission);
    // The test for the end has to come first, since there is no entry there whose name could be
    // read.
    return listed == Value().end() || listed->SpriteName.empty() ? std::string(kNoSprite) : listed->SpriteName;
}

} // namespace palq
