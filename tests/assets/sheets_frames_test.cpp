// The sprite sheets as shipped: every frame name the game formats exists in exactly one sheet, in a
// sheet that is loaded whenever that frame is shown; every sheet texture is within the size the
// phones can load, matches the size its property list states, and holds every frame rectangle.
#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using plume::FileUtils;
using plume::SpriteFrameCache;
using plume::ValueMap;

// Upper limit in pixels for both the width and the height of a sheet texture.
constexpr int kMaxTexture = 2048;

// The number in the type must match the list. With too few names the rest would be null pointers,
// which the loops below would turn into strings. A sheet left out of this list is not seen by any
// test here.
constexpr std::array<const char*, 19> kSheets = {
    "common",   "menu",        "game_ui",  "fishs_0",    "fishs_1",      "fishs_2",   "fishs_3",
    "weapon_0", "weapon_1",    "weapon_2", "weapon_3",   "super_weapon", "tutorials", "room_select",
    "store",    "achievement", "egg",      "ice_effect", "fire_effect",
};

// Flight-animation frames per bird kind; the struggle animation has four for every kind.
constexpr std::array<int, 20> kFlightFrames = {4, 6, 6, 6, 5, 6, 6, 5, 6, 6, 6, 6, 7, 5, 5, 4, 6, 6, 6, 8};

// Fills each "%d" of a frame-name pattern with the next number, as the game formats its names.
std::string fmt(std::string_view pattern, std::initializer_list<int> numbers) {
    std::string out;
    auto next = numbers.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        // substr() shortens itself at the end of the pattern, so the last character is compared
        // without reading too far. Once the numbers run out, a further "%d" is copied as it
        // stands; numbers left over are ignored. For example, "weapon_%d_%d_0.png" with {2, 3}
        // gives "weapon_2_3_0.png".
        if (pattern.substr(i, 2) == "%d" && next != numbers.end()) {
            out += std::to_string(*next++);
            // Skips the 'd'; the loop's own step has only passed the '%'.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Appends `count` names numbered from 0: base "gold" with 5 gives gold_0.png to gold_4.png. What
// is already in `out` stays, so calls can be chained to build one list.
void addAnimation(std::vector<std::string>& out, const std::string& base, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(base + "_" + std::to_string(i) + ".png");
    }
}

// Lists the flight frames first and then the four struggle frames. Kind 12 has 7 flight frames, so
// it gives fish_12_0_0.png to fish_12_0_6.png and fish_12_1_0.png to fish_12_1_3.png, 11 names in
// all. The kind must be 0 to 19, as the table is indexed without a check.
std::vector<std::string> birdFrames(int kind) {
    std::vector<std::string> out;
    addAnimation(out, fmt("fish_%d_0", {kind}), kFlightFrames[static_cast<size_t>(kind)]);
    addAnimation(out, fmt("fish_%d_1", {kind}), 4);
    return out;
}

std::vector<std::string> cannonFrames(int weapon) {
    std::vector<std::string> out;
    for (int level = 0; level <= 4; ++level) {
        out.push_back(fmt("weapon_%d_%d_0.png", {weapon, level}));
        // Weapons 0 to 3 have a bullet and a net for each of the five levels, which makes 15
        // names. Weapon 4 has only its five cannon pictures, because it uses the lightning frames
        // instead.
        if (weapon < 4) {
            out.push_back(fmt("bullet_%d_%d.png", {weapon, level}));
            out.push_back(fmt("net_%d_%d.png", {weapon, level}));
        }
    }
    return out;
}

std::vector<std::string> lightningFrames() {
    // Weapon 4's own five pictures plus 4 + 12 + 4 + 5 effect frames, 30 names in total.
    std::vector<std::string> out = cannonFrames(4);
    addAnimation(out, "lightning", 4);
    addAnimation(out, "collect_power", 12);
    addAnimation(out, "weapon_fire", 4);
    addAnimation(out, "light", 5);
    return out;
}

// Every frame name that some screen of the game formats or names.
std::vector<std::string> everyFrameTheGameAsksFor() {
    // The list is kept by hand: a frame that the game starts to use has to be added here, or no
    // test will look for it. A name listed twice does no harm, because each entry is looked up on
    // its own.
    std::vector<std::string> out;
    auto append = [&](const std::vector<std::string>& more) {
        out.insert(out.end(), more.begin(), more.end());
    };
    for (int kind = 0; kind < 20; ++kind) {
        append(birdFrames(kind));
    }
    // The menu's bird has as many frames as the flight of kind 2, which is 6, but under names of
    // its own.
    addAnimation(out, "menu_bird_2_0", kFlightFrames[2]);
    for (int weapon = 0; weapon <= 3; ++weapon) {
        append(cannonFrames(weapon));
    }
    append(lightningFrames());
    addAnimation(out, "gold", 5);
    addAnimation(out, "egg", 10);
    addAnimation(out, "ice_effect", 9);
    addAnimation(out, "fire_effect", 8);
    for (const char* name : {"egg_fly.png",
                             "egg_gold.png",
                             "hammer.png",
                             "skill_effect_range.png",
                             "num_x.png",
                             "achieve_bg.png",
                             "achieve_item_bg_act.png",
                             "achieve_item_bg_dis.png",
                             "arrow_left.png",
                             "arrow_right.png",
                             "banner_item.png",
                             "btn_achieve_dow.png",
                             "btn_achieve_nor.png",
                             "btn_camera_nor.png",
                             "btn_close_dow.png",
                             "btn_close_nor.png",
                             "btn_closeroomselect.png",
                             "btn_egg_dis.png",
                             "btn_egg_nor.png",
                             "btn_gold_dow.png",
                             "btn_gold_nor.png",
                             "btn_help_dow.png",
                             "btn_help_nor.png",
                             "btn_item_dow.png",
                             "btn_item_nor.png",
                             "btn_leader_dow.png",
                             "btn_leader_nor.png",
                             "btn_moregame_dow.png",
                             "btn_moregame_nor.png",
                             "btn_pause_dow.png",
                             "btn_pause_nor.png",
                             "btn_plus_dow.png",
                             "btn_plus_nor.png",
                             "btn_prop_bg.png",
                             "btn_prop_dow.png",
                             "btn_prop_nor.png",
                             "btn_purchase_dow.png",
                             "btn_purchase_nor.png",
                             "btn_reduce_dow.png",
                             "btn_reduce_nor.png",
                             "btn_setting_dow.png",
                             "btn_setting_nor.png",
                             "btn_share_dow.png",
                             "btn_share_nor.png",
                             "btn_start_dow.png",
                             "btn_start_nor.png",
                             "btn_store_dow.png",
                             "btn_store_nor.png",
                             "btn_weapon_exchange_dow.png",
                             "btn_weapon_exchange_nor.png",
                             "circle.png",
                             "clock.png",
                             "content_bg.png",
                             "dot_negitive.png",
                             "dot_positive.png",
                             "free_gold_dow.png",
                             "free_gold_nor.png",
                             "gold_num_bg.png",
                             "hand.png",
                             "help_birds.png",
                             "item_bg.png",
                             "item_bg_dow.png",
                             "item_info_bg.png",
                             "level_bar.png",
                             "level_bar_bg.png",
                             "level_bg.png",
                             "level_name_bg.png",
                             "lock.png",
                             "lock_bg.png",
                             "map_bg.png",
                             "map_none.png",
                             "menu_bottom_bar.png",
                             "normal_btn_dow.png",
                             "normal_btn_nor.png",
                             "pause_panel.png",
                             "power_bar_bg.png",
                             "power_bg.png",
                             "prompt_bg.png",
                             "prop_bg.png",
                             "prop_bianshen.png",
                             "prop_bingdong.png",
                             "prop_huoyan.png",
                             "prop_jiabei.png",
                             "prop_wang.png",
                             "sign_gold.png",
                             "sign_money.png",
                             "sp_purchase_done.png",
                             "store_bg.png",
                             "switch_bg.png",
                             "switch_off.png",
                             "switch_on.png",
                             "switch_off_en.png",
                             "switch_on_en.png",
                             "switch_off_fr.png",
                             "switch_on_fr.png",
                             "switch_off_ru.png",
                             "switch_on_ru.png",
                             "switch_off_ja.png",
                             "switch_on_ja.png",
                             "switch_off_ko.png",
                             "switch_on_ko.png",
                             "switch_off_es.png",
                             "switch_on_es.png",
                             "switch_off_pt.png",
                             "switch_on_pt.png",
                             "switch_off_de.png",
                             "switch_on_de.png",
                             "switch_off_it.png",
                             "switch_on_it.png",
                             "switch_off_id.png",
                             "switch_on_id.png",
                             "task_bg.png",
                             "task_btn_dow.png",
                             "task_btn_nor.png",
                             "task_game.png",
                             "task_hint.png",
                             "task_hunt.png",
                             "task_tip.png",
                             "tip_bg_0.png",
                             "tip_bg_1.png",
                             "title_bubble.png",
                             "title_pop.png",
                             "title_star.png",
                             "tutorials_exit_dow.png",
                             "tutorials_exit_nor.png",
                             "weapon_not_own.png"}) {
        out.push_back(name);
    }
    // Skills and weapons are both numbered 0 to 4, so one loop covers their buttons, icons and
    // pictures.
    for (int i = 0; i <= 4; ++i) {
        out.push_back(fmt("btn_prop_%d_nor.png", {i}));
        out.push_back(fmt("btn_prop_%d_dis.png", {i}));
        out.push_back(fmt("weapon_icon_%d.png", {i}));
        out.push_back(fmt("weapon_%d.png", {i}));
    }
    for (int i = 0; i <= 3; ++i) {
        out.push_back(fmt("money_%d.png", {i}));
    }
    for (int i = 0; i <= 2; ++i) {
        out.push_back(fmt("map_%d.png", {i}));
    }
    out.push_back("star0.png");
    out.push_back("star1.png");
    return out;
}

// Width and height from a PNG file's header, or {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Just enough of the file for the size: 8 bytes of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height. That makes 24 bytes.
    std::array<unsigned char, 24> h{};
    // A missing or shorter file fails the read and reports {0, 0}, which the caller's check for a
    // width above 0 turns into a test failure.
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) {
        return {0, 0};
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (size_t i = 0; i < 8; ++i) {
        if (h[i] != kSignature[i]) {
            return {0, 0};
        }
    }
    // PNG stores numbers with the highest byte first. Each byte is widened to 32 unsigned bits
    // before the shift, as shifting a plain int by 24 could overflow. For example, the bytes 00 00
    // 04 00 give 4 << 8 = 1024.
    auto be32 = [&](size_t at) {
        return static_cast<int>((std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) |
                                (std::uint32_t{h[at + 2]} << 8) | std::uint32_t{h[at + 3]});
    };
    return {be32(16), be32(20)};
}

// Holds the parsed property lists of all sheets, read once and shared by every test of the suite.
// The tests only read them, so their order does not matter.
class SheetsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The search path has to come first, because the sheets are then asked for by relative
        // names such as "res/common.plist".
        FileUtils::getInstance().setSearchPaths({PLUME_ASSET_DIR});
        for (const char* sheet : kSheets) {
            sheets_[sheet] =
                FileUtils::getInstance().getValueMapFromFile(std::string("res/") + sheet + ".plist");
        }
    }
    // FileUtils is a singleton, so it is reset to keep this suite's search path from reaching
    // other tests in the same program.
    static void TearDownTestSuite() { FileUtils::getInstance().resetForTests(); }

    static const ValueMap& framesOf(const std::string& sheet) {
        // Static, so that the returned reference stays valid after the call. A sheet without a
        // "frames" map counts as empty here, while a name that is not in kSheets makes at() throw.
        static const ValueMap kEmpty;
        const plume::Value& frames = plume::valueForKey(sheets_.at(sheet), "frames");
        return frames.getType() == plume::Value::Type::MAP ? frames.asValueMap() : kEmpty;
    }

    // The sheets holding `frame`.
    static std::vector<std::string> sheetsWith(const std::string& frame) {
        // Collects all the holders instead of stopping at the first, so the callers can tell a
        // missing frame (0) from a repeated one (2 or more).
        std::vector<std::string> out;
        for (const char* sheet : kSheets) {
            if (framesOf(sheet).contains(frame)) {
                out.push_back(sheet);
            }
        }
        return out;
    }

    static void expectLoadedBy(const std::vector<std::string>& frames, const std::set<std::string>& loaded,
                               const char* moment) {
        for (const auto& frame : frames) {
            const auto where = sheetsWith(frame);
            // Protects where[0] below from an empty result. A fatal assertion leaves only this
            // helper, not the calling test: the remaining names of this call are skipped, and the
            // next call still runs.
            ASSERT_EQ(where.size(), 1u) << frame;
            EXPECT_TRUE(loaded.contains(where[0]))
                << frame << " is in " << where[0] << ", not loaded " << moment;
        }
    }

    static std::map<std::string, ValueMap> sheets_;
};

std::map<std::string, ValueMap> SheetsTest::sheets_;

TEST_F(SheetsTest, EveryFrameTheGameNamesIsInExactlyOneSheet) {
    for (const auto& frame : everyFrameTheGameAsksFor()) {
        const auto where = sheetsWith(frame);
        // Not fatal, so a single run reports every missing or repeated frame.
        EXPECT_EQ(where.size(), 1u) << frame << " is in " << where.size() << " sheets";
    }
}

TEST_F(SheetsTest, NoFrameNameIsSharedBetweenSheets) {
    std::map<std::string, std::string> owner;
    for (const char* sheet : kSheets) {
        for (const auto& [name, value] : framesOf(sheet)) {
            // emplace() does not overwrite, so on a clash `it` still points to the sheet that had
            // the name first, and the message can name both. This covers every name in the sheets,
            // including those the hand-kept list above does not mention.
            const auto [it, fresh] = owner.emplace(name, sheet);
            EXPECT_TRUE(fresh) << name << " is in both " << it->second << " and " << sheet;
            EXPECT_LT(name.size(), 64u) << name;
        }
    }
}

TEST_F(SheetsTest, TexturesFitTheLimitMatchTheirMetadataAndHoldEveryFrame) {
    for (const char* sheet : kSheets) {
        SCOPED_TRACE(sheet);
        const plume::Value& meta = plume::valueForKey(sheets_.at(sheet), "metadata");
        // The lookups below need a map here. A failure ends the whole test, so the sheets after
        // this one are not examined in that run.
        ASSERT_EQ(meta.getType(), plume::Value::Type::MAP);
        EXPECT_EQ(plume::valueForKey(meta.asValueMap(), "format").asInt(), 2);
        const std::string texture = plume::valueForKey(meta.asValueMap(), "textureFileName").asString();
        // The sheet's name is used for both files, so menu.plist must point to menu.png.
        EXPECT_EQ(texture, std::string(sheet) + ".png");
        plume::Size stated;
        ASSERT_TRUE(
            SpriteFrameCache::parseSize(plume::valueForKey(meta.asValueMap(), "size").asString(), stated));
        // The size is read from the picture file itself, to be compared with what the property
        // list claims. A sheet that was repacked without updating its list shows up here.
        const auto [w, h] = pngSize(std::string(PLUME_ASSET_DIR) + "/res/" + texture);
        EXPECT_EQ(w, static_cast<int>(stated.width));
        EXPECT_EQ(h, static_cast<int>(stated.height));
        // An unreadable picture gives 0, which would pass the upper limits, so it is ruled out
        // separately.
        EXPECT_GT(w, 0);
        EXPECT_LE(w, kMaxTexture);
        EXPECT_LE(h, kMaxTexture);
        // Without this check a sheet with no frames would skip the loop below and pass.
        ASSERT_FALSE(framesOf(sheet).empty());
        for (const auto& [name, value] : framesOf(sheet)) {
            const ValueMap& f = value.asValueMap();
            plume::Rect rect;
            plume::Rect kept;
            plume::Size source;
            ASSERT_TRUE(SpriteFrameCache::parseRect(plume::valueForKey(f, "frame").asString(), rect)) << name;
            ASSERT_TRUE(
                SpriteFrameCache::parseRect(plume::valueForKey(f, "sourceColorRect").asString(), kept))
                << name;
            ASSERT_TRUE(SpriteFrameCache::parseSize(plume::valueForKey(f, "sourceSize").asString(), source))
                << name;
            // The rectangle gives the size of the upright picture. When the frame is stored turned
            // by a quarter, it covers the texture with its sides swapped. For example, a rotated
            // 30 x 50 frame at (100, 0) reaches x = 150 and y = 30.
            const bool rotated = plume::valueForKey(f, "rotated").asBool();
            const float tw = rotated ? rect.size.height : rect.size.width;
            const float th = rotated ? rect.size.width : rect.size.height;
            EXPECT_GE(rect.origin.x, 0) << name;
            EXPECT_GE(rect.origin.y, 0) << name;
            EXPECT_LE(rect.origin.x + tw, static_cast<float>(w)) << name;
            EXPECT_LE(rect.origin.y + th, static_cast<float>(h)) << name;
            // The kept part lies inside the untrimmed picture, with the size of the texture rectangle.
            EXPECT_EQ(kept.size.width, rect.size.width) << name;
            EXPECT_EQ(kept.size.height, rect.size.height) << name;
            EXPECT_LE(kept.origin.x + kept.size.width, source.width) << name;
            EXPECT_LE(kept.origin.y + kept.size.height, source.height) << name;
            // Offset: the kept part's centre from the picture's centre, y pointing up.
            plume::Vec2 offset;
            ASSERT_TRUE(SpriteFrameCache::parseVec2(plume::valueForKey(f, "offset").asString(), offset))
                << name;
            // Example: a 100 x 80 picture whose kept part is 60 x 40 at (10, 10). The kept centre
            // is (40, 30), so the offset is 40 - 50 = -10 across and 40 - 30 = 10 up. The y
            // subtraction runs the other way because the kept rectangle counts y from the top.
            EXPECT_FLOAT_EQ(offset.x, kept.origin.x + kept.size.width / 2 - source.width / 2) << name;
            EXPECT_FLOAT_EQ(offset.y, source.height / 2 - (kept.origin.y + kept.size.height / 2)) << name;
        }
    }
}

// Frames of one animation share one picture size, so a flapping bird does not jump.
TEST_F(SheetsTest, AnimationFramesShareTheirPictureSize) {
    // Reads the untrimmed size, since the trimmed rectangles may well differ from frame to frame.
    // A frame that is in no sheet yields a default Size; the test for exactly one sheet is the one
    // that reports missing names.
    auto sizeOf = [&](const std::string& frame) {
        plume::Size s;
        for (const char* sheet : kSheets) {
            if (framesOf(sheet).contains(frame)) {
                SpriteFrameCache::parseSize(
                    plume::valueForKey(framesOf(sheet).at(frame).asValueMap(), "sourceSize").asString(), s);
            }
        }
        return s;
    };
    for (int kind = 0; kind < 20; ++kind) {
        const auto frames = birdFrames(kind);
        // Flight and struggle frames are both compared with the first flight frame, so a bird
        // keeps its picture size when it changes from one animation to the other.
        const plume::Size first = sizeOf(frames.front());
        for (const auto& f : frames) {
            EXPECT_EQ(sizeOf(f).width, first.width) << f;
            EXPECT_EQ(sizeOf(f).height, first.height) << f;
        }
    }
}

// The hunt loads game_ui, fishs_0, fishs_3, the four cannon sheets, super_weapon and the map's own
// bird sheet; every kind the map can spawn, or a task on that map can ask for, must be there.
TEST_F(SheetsTest, EachMapLoadsTheBirdsItCanSpawnAndItsCannons) {
    // One map with the sheet it adds to the common load, if any, and the bird kinds that can
    // appear on it. Kinds 0 to 11 and 19 are on every map, 12 to 15 only on map 1, and 16 to 18
    // only on map 2. A kind newly allowed on a map must be added to its row.
    struct MapCase {
        int map;
        const char* extraSheet;
        std::vector<int> kinds;
    };
    const std::vector<MapCase> cases = {
        {0, nullptr, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19}},
        {1, "fishs_1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19}},
        {2, "fishs_2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        std::set<std::string> loaded = {"common",   "game_ui",  "fishs_0",  "fishs_3",     "weapon_0",
                                        "weapon_1", "weapon_2", "weapon_3", "super_weapon"};
        // Map 0 has no sheet of its own, and building a std::string from its null pointer would be
        // undefined behaviour.
        if (c.extraSheet != nullptr) {
            loaded.insert(c.extraSheet);
        }
        for (int kind : c.kinds) {
            expectLoadedBy(birdFrames(kind), loaded, "in the hunt");
        }
        for (int weapon = 0; weapon <= 3; ++weapon) {
            expectLoadedBy(cannonFrames(weapon), loaded, "in the hunt");
        }
        // Everything else that flies or flashes during the hunt: the lightning weapon, the coins,
        // the egg, the number sign and the range marker of the skills.
        std::vector<std::string> flyers = lightningFrames();
        addAnimation(flyers, "gold", 5);
        flyers.insert(flyers.end(), {"egg_fly.png", "num_x.png", "skill_effect_range.png"});
        expectLoadedBy(flyers, loaded, "in the hunt");
        // The egg bonus adds its own sheet over the hunt.
        std::set<std::string> withEggs = loaded;
        withEggs.insert("egg");
        std::vector<std::string> eggs;
        addAnimation(eggs, "egg", 10);
        eggs.insert(eggs.end(), {"egg_gold.png", "hammer.png"});
        expectLoadedBy(eggs, withEggs, "by the egg bonus");
    }
}

TEST_F(SheetsTest, TheTutorialAndTheMenuFindTheirBirdsAndCannons) {
    // The tutorial does not load weapon_1 or weapon_3, so only cannons 0 and 2 are checked below.
    // Showing another cannon or a bird kind above 4 there would need its sheet loaded and a line
    // added here.
    const std::set<std::string> tutorial = {"common",  "tutorials", "game_ui",  "fishs_0",
                                            "fishs_3", "weapon_0",  "weapon_2", "super_weapon"};
    for (int kind = 0; kind <= 4; ++kind) {
        expectLoadedBy(birdFrames(kind), tutorial, "in the tutorial");
    }
    expectLoadedBy(cannonFrames(0), tutorial, "in the tutorial");
    expectLoadedBy(cannonFrames(2), tutorial, "in the tutorial");
    expectLoadedBy(lightningFrames(), tutorial, "in the tutorial");
    std::vector<std::string> flyers;
    addAnimation(flyers, "gold", 5);
    flyers.insert(flyers.end(), {"num_x.png", "skill_effect_range.png"});
    expectLoadedBy(flyers, tutorial, "in the tutorial");

    std::vector<std::string> menuBirds;
    addAnimation(menuBirds, "menu_bird_2_0", kFlightFrames[2]);
    // The menu has only these two sheets and none of the bird sheets of the hunt. Its bird
    // therefore has frames of its own, with a different name, because the same name in two sheets
    // would fail the uniqueness tests.
    expectLoadedBy(menuBirds, {"common", "menu"}, "in the main menu");
}

TEST_F(SheetsTest, SkillBurstsAreInTheSheetsTheirEffectLoads) {
    std::vector<std::string> ice;
    addAnimation(ice, "ice_effect", 9);
    // The set holds nothing but the effect's own sheet, so a burst frame that was moved to another
    // sheet, even the common one, fails here. The fire burst below is held to the same rule.
    expectLoadedBy(ice, {"ice_effect"}, "by the ice burst");
    std::vector<std::string> fire;
    addAnimation(fire, "fire_effect", 8);
    expectLoadedBy(fire, {"fire_effect"}, "by the fire burst");
}

} // namespace
