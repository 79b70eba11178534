/*
 * Builds the hunting field once, shares it through a file-level pointer, and passes requests from
 * the field on to the layer that serves them. The constructor loads the art for the current map,
 * then init() makes the layers that sit on top of each other. Requests for shots, nets, coins and
 * effects go to the main layer, eggs to the task layer and weapon changes to the bottom layer.
 * Showing or hiding the bars involves all four layers.
 */
#include "app/GameScene.h"

#include "data/GameData.h"
#include "field/GameMainLayer.h"
#include "field/MapBackgrounds.h"
#include "hud/GameBottomLayer.h"
#include "hud/GameTopLayer.h"
#include "hud/TaskLayer.h"
#include "toolkit/PlatformHandler.h"

#include <array>
#include <vector>

namespace {

GameScene* sharedScene = nullptr;

// The sets of every map, in the order they are loaded; the map's background and its own bird sheet
// go between the common birds and the cannons.
constexpr std::array<SceneSheet, 4> kSheetsBeforeTheMap{{
    {"res/game_ui.plist", "res/game_ui.png"},
    {nullptr, "imgs/game_bottom_bar.png"},
    {"res/fishs_0.plist", "res/fishs_0.png"},
    {"res/fishs_3.plist", "res/fishs_3.png"},
}};
// Map 0 draws only from the common bird sheets; maps 1 and 2 add one sheet each.
constexpr std::array<SceneSheet, 3> kMapBirdSheets{{
    {nullptr, nullptr},
    {"res/fishs_1.plist", "res/fishs_1.png"},
    {"res/fishs_2.plist", "res/fishs_2.png"},
}};
constexpr std::array<SceneSheet, 5> kCannonSheets{{
    {"res/weapon_0.plist", "res/weapon_0.png"},
    {"res/weapon_1.plist", "res/weapon_1.png"},
    {"res/weapon_2.plist", "res/weapon_2.png"},
    {"res/weapon_3.plist", "res/weapon_3.png"},
    {"res/super_weapon.plist", "res/super_weapon.png"},
}};

// Puts together the load list for one map. The index is used on the tables unchecked, so it must
// be within kMapBirdSheets, 0 to 2.
std::vector<SceneSheet> fieldSheets(std::size_t map) {
    // Room for all of them first: GCC 12 at -O3 otherwise warns (falsely) that the growing copies
    // overflow, which breaks the optimised build.
    std::vector<SceneSheet> sheets;
    // The 2 stands for the background and the optional bird sheet: 4 + 2 + 5 = 11 entries. Map 0
    // has no sheet of its own and fills 10 of them, maps 1 and 2 all 11. A new kind of entry needs
    // its place counted here too.
    sheets.reserve(kSheetsBeforeTheMap.size() + 2 + kCannonSheets.size());
    sheets.insert(sheets.end(), kSheetsBeforeTheMap.begin(), kSheetsBeforeTheMap.end());
    sheets.push_back({nullptr, kMapBackgrounds[map]});
    if (kMapBirdSheets[map].sheet) {
        sheets.push_back(kMapBirdSheets[map]);
    }
    sheets.insert(sheets.end(), kCannonSheets.begin(), kCannonSheets.end());
    return sheets;
}

} // namespace

GameScene* GameScene::shareScene() {
    if (!sharedScene) {
        // The pointer keeps the creation reference: the scene outlives scene switches until released.
        GameScene* scene = new GameScene();
        // The shared pointer is set only after init() succeeds. Until then existingScene() returns
        // null, even to code that runs while the layers are being made, and after a failure the
        // next call starts afresh.
        if (!scene->init()) {
            delete scene;
            return nullptr;
        }
        sharedScene = scene;
    }
    return sharedScene;
}

void GameScene::releaseScene() {
    if (GameScene* scene = sharedScene) {
        // The pointer is cleared before the reference is dropped, so anything that runs during
        // destruction finds no shared scene instead of a half-destroyed one. A call without a
        // scene does nothing.
        sharedScene = nullptr;
        scene->release();
    }
}

GameScene* GameScene::existingScene() {
    return sharedScene;
}

GameScene::GameScene() {
    setBgm("sound/bgm_map.mp3");
    // The map is read once, here. A later change of currentMap does not alter the sheets of an
    // existing scene; it takes effect after releaseScene() and a new shareScene().
    loadSheets(fieldSheets(mapIndex(GameData::shareData()->currentMap)));
}

bool GameScene::init() {
    if (!KTBaseScene::init()) {
        return false;
    }
    _mainLayer = GameMainLayer::create();
    _bottomLayer = GameBottomLayer::create();
    _taskLayer = TaskLayer::create();
    _topLayer = GameTopLayer::create();
    // Each layer draws above the one added before it.
    for (plume::Node* layer : std::array<plume::Node*, 4>{_mainLayer, _bottomLayer, _taskLayer, _topLayer}) {
        if (layer) {
            addChild(layer);
        }
    }
    // Only the main layer is essential. Any of the other three may be null, in which case it is
    // left out of the scene and the operations below skip it.
    return _mainLayer != nullptr;
}

void GameScene::onEnter() {
    KTBaseScene::onEnter();
    PlatformHandler::setAdBannerVisible(true);
}

void GameScene::addBullet(int weaponId, int level, float x, float y, float rotation, float delay) {
    if (_mainLayer) {
        _mainLayer->addBullet(weaponId, level, x, y, rotation, delay);
    }
}

void GameScene::addNet(int weaponId, int level, float x, float y, float delay) {
    if (_mainLayer) {
        _mainLayer->addNet(weaponId, level, x, y, delay);
    }
}

void GameScene::addNetByCount(int count) {
    if (_mainLayer) {
        // The caller chooses only the number of nets; their kind is read from the player data at
        // the moment of the call.
        _mainLayer->addNetByCount(count, GameData::shareData()->burstNetKind, 3);
    }
}

void GameScene::addFlyCoin(int amount, const plume::Vec2& position) {
    if (_mainLayer) {
        _mainLayer->addFlycoin(amount, position);
    }
}

void GameScene::addAEffect(int kind, plume::Vec2 position) {
    if (_mainLayer) {
        _mainLayer->addAEffect(kind, position);
    }
}

void GameScene::addLight(const plume::Vec2& origin, float rotation) {
    if (_mainLayer) {
        _mainLayer->addLight(origin, rotation);
    }
}

void GameScene::addFlyEgg(plume::Vec2 position) {
    if (_mainLayer) {
        _mainLayer->addFlyEgg(position);
    }
}

void GameScene::addAnEgg() {
    if (_taskLayer) {
        _taskLayer->addAnEgg();
    } else {
        // A field without its column still keeps the egg won.
        GameData::shareData()->addAnEgg();
    }
}

void GameScene::setOnceSuperWeapon() {
    if (_bottomLayer) {
        _bottomLayer->setOnceSuperWeapon();
    }
}

void GameScene::setWeaponBackAfterPowerRelease() {
    if (_bottomLayer) {
        _bottomLayer->setWeaponBackAfterPowerRelease();
    }
}

// Slides the bars away once: a repeated call returns early, so the layers do not get moveOut()
// twice in a row. The flag changes only after the layers have been told, so isBarShown() still
// answers true during their calls.
void GameScene::hindBar() {
    if (!_barsShown) {
        return;
    }
    if (_mainLayer) {
        _mainLayer->hindBottomBar();
    }
    if (_topLayer) {
        _topLayer->moveOut();
    }
    if (_bottomLayer) {
        _bottomLayer->moveOut();
    }
    if (_taskLayer) {
        _taskLayer->moveOut();
    }
    _barsShown = false;
}

// The mirror of hindBar(), with the same guard. Since the bars start as shown, it has no effect
// until hindBar() has run.
void GameScene::showBar() {
    if (_barsShown) {
        return;
    }
    if (_mainLayer) {
        _mainLayer->showBottomBar();
    }
    if (_topLayer) {
        _topLayer->moveIn();
    }
    if (_bottomLayer) {
        _bottomLayer->moveIn();
    }
    if (_taskLayer) {
        _taskLayer->moveIn();
    }
    _barsShown = true;
}
