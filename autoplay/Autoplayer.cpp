/*
 * Turns each frame into observations and touches. A frame first lifts the last tap, then advances
 * the game clock, notices a change of scene and hands over to the player for that kind of scene.
 * On the hunting field it reads the screen before it acts, so the books describe what was shown
 * before this frame's touches. The field's play is a chain of stages in order of urgency, and a
 * stage that takes the frame keeps the later ones from running. Timers hold absolute game seconds,
 * with -1 meaning "not set" for some of them. Choices made here draw on one seeded generator.
 */
#include "autoplay/Autoplayer.h"

#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/Scene.h"
#include "field/AnimalItem.h"
#include "field/FlyCoin.h"
#include "field/GameMainLayer.h"
#include "field/Weapon.h"
#include "host/ProgressReport.h"
#include "host/ScreenView.h"
#include "hud/BarPlaces.h"
#include "hud/GameBottomLayer.h"
#include "hud/GameTopLayer.h"
#include "hud/GoldenEggsLayer.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/PromptLayer.h"
#include "tutorial/TutorialsLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plumewing {

namespace {

constexpr float kW = barplaces::kDesignW;
constexpr float kH = barplaces::kDesignH;
constexpr plume::Vec2 kCannon = barplaces::inDesign(barplaces::kCannon);
constexpr plume::Vec2 kBetUp = barplaces::inDesign(barplaces::kBetUp);
constexpr plume::Vec2 kBetDown = barplaces::inDesign(barplaces::kBetDown);
constexpr plume::Vec2 kPauseButton = barplaces::inDesign(barplaces::kPause);
constexpr plume::Vec2 kGoldButton = barplaces::inDesign(barplaces::kGold);
// How long a hunt lasts before the player goes back to the menu, and how often it pauses or shops
// (game seconds). The first visit to the store waits a few minutes, until there is gold to spend.
constexpr double kHuntSeconds[] = {480.0, 900.0};
constexpr double kPauseEvery[] = {150.0, 300.0};
constexpr double kStoreEvery[] = {300.0, 600.0};
// Bullets cover about 500 points a second: enough to aim a little ahead of a bird.
constexpr float kBulletSpeed = 500.f;
// A bird's getSpeed() is distance per tick; this turns it into distance per second for the lead in
// shoot().
constexpr float kTicksPerSecond = 20.f;
constexpr float kPi = 3.1415926f;

// Counting starts 60 s into a visit to the field, and the first hunt's baseline runs from there to
// 180 s. 18 samples at 10 s apart make up the three-minute window for the closing figure.
constexpr double kCensusFrom = 60.0;
constexpr double kCensusSpan = 120.0;
constexpr double kCensusEvery = 10.0;
constexpr std::size_t kCensusSamples = 18;

// Takes its own copy because nth_element reorders it. An even count gives the upper of the two
// middle values: {4, 1, 3, 2} gives 3. The list must not be empty, so both callers add a sample
// first.
std::uint64_t median(std::vector<std::uint64_t> counts) {
    std::nth_element(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2),
                     counts.end());
    return counts[counts.size() / 2];
}

// The node itself counts, so a leaf gives 1 and a parent with two leaves gives 3.
std::uint64_t countNodes(const plume::Node& node) {
    std::uint64_t count = 1;
    for (const auto& child : node.getChildren()) {
        count += countNodes(*child);
    }
    return count;
}

// Parents come before their children and siblings keep their order. answerPrompt() depends on this
// when it keeps the last button it meets. The visitor is passed down as the same object, so what
// it gathers survives the recursion.
template <typename Visit> void forEachNode(plume::Node& node, Visit&& visit) {
    visit(node);
    for (const auto& child : node.getChildren()) {
        forEachNode(*child, visit);
    }
}

} // namespace

// _random is declared ahead of _props and _store, whose initialisers use it, so it is already
// seeded when they are built. Keep that order in the header.
Autoplayer::Autoplayer(std::uint32_t seed) : _seed(seed), _random(seed) {}

// Each call advances the generator, so adding, removing or reordering a call changes the later
// choices of a run with the same seed.
double Autoplayer::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

void Autoplayer::frame(float dt, TouchInput& input) {
    // This comes before anything can tap, so a tap lasts from one frame to the next and its finger
    // is up before a new one goes down.
    releaseTouches(input);
    _figures.gameSeconds += static_cast<double>(dt);
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    // The scene is known by its address alone; _scene is compared, not dereferenced. A null scene
    // fails every cast below and becomes kOther.
    if (running != _scene) {
        _scene = running;
        // A prop still held belongs to the scene just left, so its finger is let go before the new
        // scene's timers are set.
        _props.letGo(input);
        arrive(dynamic_cast<MenuScene*>(running)         ? kMenu
               : dynamic_cast<GameScene*>(running)       ? kField
               : dynamic_cast<RoomSelectScene*>(running) ? kMaps
               : dynamic_cast<TutorialsScene*>(running)  ? kTutorial
                                                         : kOther);
    }
    const double now = _figures.gameSeconds;
    const auto tapHere = [this, &input](plume::Vec2 at) { tap(input, at); };
    switch (_sceneKind) {
    case kField:
        if (auto* scene = dynamic_cast<GameScene*>(running)) {
            countFieldNodes(*scene);
            observe(*scene);
            play(*scene, input);
        }
        break;
    case kMenu:
        _menu.play(now, tapHere);
        break;
    case kMaps:
        _maps.play(now, tapHere);
        break;
    case kTutorial:
        if (auto* tutorial = screen::overlay<TutorialsLayer>()) {
            _tutorial.play(*tutorial, now, input, tapHere);
        }
        break;
    case kOther:
        break;
    }
}

void Autoplayer::countFieldNodes(GameScene& scene) {
    // Menus hold far fewer nodes than a hunt, and a hunt's count swings with its flocks: like is
    // compared with like, the median of the field's counts (one every ten seconds) over minutes one
    // to three of the first hunt against the median of the last three minutes on the field.
    const double now = _figures.gameSeconds;
    // _nextNodeCount is not reset on arrival, and need not be: the 60 s wait is longer than the 10
    // s between samples.
    if (now < _nextNodeCount || now - _fieldSince < kCensusFrom) {
        return;
    }
    _nextNodeCount = now + kCensusEvery;
    const std::uint64_t count = countNodes(scene);
    // For a first hunt that starts at 100 s, samples from 160 s up to, but not including, 280 s
    // feed the baseline.
    if (_firstHunt && now - _fieldSince < kCensusFrom + kCensusSpan) {
        _firstCounts.push_back(count);
        _figures.liveNodesAtOneMinute = median(_firstCounts);
    }
    _lastCounts.push_back(count);
    // The oldest sample drops out once there are more than 18. The window is not cleared between
    // hunts, so it can span two visits to the field.
    if (_lastCounts.size() > kCensusSamples) {
        _lastCounts.erase(_lastCounts.begin());
    }
    _figures.liveNodes = median(_lastCounts);
}

void Autoplayer::arrive(SceneKind kind) {
    _sceneKind = kind;
    const double now = _figures.gameSeconds;
    // kOther has index 4 and sceneVisits has four slots, so it must stay out of this count. A new
    // kind placed before kOther needs a larger array.
    if (kind != kOther) {
        ++_figures.sceneVisits[static_cast<std::size_t>(kind)];
    }
    switch (kind) {
    case kField:
        // Read after the increment above, so the first visit shows as 1.
        _firstHunt = _figures.sceneVisits[kField] == 1;
        _fieldSince = now;
        _leaveAt = now + uniform(kHuntSeconds[0], kHuntSeconds[1]);
        // Halving brings the first break forward: a pause falls due after 75 to 150 s and the
        // store after 150 to 300 s, while later ones use the full ranges.
        _nextPause = now + uniform(kPauseEvery[0], kPauseEvery[1]) / 2.0;
        _nextStore = now + uniform(kStoreEvery[0], kStoreEvery[1]) / 2.0;
        // Forgets the last reading, so gold that changed between two hunts is not booked as won or
        // spent on the field.
        _shownGold = -1;
        break;
    case kMenu:
        _menu.arrive(now);
        break;
    case kMaps:
        _maps.arrive(now);
        break;
    case kTutorial:
    case kOther:
        break;
    }
}

void Autoplayer::releaseTouches(TouchInput& input) {
    for (const HeldTouch& touch : _held) {
        input.touchEnded(touch.id, touch.at);
    }
    _held.clear();
}

// Ids run through 51 values and then start again, so several taps in one frame are separate
// fingers.
void Autoplayer::tap(TouchInput& input, plume::Vec2 at) {
    const int id = _nextTouchId;
    _nextTouchId = _nextTouchId >= kFirstTouchId + 50 ? kFirstTouchId : _nextTouchId + 1;
    input.touchBegan(id, at);
    _held.push_back({id, at}); // lifted on the next frame, as a finger would
}

void Autoplayer::observe(GameScene& scene) {
    // The counter: a drop is gold spent, a rise gold won.
    if (GameBottomLayer* bar = scene.getBottomLayer()) {
        long long shown = 0;
        bool readable = true;
        // Goes from the highest place down to the units, so the digits 0, 4, 2 build up to 42.
        for (int place = GameBottomLayer::kGoldDigits - 1; place >= 0; --place) {
            const std::string digit = bar->getGoldDigit(place);
            // One digit that is not a single character spoils the whole reading. The old
            // _shownGold then stays, and the next readable frame books the full difference.
            readable = readable && digit.size() == 1;
            shown = shown * 10 + (readable ? digit[0] - '0' : 0);
        }
        if (readable) {
            // Only the net change between two readings is seen: 10 spent and 30 won in between
            // count as 20 won.
            if (_shownGold >= 0 && shown < _shownGold) {
                _figures.goldSpent += static_cast<std::uint64_t>(_shownGold - shown);
            } else if (_shownGold >= 0 && shown > _shownGold) {
                _figures.goldWon += static_cast<std::uint64_t>(shown - _shownGold);
            }
            if (_shownGold >= 0 && shown != _shownGold) {
                book(*bar, shown - _shownGold);
            }
            _shownGold = shown;
            _ledger.look(_figures.gameSeconds, shown, shownLevel(scene));
        }
    }
    // A bird that starts to struggle has been caught.
    _strugglingNow.clear();
    if (GameMainLayer* field = scene.getMainLayer()) {
        for (const auto& child : field->getChildren()) {
            if (auto* bird = dynamic_cast<AnimalItem*>(child.get()); bird && bird->isAnimalDead()) {
                _strugglingNow.push_back(bird);
                // A bird counts once, on the first frame it is seen struggling; while it was also
                // in the previous frame's list it is skipped.
                if (std::find(_strugglingBefore.begin(), _strugglingBefore.end(), bird) ==
                    _strugglingBefore.end()) {
                    ++_figures.catches;
                }
            }
        }
    }
    // This frame's list becomes the one to compare with next time. Swapping keeps both buffers, so
    // they need not be allocated again each frame.
    std::swap(_strugglingBefore, _strugglingNow);
    readNewMapNotice(scene);
}

void Autoplayer::readNewMapNotice(GameScene& scene) {
    // The level-up notice names a hunting ground that has just opened.
    for (const auto& child : scene.getChildren()) {
        if (!dynamic_cast<PromptLayer*>(child.get())) {
            continue;
        }
        for (int map = 0; map < AutoplayMaps::kMaps; ++map) {
            auto& at = _mapNoticeAt[static_cast<std::size_t>(map)];
            const std::string name = screen::textOf(("map_name_" + std::to_string(map)).c_str());
            // A time already set is left alone, so a notice that stays up for many frames keeps
            // the moment it first appeared.
            if (at < 0.0 && screen::showsText(*child, name)) {
                at = _figures.gameSeconds;
            }
        }
    }
}

// Gathers the digits and skips every other character, so "Lv. 12" reads as 12. No bar, no label or
// no digits gives 0.
int Autoplayer::shownLevel(GameScene& scene) {
    const GameTopLayer* top = scene.getTopLayer();
    const plume::Label* label = top ? top->getLevelLabel() : nullptr;
    int level = 0;
    for (const char c : label ? label->getString() : std::string()) {
        level = c >= '0' && c <= '9' ? level * 10 + (c - '0') : level;
    }
    return level;
}

void Autoplayer::book(GameBottomLayer& bar, long long change) {
    // Gold that moves under a panel is not a shot's cost or catch.
    if (screen::overlay<KTExitableLayer>() || screen::overlay<GoldenEggsLayer>() ||
        screen::overlay<PromptLayer>()) {
        _ledger.aside(change);
        return;
    }
    // The cannon and the bet the bar shows.
    const int bet = bar.getWeapon() ? bar.getWeapon()->getLevel() : -1;
    _ledger.stake({bar.getCurrentWeaponId(), bet}, change);
}

bool Autoplayer::writeReport() const {
    ProgressReport::Run run;
    run.seed = _seed;
    run.seconds = _figures.gameSeconds;
    for (int map = 0; map < AutoplayMaps::kMaps; ++map) {
        // When the notice said so, else when the map selection first showed it open.
        const double notice = _mapNoticeAt[static_cast<std::size_t>(map)];
        run.mapOpenedAt[static_cast<std::size_t>(map)] = notice >= 0.0 ? notice : _maps.openedAt(map);
    }
    run.propsUsed = _props.propsUsed();
    run.tasksDone = _column.tasksDone();
    run.tasksFailed = _column.tasksFailed();
    run.eggsOpened = _column.eggsCollected();
    run.purchases = _store.purchases();
    if (!ProgressReport::write(_reportPath, _ledger, run)) {
        std::fprintf(stderr, "autoplay: could not write the report to %s\n", _reportPath.c_str());
        return false;
    }
    std::printf("autoplay: the report is in %s\n", _reportPath.c_str());
    return true;
}

// Returns true for as long as a prompt is open, even while only waiting, so nothing behind it gets
// played.
bool Autoplayer::answerPrompt(TouchInput& input) {
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    PromptLayer* prompt = nullptr;
    for (const auto& child : running->getChildren()) {
        if (auto* found = dynamic_cast<PromptLayer*>(child.get())) {
            prompt = found;
        }
    }
    if (!prompt) {
        // Clearing the time gives the next prompt its own reading pause and its own entry in the
        // ledger.
        _promptSeenAt = -1.0;
        return false;
    }
    if (_promptSeenAt < 0.0) {
        _promptSeenAt = _figures.gameSeconds; // read it first
        if (screen::buttonReading(*prompt, screen::textOf("view_ad_str"))) {
            _ledger.broke(_figures.gameSeconds); // the offer of gold that a shot it cannot pay brings
        }
        return true;
    }
    if (_figures.gameSeconds - _promptSeenAt < 1.0) {
        return true;
    }
    // The last lit button is the prompt's offer (a reward video for gold), else its close button.
    plume::MenuItem* button = nullptr;
    forEachNode(*prompt, [&](plume::Node& node) {
        if (auto* item = dynamic_cast<plume::MenuItem*>(&node);
            item && item->isEnabled() && item->isVisible()) {
            button = item;
        }
    });
    tap(input, button ? button->convertToWorldSpaceAR({}) : plume::Vec2{kW / 2.f, kH / 2.f});
    // Set ahead of the clock to space out retries: a tap at 100 s stores 102, and the one-second
    // test above lets the next tap through at 103.
    _promptSeenAt = _figures.gameSeconds + 2.0;
    return true;
}

bool Autoplayer::takeBreak(GameScene& scene, TouchInput& input) {
    const double now = _figures.gameSeconds;
    const auto tapHere = [this, &input](plume::Vec2 at) { tap(input, at); };
    // The store is asked only when the pause player did not take the frame. The flag tells the
    // pause player that the hunt is over.
    if (_pause.play(now, now >= _leaveAt, tapHere) || _store.play(now, _shownGold, tapHere)) {
        _props.letGo(input);
        return true;
    }
    GameBottomLayer* bar = scene.getBottomLayer();
    // An open fan, or one just tapped, is finished first; returning false lets play() go on to the
    // pick.
    if (!bar || bar->isPickerOpen() || _fanPickAt >= 0.0) {
        return false;
    }
    // Leaving also goes through the pause button. _leaveAt does not move, so the tap repeats on
    // each frame that gets here until the pause player takes over.
    if (now >= _leaveAt || now >= _nextPause) {
        _nextPause = now + uniform(kPauseEvery[0], kPauseEvery[1]);
        _props.letGo(input);
        tap(input, kPauseButton);
        return true;
    }
    if (now >= _nextStore) {
        _nextStore = now + uniform(kStoreEvery[0], kStoreEvery[1]);
        _props.letGo(input);
        tap(input, kGoldButton);
        return true;
    }
    return false;
}

void Autoplayer::play(GameScene& scene, TouchInput& input) {
    if (answerPrompt(input)) {
        _props.letGo(input);
        return;
    }
    if (takeBreak(scene, input)) {
        return;
    }
    if (_column.play(scene, _figures.gameSeconds, [this, &input](plume::Vec2 at) { tap(input, at); })) {
        _props.letGo(input);
        return;
    }
    GameBottomLayer* bar = scene.getBottomLayer();
    if (!bar) {
        return;
    }
    const double now = _figures.gameSeconds;
    // The fan was tapped a second ago at most, or its pick is now due; until then the frame ends
    // here without a shot.
    if (_fanPickAt >= 0.0) {
        if (now < _fanPickAt) {
            return;
        }
        // Cleared before the outcome is known, so each opening gets one attempt. If the fan has
        // closed by itself, neither branch below taps.
        _fanPickAt = -1.0;
        std::vector<plume::MenuItem*> lit;
        if (plume::Menu* fan = bar->getWeaponMenu()) {
            for (const auto& child : fan->getChildren()) {
                if (auto* item = dynamic_cast<plume::MenuItem*>(child.get()); item && item->isEnabled()) {
                    lit.push_back(item);
                }
            }
        }
        if (bar->isPickerOpen() && !lit.empty()) {
            // Cutting off the fraction gives each button an equal share: with three lit, a draw of
            // 2.7 picks index 2. The min() guards against a draw that rounds up to the size
            // itself.
            const auto pick = static_cast<std::size_t>(uniform(0.0, static_cast<double>(lit.size())));
            tap(input, lit[std::min(pick, lit.size() - 1)]->convertToWorldSpaceAR({}));
        } else if (bar->isPickerOpen()) {
            tap(input, {kW * 0.8f, kH * 0.6f}); // nothing to pick: close it
        }
        _nextShot = now + 1.0;
        return;
    }
    if (!bar->isPickerOpen() && _props.frame(scene, now, input)) {
        return;
    }
    if (now >= _nextFan) {
        // Set even when lightning is in use, so a refused turn waits another 40 to 80 s instead of
        // being retried every frame.
        _nextFan = now + uniform(40.0, 80.0);
        if (!bar->isLightningInUse()) {
            tap(input, kCannon);
            _fanPickAt = now + 1.0;
            return;
        }
    }
    if (now >= _nextBet) {
        _nextBet = now + uniform(12.0, 30.0);
        tap(input, uniform(0.0, 1.0) < 0.6 ? kBetUp : kBetDown);
        return;
    }
    if (now >= _nextShot) {
        _nextShot = now + uniform(0.3, 0.7);
        shoot(scene, input);
    }
}

void Autoplayer::shoot(GameScene& scene, TouchInput& input) {
    GameMainLayer* field = scene.getMainLayer();
    if (!field) {
        return;
    }
    std::vector<AnimalItem*> targets;
    for (const auto& child : field->getChildren()) {
        auto* bird = dynamic_cast<AnimalItem*>(child.get());
        if (!bird || bird->isAnimalDead()) {
            continue;
        }
        const plume::Vec2 at = bird->getPosition();
        // Leaves out birds near the edges, with the widest margin at the bottom.
        if (at.x > 40.f && at.x < kW - 40.f && at.y > 170.f && at.y < kH - 30.f) {
            targets.push_back(bird);
        }
    }
    if (targets.empty()) {
        return;
    }
    const auto pick = static_cast<std::size_t>(uniform(0.0, static_cast<double>(targets.size())));
    AnimalItem* bird = targets[std::min(pick, targets.size() - 1)];
    // Aim where the bird will be when the bullet gets there (its heading shows in its turn).
    const plume::Vec2 at = bird->getPosition();
    // A bird 250 points away gives a flight of 0.5 s. At a speed of 3 per tick it covers 60 points
    // a second, so the aim moves 30 points along its heading. The flight is measured to where the
    // bird is now, which makes the lead an estimate.
    const float flight = (at - kCannon).length() / kBulletSpeed;
    const float heading = bird->getAngle() * kPi / 180.f;
    const float pace = bird->getSpeed() * kTicksPerSecond * flight;
    plume::Vec2 aim = at + plume::Vec2{std::cos(heading), std::sin(heading)} * pace;
    // The lead can carry the aim off the screen, so it is pulled back inside, and kept at least
    // 150 points above the bottom.
    aim.x = std::clamp(aim.x, 10.f, kW - 10.f);
    aim.y = std::clamp(aim.y, 150.f, kH - 10.f);
    tap(input, aim);
    ++_figures.shots;
}

bool Autoplayer::finish() {
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    if (running) {
        // Coins are counted only here, and before summary() is built, because the closing line
        // prints them.
        _figures.coinsInFlight = 0;
        if (auto* scene = dynamic_cast<GameScene*>(running); scene && scene->getMainLayer()) {
            for (const auto& child : scene->getMainLayer()->getChildren()) {
                _figures.coinsInFlight += dynamic_cast<FlyCoin*>(child.get()) != nullptr ? 1 : 0;
            }
        }
    }
    std::printf("%s\n", summary().c_str());
    // With no report asked for this counts as success. The closing line is already printed, so a
    // failed write does not lose it.
    const bool reported = _reportPath.empty() || writeReport();
    std::fflush(stdout);
    return reported;
}

std::string Autoplayer::summary() const {
    const auto& visits = _figures.sceneVisits;
    char line[700];
    // The casts match %llu on platforms where uint64_t is a different type. Output longer than the
    // buffer is cut off, not overrun, so enlarge it when adding figures. The visits are printed in
    // another order than the enum's, and kOther is not in the total.
    std::snprintf(
        line, sizeof line,
        "autoplay: seed %u, game seconds %.1f, shots %llu, catches %llu, gold spent %llu, gold won %llu, "
        "props used %d, coins in flight %llu, live nodes %llu (%llu after the first minute), "
        "scenes visited %d (menu %d, map selection %d, tutorial %d, field %d), maps entered %d/%d/%d, "
        "tasks done %d (failed %d), eggs opened %llu, pauses %d, store visits %d, purchases %d",
        static_cast<unsigned>(_seed), _figures.gameSeconds, static_cast<unsigned long long>(_figures.shots),
        static_cast<unsigned long long>(_figures.catches),
        static_cast<unsigned long long>(_figures.goldSpent),
        static_cast<unsigned long long>(_figures.goldWon), _props.propsUsed(),
        static_cast<unsigned long long>(_figures.coinsInFlight),
        static_cast<unsigned long long>(_figures.liveNodes),
        static_cast<unsigned long long>(_figures.liveNodesAtOneMinute),
        visits[kMenu] + visits[kMaps] + visits[kTutorial] + visits[kField], visits[kMenu], visits[kMaps],
        visits[kTutorial], visits[kField], _maps.visits(0), _maps.visits(1), _maps.visits(2),
        _column.tasksDone(), _column.tasksFailed(), static_cast<unsigned long long>(_column.eggsCollected()),
        _pause.pauses(), _store.visits(), _store.purchases());
    return line;
}

} // namespace plumewing
