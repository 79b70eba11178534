// Autoplayer.h -- plays the whole game through the touch screen, for soak runs and as an attract
// mode (`--autoplay`): from the first launch's menu through the tutorial (AutoplayTutorial) and the
// map selection (AutoplayMaps) into the hunt, now and then a pause (AutoplayPause) or the store
// (AutoplayStore), and after a while back to the menu (AutoplayMenu) and into another open map.
//
// On the hunting field it looks only at what a player sees -- where the birds are and which way
// they fly, which birds struggle in a net, the gold counter, which fan buttons are lit, an open
// prompt -- by reading the scene graph, and acts only by touches: it aims at a live bird with a
// little lead, changes the bet now and then, opens the weapon fan to pick another cannon, uses a
// prop now and then (AutoplayProps), answers a lack-of-gold prompt with its button, and plays the
// task column (AutoplayColumn: task panel, golden eggs). It never reads the player's data. At the
// end it prints one line of figures, and with setReportFile() writes the progression chart
// (AutoplayLedger keeps what it saw, ProgressReport draws it).
#pragma once

#include "autoplay/AutoplayColumn.h"
#include "autoplay/AutoplayMaps.h"
#include "autoplay/AutoplayMenu.h"
#include "autoplay/AutoplayPause.h"
#include "autoplay/AutoplayProps.h"
#include "autoplay/AutoplayStore.h"
#include "autoplay/AutoplayTutorial.h"
#include "host/AutoplayLedger.h"
#include "host/InputDriver.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class GameBottomLayer;
class GameScene;

namespace plumewing {

class Autoplayer final : public InputDriver {
  public:
    struct Figures {
        double gameSeconds = 0.0;
        std::uint64_t shots = 0;
        std::uint64_t catches = 0;
        std::uint64_t goldSpent = 0;
        std::uint64_t goldWon = 0;
        std::uint64_t coinsInFlight = 0;
        // Nodes on the hunting field: the median of its last three minutes, and of minutes one to
        // three of the first hunt.
        std::uint64_t liveNodes = 0;
        std::uint64_t liveNodesAtOneMinute = 0;
        // Scene entries, by kind: menu, hunting field, map selection, tutorial.
        std::array<int, 4> sceneVisits{};
    };

    // `seed` drives every choice; the closing line names it, so the run can be repeated.
    explicit Autoplayer(std::uint32_t seed);

    void frame(float dt, TouchInput& input) override;
    // Prints the closing line and writes the report when one was asked for; false when it could not.
    bool finish() override;

    // At the end, also write the progression chart (see ProgressReport.h) to `path`.
    void setReportFile(std::string path) { _reportPath = std::move(path); }

    const Figures& figures() const { return _figures; }
    // The closing line, as printed by finish().
    std::string summary() const;

  private:
    enum SceneKind { kMenu, kField, kMaps, kTutorial, kOther };

    void arrive(SceneKind kind);
    void countFieldNodes(GameScene& scene);
    bool takeBreak(GameScene& scene, TouchInput& input);
    void play(GameScene& scene, TouchInput& input);
    void observe(GameScene& scene);
    void readNewMapNotice(GameScene& scene);
    static int shownLevel(GameScene& scene);
    void book(GameBottomLayer& bar, long long change);
    bool writeReport() const;
    bool answerPrompt(TouchInput& input);
    void shoot(GameScene& scene, TouchInput& input);
    void tap(TouchInput& input, plume::Vec2 at);
    void releaseTouches(TouchInput& input);
    double uniform(double low, double high);

    struct HeldTouch {
        int id;
        plume::Vec2 at;
    };

    std::uint32_t _seed;
    std::mt19937 _random;
    AutoplayProps _props{_random};
    Figures _figures;
    AutoplayColumn _column;
    AutoplayLedger _ledger;
    std::string _reportPath;
    std::array<double, AutoplayMaps::kMaps> _mapNoticeAt{-1.0, -1.0, -1.0};
    AutoplayMenu _menu;
    AutoplayTutorial _tutorial;
    AutoplayMaps _maps;
    AutoplayPause _pause;
    AutoplayStore _store{_random};
    const void* _scene = nullptr;
    SceneKind _sceneKind = kOther;
    double _leaveAt = 0.0;
    double _nextPause = 0.0;
    double _nextStore = 0.0;
    std::vector<HeldTouch> _held;
    std::vector<const void*> _strugglingBefore;
    std::vector<const void*> _strugglingNow;
    int _nextTouchId = kFirstTouchId;
    long long _shownGold = -1;
    double _nextShot = 1.0;
    double _nextBet = 15.0;
    double _nextFan = 40.0;
    double _fanPickAt = -1.0;
    double _promptSeenAt = -1.0;
    bool _firstHunt = false;
    std::vector<std::uint64_t> _firstCounts;
    std::vector<std::uint64_t> _lastCounts;
    double _fieldSince = 0.0;
    double _nextNodeCount = 0.0;
};

} // namespace plumewing
