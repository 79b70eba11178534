// Autoplayer.h -- plays the hunting field through the touch screen, for soak runs and as an attract
// mode (`--autoplay`).
//
// It looks only at what a player sees -- where the birds are and which way they fly, which birds
// struggle in a net, the gold counter, which fan buttons are lit, an open prompt -- by reading the
// scene graph, and acts only by touches: it aims at a live bird with a little lead, changes the bet
// now and then, opens the weapon fan to pick another cannon, uses a prop now and then
// (AutoplayProps), answers a lack-of-gold prompt with its button, and plays the task column
// (AutoplayColumn: task panel, golden eggs). On the tutorial it follows the hand
// (AutoplayTutorial). It never reads the player's data. At the end it prints
// one line of figures.
#pragma once

#include "desktop/AutoplayColumn.h"
#include "desktop/AutoplayProps.h"
#include "desktop/AutoplayTutorial.h"
#include "desktop/InputDriver.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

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
        std::uint64_t liveNodes = 0;
        std::uint64_t liveNodesAtOneMinute = 0;
    };

    // `seed` drives every choice; the closing line names it, so the run can be repeated.
    explicit Autoplayer(std::uint32_t seed);

    void frame(float dt, TouchInput& input) override;
    void finish() override;

    const Figures& figures() const { return _figures; }
    // The closing line, as printed by finish().
    std::string summary() const;

  private:
    void play(GameScene& scene, TouchInput& input);
    void observe(GameScene& scene);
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
    AutoplayTutorial _tutorial;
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
    bool _minuteTaken = false;
};

} // namespace plumewing
