// FieldHarness.h -- a headless hunting field for the field and bar tests.
//
// Boots the engine with the manual clock, a fresh player in a temporary save folder and the real
// art when the asset tree holds it. Frames the art does not (yet) have are stood in by plain frames
// of plausible sizes, so the rules can be tested before and after the art lands. Shared by
// tests/field and tests/hud (header-only, since each folder is its own program).
#pragma once

#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/audio/RecordingAudioEngine.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/storage/UserDefault.h"
#include "field/AnimalItem.h"
#include "field/FieldRandom.h"
#include "field/GameMainLayer.h"
#include "support/ChildrenOf.h"
#include "support/EngineHarness.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextureManager.h"
#include "toolkit/PromptLayer.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fieldtest {

// Families of numbered frames the field and its bottom bar name, with sizes close to the art's.
struct StandInFamily {
    const char* prefix; // the frame is prefix + i + ".png"
    int count;
    float width, height;
};

inline const StandInFamily kStandInFamilies[] = {
    {"gold_", 5, 40.f, 40.f},        {"lightning_", 4, 30.f, 60.f}, {"collect_power_", 12, 60.f, 60.f},
    {"weapon_fire_", 4, 60.f, 60.f}, {"light_", 5, 120.f, 700.f},   {"weapon_icon_", 5, 60.f, 60.f},
};

inline const char* const kSingleStandIns[] = {
    "num_x.png",
    "egg_fly.png",
    "btn_gold_nor.png",
    "btn_gold_dow.png",
    "btn_pause_nor.png",
    "btn_pause_dow.png",
    "btn_plus_nor.png",
    "btn_plus_dow.png",
    "btn_reduce_nor.png",
    "btn_reduce_dow.png",
    "btn_weapon_exchange_nor.png",
    "btn_weapon_exchange_dow.png",
    "weapon_not_own.png",
    "gold_num_bg.png",
    "power_bar_bg.png",
    "power_bg.png",
    "prompt_bg.png",
    "btn_close_nor.png",
    "btn_close_dow.png",
    "normal_btn_nor.png",
    "normal_btn_dow.png",
};

struct StandInImage {
    const char* name;
    unsigned width, height;
};

inline const StandInImage kStandInImages[] = {
    {"imgs/game_gold_num.png", 200, 28},    {"imgs/float_nums.png", 250, 36},
    {"imgs/game_bottom_bar.png", 1136, 90}, {"imgs/game_bg_0.png", 1136, 640},
    {"imgs/game_bg_1.png", 1136, 640},      {"imgs/game_bg_2.png", 1136, 640},
};

// The engine reads only the size from an image's header, so a header is a usable stand-in.
inline void writePngHeader(const std::filesystem::path& path, unsigned width, unsigned height) {
    std::vector<unsigned char> chunk = {'I', 'H', 'D', 'R'};
    for (unsigned v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            chunk.push_back(static_cast<unsigned char>(v >> shift));
        }
    }
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : chunk) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    crc ^= 0xFFFFFFFFu;
    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    file.insert(file.end(), chunk.begin(), chunk.end());
    for (int shift = 24; shift >= 0; shift -= 8) {
        file.push_back(static_cast<unsigned char>(crc >> shift));
    }
    std::FILE* out = std::fopen(path.string().c_str(), "wb");
    if (out) {
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
    }
}

// Sheets the field draws from; held for the whole test so that scenes coming and going keep them.
inline const char* const kSheets[][2] = {
    {"res/game_ui.plist", "res/game_ui.png"},   {"res/fishs_0.plist", "res/fishs_0.png"},
    {"res/fishs_1.plist", "res/fishs_1.png"},   {"res/fishs_2.plist", "res/fishs_2.png"},
    {"res/fishs_3.plist", "res/fishs_3.png"},   {"res/weapon_0.plist", "res/weapon_0.png"},
    {"res/weapon_1.plist", "res/weapon_1.png"}, {"res/weapon_2.plist", "res/weapon_2.png"},
    {"res/weapon_3.plist", "res/weapon_3.png"}, {"res/super_weapon.plist", "res/super_weapon.png"},
};

class FieldHarness {
  public:
    FieldHarness() {
        _saveDir = std::filesystem::temp_directory_path() /
                   ("plume-field-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(_saveDir / "imgs");
        // The shipped art first; stand-in images only where it has none.
        plume::FileUtils::getInstance().setSearchPaths({PLUME_ASSET_DIR, _saveDir.string()});
        for (const StandInImage& image : kStandInImages) {
            if (!plume::FileUtils::getInstance().isFileExist(image.name)) {
                writePngHeader(_saveDir / image.name, image.width, image.height);
            }
        }
        plume::FileUtils::getInstance().purgeCachedEntries();
        plume::UserDefault::setStorageDirectory(_saveDir.string());
        plume::UserDefault::resetForTests();
        plume::AudioEngine::install(&_audio);
        GameDataNotices::install(GameLogic::getInstance());
        GameData::releaseData();
        for (const auto& sheet : kSheets) {
            if (plume::FileUtils::getInstance().isFileExist(sheet[0])) {
                KTTextureManager::getInstance()->addTextureByPlistFile(sheet[0], sheet[1]);
                _heldSheets.push_back(sheet[0]);
            }
        }
        addStandIns();
        FieldRandom::seed(12345);
    }

    ~FieldHarness() {
        GameScene::releaseScene();
        plume::Director::getInstance()->reset();
        for (const std::string& sheet : _heldSheets) {
            KTTextureManager::getInstance()->removeTextureByKey(sheet);
        }
        GameData::releaseData();
        GameDataNotices::install(nullptr);
        plume::AudioEngine::install(nullptr);
        plume::UserDefault::resetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(_saveDir, ignored);
    }

    FieldHarness(const FieldHarness&) = delete;
    FieldHarness& operator=(const FieldHarness&) = delete;

    plume::test::EngineHarness& engine() { return _engine; }
    plume::RecordingAudioEngine& audio() { return _audio; }

    // The hunting scene on the stage, with its field quiet: formation mode with no formation due
    // keeps the spawner from adding birds the test did not ask for.
    GameScene* startQuietField() {
        GameScene* scene = GameScene::shareScene();
        _engine.runScene(scene);
        return scene;
    }

    static GameMainLayer* field() { return GameScene::shareScene()->getMainLayer(); }

    // No more birds come: the field waits for a formation, and a formation waits while a bird is up, so
    // one hangs still far off at the top left, away from where the tests aim.
    static AnimalItem* holdSpawning() {
        field()->setFormationMode(true);
        return placeBird(0, {50.f, 600.f});
    }

    // A bird of `kind` hanging still at `at` (a straight flight at speed 0), taking part in the loop.
    static AnimalItem* placeBird(int kind, plume::Vec2 at) {
        AnimalItem* bird = AnimalItem::create(kind, 0.f, false);
        bird->initMoveArgs(WAY_LINE, at.x, at.y, 0.f);
        bird->setAngle(0.f);
        field()->addAnimal(bird, 0.f);
        return bird;
    }

    // Runs the field's tick alone, n times (no frames, no actions).
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            field()->gameLoop(0.05f);
        }
    }

    // Children of `parent` that are a T (direct children only).
    template <typename T> static int childrenOfType(plume::Node* parent) {
        return static_cast<int>(plume::test::childrenOf<T>(parent).size());
    }

    // Things of type T on the field itself: coins, effects, layers dropped on it.
    template <typename T> static int onField() { return childrenOfType<T>(field()); }

    // Prompts open over the running scene.
    static int openPrompts() {
        return childrenOfType<PromptLayer>(plume::Director::getInstance()->getRunningScene());
    }

    static void setGold(unsigned gold) { GameData::shareData()->gold = KTEncryptData(gold); }
    static unsigned gold() { return GameData::shareData()->gold.getValue(); }

  private:
    void addStandIns() {
        auto& frames = plume::SpriteFrameCache::getInstance();
        if (!_pixel) {
            _pixel = plume::Texture2D::createWithPixels(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
        }
        auto add = [&](const std::string& name, float w, float h) {
            if (!frames.findSpriteFrame(name)) {
                frames.addSpriteFrame(plume::SpriteFrame::createWithTexture(_pixel.get(),
                                                                            plume::Rect(0, 0, 4, 4), false,
                                                                            {}, plume::Size(w, h)),
                                      name);
            }
        };
        const auto n = [](int i) { return std::to_string(i); };
        for (int kind = 0; kind < 20; ++kind) {
            for (int f = 0; f < 8; ++f) {
                add("fish_" + n(kind) + "_0_" + n(f) + ".png", 70.f, 60.f);
            }
            for (int f = 0; f < 4; ++f) {
                add("fish_" + n(kind) + "_1_" + n(f) + ".png", 70.f, 60.f);
            }
        }
        for (int id = 0; id < 5; ++id) {
            for (int level = 0; level < 5; ++level) {
                add("weapon_" + n(id) + "_" + n(level) + "_0.png", 80.f, 120.f);
                add("bullet_" + n(id) + "_" + n(level) + ".png", 65.f, 40.f);
                add("net_" + n(id) + "_" + n(level) + ".png", 150.f, 150.f);
            }
        }
        for (const StandInFamily& family : kStandInFamilies) {
            for (int i = 0; i < family.count; ++i) {
                add(family.prefix + n(i) + ".png", family.width, family.height);
            }
        }
        for (const char* name : kSingleStandIns) {
            add(name, 60.f, 60.f);
        }
    }

    plume::test::EngineHarness _engine;
    plume::RecordingAudioEngine _audio;
    std::filesystem::path _saveDir;
    std::vector<std::string> _heldSheets;
    plume::RefPtr<plume::Texture2D> _pixel;
};

} // namespace fieldtest
