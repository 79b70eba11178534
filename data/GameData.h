// GameData.h -- the one owner of the player's progress, its change notification and achievements.
//
// Screens read and change the public fields directly and then call dataChanged(); gold changes only
// through addMoney and reduceMoney. Each notification pass checks the achievements (a toast for each
// new one), raises bestGold and tells every registered listener, in order of registration. Nothing
// here saves on its own: callers save at fixed moments with saveNecessaryData(). Main thread only.
#pragma once

#include "data/KTDataChangeListener.h"
#include "data/KTEncryptData.h"
#include "data/KindCounts.h"
#include "engine/core/base/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kPropCount = 5;
inline constexpr int kMapCount = 4;
inline constexpr int kAchievementCount = 34;
inline constexpr int kMaxLevel = 99;
// Counters that play changes with signed arithmetic (+1 per catch, +cost per shot, -1 per prop) are
// kept within this bound when loaded. Play never gets near it; a damaged save that did would make
// the next such change overflow, which is undefined behaviour. Whatever would pass it (a prop bought
// at the limit) is refused, since the save could not keep it.
inline constexpr int kSavedCounterLimit = 1 << 30;

// The level at which each map opens; map 3's lies above the level cap.
inline constexpr std::array<int, kMapCount> mapUnlockLevel = {-1, 10, 30, 100};

class GameData {
  public:
    // The singleton; the first call creates it with the first-run values and loads the save.
    static GameData* shareData();
    // Ends the singleton so that the next shareData() starts from the store again, as a new process
    // would. The game never calls it; test harnesses restart the game with it.
    static void releaseData();

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Loads from the persistent store (once, inside the first shareData()); on the very first run
    // writes the first-run values instead.
    void getNecessaryData();
    // Writes every saved field and flushes the store.
    void saveNecessaryData();

    // Calls l's handler at once, then appends it, holding a counted reference.
    void addAListener(KTDataChangeListener* l);
    // Removes the first occurrence of l; unknown listeners are ignored.
    void removeAListener(KTDataChangeListener* l);
    // One notification pass: achievements, best gold, listeners.
    void dataChanged();
    // Gold income (the balance stops at 2^32 - 1 and at 0), followed by a notification pass.
    void addMoney(int amount);
    // A payment: refused with the lack-of-gold prompt when the balance is short, else a pass.
    bool reduceMoney(int amount);
    // Gold won but still flying to the counter, with as much power. It is the player's already, so
    // every save counts it; it joins the balance when it lands (goldLands credits gold and power),
    // which a coin does on arrival or, when the field is left first, on leaving the stage.
    void goldTakesFlight(int amount);
    // Lands what this data saw take off; more than that is refused (a flyer from before a restart
    // whose gold a save already counted).
    void goldLands(int amount);
    // Gold in flight whose carriage passes to flyers that took it up themselves: out of flight here,
    // credited by them when they land.
    void goldHandedOn(int amount);
    // A golden egg won but still flying to the egg button. Like gold in flight it is the player's
    // already, so every save counts it as held. eggLands takes it out of flight as it lands (false,
    // refused like gold, when this data saw none take off); whoever lands it then adds it with
    // addAnEgg, the column on arrival (which pulses its button), the data itself when the field is
    // left first.
    void eggTakesFlight();
    bool eggLands();
    // One more golden egg held (a count a damaged save left below zero starts again from none),
    // followed by a notification pass.
    void addAnEgg();
    void checkAchievement();

    KTEncryptData gold{2000u};
    KTEncryptData bestGold{300u};
    int exp = 0;
    int level = 1;
    int catchTotal = 0;
    int power = 0;
    int eggCount = 0;
    int tasksDone = 0;
    std::array<int, kWeaponCount> weaponOwned = {1, 0, 0, 0, 0};
    std::array<int, kPropCount> propCount = {4, 4, 4, 4, 4};
    std::array<int, kMapCount> mapState = {1, 0, 0, 0};
    std::array<int, kAnimalKindCount> catchCount = {};
    std::array<bool, kAchievementCount> achieved = {};
    bool firstPlay = true;
    bool achievementSwitch18 = false;
    bool achievementSwitch24 = true;
    int currentMap = 0;
    int goldMultiplier = 1;
    int burstNetKind = 0;

    struct Listener {
        KTDataChangeListener* listener = nullptr;
        // The node behind the listener, kept alive while it is registered.
        plume::RefPtr<plume::Ref> hold;
    };
    std::vector<Listener> listeners;

  private:
    GameData() = default;
    ~GameData() = default;
    bool achievementHolds(int index) const;
    // Takes `amount` out of what is in flight; more than took off is refused with a log line.
    static bool land(std::int64_t& inFlight, int amount, const char* what);

    std::int64_t _goldInFlight = 0;
    std::int64_t _eggsInFlight = 0;
};
