#include "GameInvariants.h"

#include "MonkeyPlayer.h"
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "autoplay/AutoplayPause.h"
#include "data/GameData.h"
#include "data/KTTools.h"
#include "data/SaveKeys.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/Scheduler.h"
#include "engine/core/audio/RecordingAudioEngine.h"
#include "engine/core/base/Ref.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/storage/UserDefault.h"
#include "field/FlyCoin.h"
#include "field/FlyEgg.h"
#include "field/GameMainLayer.h"
#include "host/ScreenView.h"
#include "hud/GoldenEgg.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/PauseLayer.h"
#include "menus/MenuLayer.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/PromptLayer.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <typeinfo>

namespace plumewing::test {

namespace {

namespace screen = plumewing::screen;

// Gold that wrapped below zero shows as a balance near 2^32: no few minutes of play earn half of it.
constexpr std::uint32_t kWrappedGold = 1u << 31;
// The menu has settled (its bars and title are in, the first flock is out) after this long.
constexpr int kQuietMenuFrames = 180;
constexpr int kSettleFrames = 60;

std::string sceneName(const plume::Scene* scene) {
    if (scene == nullptr) {
        return "no scene";
    }
    return dynamic_cast<const MenuScene*>(scene)         ? "the menu"
           : dynamic_cast<const TutorialsScene*>(scene)  ? "the tutorial"
           : dynamic_cast<const RoomSelectScene*>(scene) ? "the map selection"
           : dynamic_cast<const GameScene*>(scene)       ? "the field"
                                                         : "an unknown scene";
}

// The running scene's shown children by class, for a failure to say what stood on the screen.
std::string shownLayers() {
    std::string names;
    plume::Scene* scene = screen::running();
    for (const auto& child : scene ? scene->getChildren() : std::vector<plume::RefPtr<plume::Node>>{}) {
        if (screen::isShown(*child)) {
            int status = 0;
            const plume::Node& node = *child;
            char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
            std::string name = status == 0 ? demangled : typeid(node).name();
            std::free(demangled);
            // A class made by create() shows as createWith<Class, ...>::Made.
            if (const std::size_t made = name.find("createWith<"); made != std::string::npos) {
                name = name.substr(made + 11, name.find(',', made) - made - 11);
            }
            names += (names.empty() ? "" : ", ") + name;
        }
    }
    return names;
}

bool quietMenu() {
    plume::Director* director = plume::Director::getInstance();
    plume::Scene* scene = director->getRunningScene();
    // An achievement toast lives 4 s with a timer of its own, longer than a menu takes to count as
    // quiet: while one shows, its timer is not something left behind.
    return dynamic_cast<MenuScene*>(scene) != nullptr && !director->isSceneReplacementPending() &&
           scene->getChildByTag(KTExitableLayer::kOverlayTag) == nullptr &&
           screen::overlay<PromptLayer>() == nullptr &&
           scene->getChildByTag(GameLogic::kAchievementToastTag) == nullptr;
}

template <typename Flyer> std::vector<Flyer*> flyers() {
    std::vector<Flyer*> found;
    // A field that has been left is let go at once but runs until the next frame, coins and all.
    auto* field = dynamic_cast<GameScene*>(screen::running());
    if (field == nullptr) {
        field = GameScene::existingScene();
    }
    if (field == nullptr || field->getMainLayer() == nullptr) {
        return found;
    }
    for (const auto& child : field->getMainLayer()->getChildren()) {
        if (auto* flyer = dynamic_cast<Flyer*>(child.get()); flyer && flyer->isRunning()) {
            found.push_back(flyer);
        }
    }
    return found;
}

std::string describe(const GameInvariants::QuietMenu& menu) {
    return std::to_string(menu.listeners) + " input listeners, " + std::to_string(menu.timers) + " timers, " +
           std::to_string(menu.dataListeners) + " data listeners";
}

} // namespace

std::string describe(const SavedProgress& p) {
    std::ostringstream out;
    out << "gold " << p.gold << ", level " << p.level << ", exp " << p.exp << ", eggs " << p.eggs
        << ", props";
    for (int n : p.props) {
        out << " " << n;
    }
    out << ", cannons";
    for (int n : p.cannons) {
        out << " " << n;
    }
    return out.str();
}

SavedProgress progressInMemory() {
    const GameData* data = GameData::shareData();
    SavedProgress p;
    std::int64_t gold = data->gold.getValue();
    for (const FlyCoin* coin : flyers<FlyCoin>()) {
        gold += coin->getAmount();
    }
    // An egg's amount is the player's from the moment it shows, before the tap that sends its coins.
    if (const auto* eggs = screen::overlay<GoldenEggsLayer>(); eggs != nullptr && eggs->isRewardReady()) {
        gold += eggs->getBonusGold();
    }
    p.gold =
        static_cast<std::uint32_t>(std::min<std::int64_t>(gold, std::numeric_limits<std::uint32_t>::max()));
    p.level = std::min(data->level, kMaxLevel);
    p.exp = data->exp;
    const auto eggsFlying = static_cast<int>(flyers<FlyEgg>().size());
    p.eggs = eggsFlying > 0 ? std::max(0, data->eggCount) + eggsFlying : data->eggCount;
    std::copy(data->propCount.begin(), data->propCount.end(), p.props.begin());
    std::copy(data->weaponOwned.begin(), data->weaponOwned.end(), p.cannons.begin());
    return p;
}

std::optional<SavedProgress> progressOnDisk(const std::filesystem::path& folder) {
    pugi::xml_document doc;
    if (!doc.load_file((folder / plume::UserDefault::kFileName).c_str())) {
        return std::nullopt;
    }
    std::map<std::string, std::string> entries;
    for (pugi::xml_node entry : doc.child("userDefault").children("entry")) {
        entries[entry.attribute("key").value()] = entry.text().get();
    }
    if (entries.count(SaveKeys::kMarker) == 0) {
        return std::nullopt;
    }
    const auto number = [&entries](const std::string& key) {
        const auto it = entries.find(key);
        return it == entries.end() ? 0 : std::atoi(KTTools::ktDecodeData(it->second).c_str());
    };
    const auto indexed = [](const char* prefix, int i) { return prefix + std::to_string(i); };
    SavedProgress p;
    p.gold = static_cast<std::uint32_t>(number(SaveKeys::kGold));
    p.level = number(SaveKeys::kLevel);
    p.exp = number(SaveKeys::kExp);
    p.eggs = number(SaveKeys::kEggCount);
    for (int i = 0; i < 5; ++i) {
        p.props[static_cast<std::size_t>(i)] = number(indexed(SaveKeys::kPropCountPrefix, i));
        p.cannons[static_cast<std::size_t>(i)] = number(indexed(SaveKeys::kWeaponOwnedPrefix, i));
    }
    return p;
}

void GameInvariants::fail(const std::string& what) {
    if (!_failed) {
        ADD_FAILURE() << what << " (after " << _game.engine().frameCount() << " frames)";
    }
    _failed = true;
}

void GameInvariants::checkStep(bool background, int frames) {
    plume::Director* director = plume::Director::getInstance();
    plume::Scene* running = director->getRunningScene();
    if (running == nullptr || !running->isRunning()) {
        fail("no scene runs");
        return;
    }
    // The shared field lives while the player hunts: it runs, or is about to.
    if (GameScene* field = GameScene::existingScene();
        field != nullptr && field != running && field != director->getNextScene()) {
        fail("the field is alive while " + sceneName(running) + " runs");
    }
    // However fast the pages of the map selection were turned and tapped, the hunt is on an open map.
    if (const GameData* data = GameData::shareData();
        dynamic_cast<GameScene*>(running) != nullptr &&
        (data->currentMap < 0 || data->currentMap >= kMapCount ||
         data->mapState[static_cast<std::size_t>(data->currentMap)] == 0)) {
        fail("the hunt runs on map " + std::to_string(data->currentMap) + ", which is not open");
    }
    if (const std::string name = sceneName(running); name != _lastScene) {
        _lastScene = name;
        ++_visits[name];
    }
    _framesIn[_lastScene] += frames;
    const GameData* data = GameData::shareData();
    if (data->gold.getValue() >= kWrappedGold) {
        fail("the balance wrapped below zero: " + std::to_string(data->gold.getValue()));
    }
    if (data->exp < 0 || data->power < 0 || data->eggCount < 0 || data->level < 1 ||
        data->level > kMaxLevel) {
        fail("a counter left its range: exp " + std::to_string(data->exp) + ", power " +
             std::to_string(data->power) + ", eggs " + std::to_string(data->eggCount) + ", level " +
             std::to_string(data->level));
    }
    // Nothing fires under the pause panel (held fire, a key, a second finger). The hunt goes on
    // under it, so a task may still pay its experience; a shot is experience without a task done.
    const bool paused = screen::overlay<PauseLayer>() != nullptr;
    if (paused && _paused && data->exp > _paused->first && data->tasksDone == _paused->second) {
        fail("experience rose from " + std::to_string(_paused->first) + " to " + std::to_string(data->exp) +
             " under the pause panel with no task done");
    }
    _paused = paused ? std::optional(std::pair{data->exp, data->tasksDone}) : std::nullopt;
    for (std::size_t i = 0; i < data->propCount.size(); ++i) {
        if (data->propCount[i] < 0) {
            fail("prop " + std::to_string(i) + " counts " + std::to_string(data->propCount[i]));
        }
    }
    const std::size_t live = plume::Ref::liveObjectCount();
    _mostObjects = std::max(_mostObjects, live);
    if (live > kLiveObjectCeiling) {
        fail("live objects ran away: " + std::to_string(live));
    }
    if (std::string files; musicPlaying(&files) > 1) {
        fail("pieces of music play at once:" + files);
    }
    if (!background) {
        census(frames);
    }
}

int GameInvariants::musicPlaying(std::string* files) {
    // The audio engine outlives the game's starts; a start hears only what it began itself.
    plume::RecordingAudioEngine& audio = _game.audio();
    const auto& calls = audio.calls();
    for (; _audioCallsSeen < calls.size(); ++_audioCallsSeen) {
        const auto& call = calls[_audioCallsSeen];
        if (call.kind == plume::RecordingAudioEngine::CallKind::PLAY && call.loop) {
            _loops.push_back({call.id, call.file});
        }
    }
    int tracks = 0;
    for (const auto& [id, file] : _loops) {
        if (audio.getState(id) == plume::AudioEngine::AudioState::PLAYING) {
            ++tracks;
            if (files != nullptr) {
                *files += " " + file;
            }
        }
    }
    return tracks;
}

void GameInvariants::census(int frames) {
    plume::Director* director = plume::Director::getInstance();
    plume::Scene* scene = director->getRunningScene();
    const bool menu = quietMenu();
    auto* field = dynamic_cast<GameScene*>(scene);
    const bool quietField = field != nullptr && !director->isSceneReplacementPending() &&
                            scene->getChildByTag(KTExitableLayer::kOverlayTag) == nullptr &&
                            screen::overlay<PromptLayer>() == nullptr &&
                            screen::overlay<GoldenEggsLayer>() == nullptr;
    if (!menu && !quietField) {
        _quietFrames = 0;
        return;
    }
    const int before = _quietFrames;
    _quietFrames += frames;
    if (before >= kQuietMenuFrames || _quietFrames < kQuietMenuFrames) {
        return;
    }
    // Whatever came before (a panel, the background, a restart), a settled screen runs, with its
    // music when the switches want it.
    if (director->isPaused() || !director->isAnimating()) {
        fail(sceneName(scene) + " has settled with time standing still");
    }
    const KTSoundEngine* sound = KTSoundEngine::getInstance();
    const int wanted = sound->isSoundEnable() && sound->isBGMEnable() ? 1 : 0;
    if (const int tracks = musicPlaying(); tracks != wanted) {
        fail(sceneName(scene) + " has settled with " + std::to_string(tracks) +
             " pieces of music where the " + "switches want " + std::to_string(wanted));
    }
    if (quietField && !field->isBarShown()) {
        fail("the field has settled with nothing open and its bars away");
    }
    if (!menu) {
        return;
    }
    // The menu's flocks come and go and the caches fill as screens are visited, but a settled menu
    // always listens, ticks and tells its bars the same: more means something left behind.
    const QuietMenu seen{director->getEventDispatcher()->listenerCount(),
                         director->getScheduler()->timerCount(), GameData::shareData()->listeners.size()};
    ++_quietMenus;
    if (!_firstQuietMenu) {
        _firstQuietMenu = seen;
    } else if (!(seen == *_firstQuietMenu)) {
        fail("a quiet menu has " + describe(seen) + " where the first of this start had " +
             describe(*_firstQuietMenu));
    }
}

void GameInvariants::betweenStarts() {
    // What the old game left playing ended with it.
    _loops.clear();
    _audioCallsSeen = _game.audio().calls().size();
    // A kill comes back to the save on disk. The harness ends a game by letting its scenes leave
    // the stage, which may save once more (a closing store does), so the disk is read only now.
    if (!_background) {
        _expected = progressOnDisk(_game.dataFolder());
    }
    // Nothing of a game that has ended may live on into the next.
    const std::size_t live = plume::Ref::liveObjectCount();
    if (!_liveBetweenStarts) {
        _liveBetweenStarts = live;
    } else if (live > *_liveBetweenStarts) {
        fail(std::to_string(live) + " objects outlived the game, where " +
             std::to_string(*_liveBetweenStarts) + " did the first time");
    }
}

void GameInvariants::beforeRestart(bool background) {
    _background = background;
    _expected.reset();
    if (background) {
        _expected = progressInMemory();
    }
    _quietFrames = 0;
    _firstQuietMenu.reset();
}

void GameInvariants::afterRestart() {
    _paused.reset();
    if (!_game.isLaunched()) {
        fail("the game did not start again");
        return;
    }
    const SavedProgress loaded = progressInMemory();
    if (_expected && !(loaded == *_expected)) {
        fail("the start loaded " + describe(loaded) + "\n  where the save held " + describe(*_expected));
    }
    _expected.reset();
}

void GameInvariants::checkNotStuck(MonkeyPlayer& player) {
    player.letGo();
    player.frames(kSettleFrames);
    if (const std::size_t held = plume::Director::getInstance()->getEventDispatcher()->activeTouchCount();
        held > 0) {
        fail(std::to_string(held) + " touches are still held after every finger was lifted");
    }
    AutoplayPause pause;
    const auto tap = [&player](plume::Vec2 at) {
        player.apply({MonkeyStep::Kind::Began, 0, at});
        player.frames(1);
        player.apply({MonkeyStep::Kind::Ended, 0, at});
        player.frames(1);
    };
    for (int round = 0; round < kRoundsToTheMenu && !quietMenu(); ++round) {
        // A prompt lies above everything, the pause panel too, and takes the touches first.
        if (auto* prompt = screen::overlay<PromptLayer>()) {
            if (plume::MenuItem* close = screen::closeButton(*prompt)) {
                tap(screen::placeOf(*close));
            }
        } else if (screen::overlay<PauseLayer>() != nullptr) {
            for (int frame = 0; frame < kSettleFrames * 2 && pause.play(player.gameSeconds(), true, tap);
                 ++frame) {
                player.frames(1);
            }
        } else if (auto* eggs = screen::overlay<GoldenEggsLayer>()) {
            // It ignores the back key until an egg is opened and its gold taken, by design.
            if (eggs->isPickingAllowed()) {
                const GoldenEgg* egg = eggs->getEgg(0);
                const plume::Rect area = egg->getHitArea();
                tap(egg->convertToWorldSpace({area.getMidX(), area.getMidY()}));
            } else {
                tap({568.f, 320.f});
            }
        } else {
            player.apply({MonkeyStep::Kind::Back});
        }
        player.frames(kSettleFrames);
    }
    if (!quietMenu()) {
        fail("stuck on " + sceneName(screen::running()) + " after " + std::to_string(kRoundsToTheMenu) +
             " rounds of the back key, showing " + shownLayers());
        return;
    }
    player.frames(kQuietMenuFrames);
    auto* menu = screen::overlay<MenuLayer>();
    plume::MenuItem* start = menu ? screen::buttonReading(*menu, screen::textOf("btn_start_str")) : nullptr;
    if (start == nullptr) {
        fail("the menu shows no Start button");
        return;
    }
    tap(screen::placeOf(*start));
    player.frames(kSettleFrames);
    plume::Scene* next = screen::running();
    if (dynamic_cast<TutorialsScene*>(next) == nullptr && dynamic_cast<RoomSelectScene*>(next) == nullptr) {
        fail("Start led to " + sceneName(next));
    }
}

std::string GameInvariants::figures() const {
    std::ostringstream out;
    out << "visits:";
    for (const auto& [name, count] : _visits) {
        out << " " << name << " " << count << " (" << _framesIn.at(name) / 60 << " s),";
    }
    out << " most live objects " << _mostObjects << ", quiet menus " << _quietMenus;
    if (_liveBetweenStarts) {
        out << ", live between starts " << *_liveBetweenStarts;
    }
    return out.str();
}

} // namespace plumewing::test
