#include "tools/assetgen/pack/Placement.h"

#include "tools/assetgen/ui/UiArt.h"

#include <array>

namespace assetgen {
namespace {

constexpr std::array<const char*, 19> kSheets = {
    "common",   "menu",        "game_ui",  "fishs_0",    "fishs_1",      "fishs_2",   "fishs_3",
    "weapon_0", "weapon_1",    "weapon_2", "weapon_3",   "super_weapon", "tutorials", "room_select",
    "store",    "achievement", "egg",      "ice_effect", "fire_effect",
};

// Field frames by the sheet that is loaded whenever they are shown.
//
// The hunt loads game_ui, fishs_0, fishs_3, the four cannon sheets and super_weapon, plus fishs_1
// on map 1 and fishs_2 on map 2; the tutorial loads game_ui, fishs_0, fishs_3, weapon_0,
// weapon_2 and super_weapon. Birds are split so that every map finds the kinds it can spawn:
//   map 0 spawns 0-11 and 19          -> fishs_0 (0-8) and fishs_3 (9-11, 19), always loaded
//   map 1 adds 12-15 (spawns, tasks)  -> fishs_1
//   map 2 adds 16-18 (spawns, tasks)  -> fishs_2
// The tutorial's waves use kinds 0-4 and its cannons 0, 2 and the lightning cannon, all in sheets
// it loads. Coins, the flying egg and the skill range ring appear in the hunt and the tutorial,
// so they sit in game_ui, which both load. The egg bonus and the two skill bursts load their own
// sheets while they are shown. Menu birds fly only over the main menu.
constexpr PlacementRow kRows[] = {
    {"fish_0_#_#.png", "fishs_0"},
    {"fish_1_#_#.png", "fishs_0"},
    {"fish_2_#_#.png", "fishs_0"},
    {"fish_3_#_#.png", "fishs_0"},
    {"fish_4_#_#.png", "fishs_0"},
    {"fish_5_#_#.png", "fishs_0"},
    {"fish_6_#_#.png", "fishs_0"},
    {"fish_7_#_#.png", "fishs_0"},
    {"fish_8_#_#.png", "fishs_0"},
    {"fish_9_#_#.png", "fishs_3"},
    {"fish_10_#_#.png", "fishs_3"},
    {"fish_11_#_#.png", "fishs_3"},
    {"fish_19_#_#.png", "fishs_3"},
    {"fish_12_#_#.png", "fishs_1"},
    {"fish_13_#_#.png", "fishs_1"},
    {"fish_14_#_#.png", "fishs_1"},
    {"fish_15_#_#.png", "fishs_1"},
    {"fish_16_#_#.png", "fishs_2"},
    {"fish_17_#_#.png", "fishs_2"},
    {"fish_18_#_#.png", "fishs_2"},
    {"menu_bird_#_#_#.png", "menu"},
    {"weapon_0_#_0.png", "weapon_0"},
    {"bullet_0_#.png", "weapon_0"},
    {"net_0_#.png", "weapon_0"},
    {"weapon_1_#_0.png", "weapon_1"},
    {"bullet_1_#.png", "weapon_1"},
    {"net_1_#.png", "weapon_1"},
    {"weapon_2_#_0.png", "weapon_2"},
    {"bullet_2_#.png", "weapon_2"},
    {"net_2_#.png", "weapon_2"},
    {"weapon_3_#_0.png", "weapon_3"},
    {"bullet_3_#.png", "weapon_3"},
    {"net_3_#.png", "weapon_3"},
    {"weapon_4_#_0.png", "super_weapon"},
    {"lightning_#.png", "super_weapon"},
    {"collect_power_#.png", "super_weapon"},
    {"weapon_fire_#.png", "super_weapon"},
    {"light_#.png", "super_weapon"},
    {"gold_#.png", "game_ui"},
    {"egg_fly.png", "game_ui"},
    {"skill_effect_range.png", "game_ui"},
    {"egg_#.png", "egg"},
    {"egg_gold.png", "egg"},
    {"hammer.png", "egg"},
    {"ice_effect_#.png", "ice_effect"},
    {"fire_effect_#.png", "fire_effect"},
};

} // namespace

const std::span<const PlacementRow> kFieldPlacement{kRows};

std::span<const char* const> knownSheets() {
    return kSheets;
}

std::vector<PlacementRow> allPlacementRows() {
    std::vector<PlacementRow> rows(kFieldPlacement.begin(), kFieldPlacement.end());
    rows.insert(rows.end(), kUiPlacement.begin(), kUiPlacement.end());
    return rows;
}

} // namespace assetgen
