/*
 * Holds the player's shared progress and pushes changes to listeners. The methods that change the
 * balance or add an egg end in dataChanged(), which first settles achievements and the best
 * balance and then calls the listeners, so these see finished state. Rewards still flying across
 * the screen are tallied separately and are credited only against that tally when they land.
 * Achievements are rows of a table, evaluated by one generic function and latched once earned.
 */
#include "data/GameData.h"

#include "data/GameDataNotices.h"
#include "engine/core/base/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

GameData* gShared = nullptr;

// What an achievement looks at, and how.
enum class Quantity {
    CatchTotal,
    Gold,
    Level,
    TasksDone,
    Switch18,
    EggCount,
    WeaponOwned,
    AllWeapons,
    CatchCount,
    Switch24
};
// Above is strict: Level above 1 first holds at level 2. Equals holds at the exact value only, so
// 1000 matches a threshold of 1000 and 1001 does not.
enum class Test { Equals, Above, IsSet, IsCleared };

struct AchievementRule {
    Quantity quantity;
    // Read only for WeaponOwned and CatchCount; the other rows leave it 0.
    int entry; // index into an array field, where the quantity has one
    Test test;
    // Ignored by IsSet and IsCleared.
    long long threshold;
};

// A row's position is the achievement's number: it indexes achieved and is passed to
// showAchievement(), so reordering rows changes what saved or shown numbers mean. If
// kAchievementCount grows without a new row, the gap compiles as CatchTotal Equals 0, which holds
// before the first catch.
constexpr std::array<AchievementRule, kAchievementCount> kAchievementRules = {{
    {Quantity::CatchTotal, 0, Test::Equals, 1},
    {Quantity::CatchTotal, 0, Test::Equals, 1000},
    {Quantity::CatchTotal, 0, Test::Equals, 100000},
    {Quantity::Gold, 0, Test::Above, 10000},
    {Quantity::Gold, 0, Test::Above, 100000},
    {Quantity::Gold, 0, Test::Above, 1000000},
    {Quantity::Level, 0, Test::Above, 1},
    {Quantity::Level, 0, Test::Equals, 10},
    {Quantity::Level, 0, Test::Equals, 15},
    {Quantity::Level, 0, Test::Equals, 30},
    {Quantity::Level, 0, Test::Equals, 40},
    {Quantity::Level, 0, Test::Equals, 50},
    {Quantity::Level, 0, Test::Equals, 60},
    {Quantity::Level, 0, Test::Equals, 80},
    {Quantity::Level, 0, Test::Equals, 99},
    {Quantity::TasksDone, 0, Test::Equals, 1},
    {Quantity::TasksDone, 0, Test::Equals, 10},
    {Quantity::TasksDone, 0, Test::Equals, 1000},
    {Quantity::Switch18, 0, Test::IsSet, 0},
    {Quantity::EggCount, 0, Test::Equals, 10},
    {Quantity::WeaponOwned, 3, Test::Equals, 1},
    {Quantity::WeaponOwned, 4, Test::Equals, 1},
    {Quantity::AllWeapons, 0, Test::IsSet, 0},
    {Quantity::CatchCount, 19, Test::Equals, 1},
    {Quantity::Switch24, 0, Test::IsCleared, 0},
    {Quantity::CatchCount, 0, Test::Equals, 1000},
    {Quantity::CatchCount, 7, Test::Equals, 500},
    {Quantity::CatchCount, 17, Test::Equals, 500},
    {Quantity::CatchCount, 11, Test::Equals, 500},
    {Quantity::CatchCount, 10, Test::Equals, 100},
    {Quantity::CatchCount, 9, Test::Equals, 100},
    {Quantity::CatchCount, 13, Test::Equals, 500},
    {Quantity::CatchCount, 5, Test::Equals, 500},
    {Quantity::CatchCount, 8, Test::Equals, 500},
}};

} // namespace

// The pointer is set before getNecessaryData() runs, so a call to shareData() from inside the
// loading gets this object instead of starting a second one.
GameData* GameData::shareData() {
    if (gShared == nullptr) {
        gShared = new GameData();
        gShared->getNecessaryData();
    }
    return gShared;
}

// Pointers from earlier shareData() calls dangle after this; the next call creates a new object.
void GameData::releaseData() {
    delete gShared;
    gShared = nullptr;
}

// The listener is called once before it joins the list, so it starts from the current data. One
// that is also a Ref is kept alive by its entry; for any other the cast gives null, and it must be
// removed before it is destroyed. Adding the same listener twice makes two entries, and
// removeAListener() takes out one at a time.
void GameData::addAListener(KTDataChangeListener* l) {
    if (l == nullptr) {
        return;
    }
    l->datachangeHandler();
    listeners.push_back({l, plume::RefPtr<plume::Ref>(dynamic_cast<plume::Ref*>(l))});
}

void GameData::removeAListener(KTDataChangeListener* l) {
    const auto it = std::find_if(listeners.begin(), listeners.end(),
                                 [l](const Listener& entry) { return entry.listener == l; });
    if (it != listeners.end()) {
        // The erase may drop the last reference to the listener: take the entry out of the list first.
        Listener removed = std::move(*it);
        listeners.erase(it);
    }
}

// The loop goes by index and checks the size anew each time, because a handler may add listeners
// and make the vector reallocate, which would invalidate iterators.
void GameData::dataChanged() {
    checkAchievement();
    if (gold > bestGold.getValue()) {
        bestGold = gold;
    }
    // Each listener is held for the length of its call, so that it survives whatever it does.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        Listener current = listeners[i];
        current.listener->datachangeHandler();
    }
}

void GameData::addMoney(int amount) {
    // The balance stops at the largest amount it can hold (and at zero): wrapping past 2^32 would
    // turn a fortune into pocket change.
    constexpr std::int64_t kMaxGold = std::numeric_limits<std::uint32_t>::max();
    // The sum is taken in 64 bits, so neither end can wrap before the clamp: 100 with an amount of
    // -250 gives -150, stored as 0.
    const std::int64_t sum = std::int64_t{gold.getValue()} + amount;
    gold = static_cast<unsigned int>(std::clamp<std::int64_t>(sum, 0, kMaxGold));
    dataChanged();
}

// Tallies gold that has been won but not yet credited; the balance stays the same until
// goldLands().
void GameData::goldTakesFlight(int amount) {
    if (amount > 0) {
        _goldInFlight += amount;
    }
}

// The tally is reduced before anything is credited, and a refused landing changes nothing. power
// rises before addMoney(), whose dataChanged() then shows listeners both new values.
void GameData::goldLands(int amount) {
    if (amount <= 0 || !land(_goldInFlight, amount, "gold")) {
        return;
    }
    power += amount;
    addMoney(amount);
}

// Takes gold out of the tally without crediting it here, so a later goldLands() for the same
// amount finds nothing to draw on.
void GameData::goldHandedOn(int amount) {
    if (amount > 0) {
        land(_goldInFlight, amount, "gold");
    }
}

void GameData::eggTakesFlight() {
    _eggsInFlight += 1;
}

// Only settles the tally and reports whether an egg was in flight; the egg itself is added by
// addAnEgg().
bool GameData::eggLands() {
    return land(_eggsInFlight, 1, "golden egg");
}

void GameData::addAnEgg() {
    constexpr long long kMostEggs = std::numeric_limits<int>::max();
    // A negative count is treated as 0, so -5 becomes 1, and the long long sum lets a count
    // already at the int maximum stay there instead of overflowing.
    eggCount = static_cast<int>(std::min<long long>(std::max(0, eggCount) + 1LL, kMostEggs));
    dataChanged();
}

// All or nothing: with 30 in flight, landing 50 is logged and refused and the 30 remain, so the
// tally never goes below zero through here.
bool GameData::land(std::int64_t& inFlight, int amount, const char* what) {
    if (amount > inFlight) {
        plume::log("%d %s landed that never took off here; not credited", amount, what);
        return false;
    }
    inFlight -= amount;
    return true;
}

// Having exactly the price is enough: 100 gold pays 100 and leaves 0. At a price of 101 the
// lack-of-gold notice shows, nothing changes and no listener is called.
bool GameData::reduceMoney(int amount) {
    if (gold < static_cast<unsigned int>(amount)) {
        GameDataNotices::get().showLackGoldView();
        return false;
    }
    gold -= static_cast<unsigned int>(amount);
    dataChanged();
    return true;
}

void GameData::checkAchievement() {
    for (int i = 0; i < kAchievementCount; ++i) {
        if (!achieved[static_cast<std::size_t>(i)] && achievementHolds(i)) {
            // Marked before the notice goes out, so a dataChanged() reached from the notice does
            // not announce the same achievement again.
            achieved[static_cast<std::size_t>(i)] = true;
            GameDataNotices::get().showAchievement(i);
        }
    }
}

// Works in two steps: the quantity is brought to one long long, with flags as 1 or 0, and then the
// test is applied. Row 4, Gold Above 100000, is true at 100001. A new Quantity needs a case here,
// or its value stays 0.
bool GameData::achievementHolds(int index) const {
    const AchievementRule& rule = kAchievementRules[static_cast<std::size_t>(index)];
    const auto entry = static_cast<std::size_t>(rule.entry);
    long long value = 0;
    switch (rule.quantity) {
    case Quantity::CatchTotal:
        value = catchTotal;
        break;
    case Quantity::Gold:
        value = gold.getValue();
        break;
    case Quantity::Level:
        value = level;
        break;
    case Quantity::TasksDone:
        value = tasksDone;
        break;
    case Quantity::Switch18:
        value = achievementSwitch18 ? 1 : 0;
        break;
    case Quantity::EggCount:
        value = eggCount;
        break;
    case Quantity::WeaponOwned:
        value = weaponOwned[entry];
        break;
    case Quantity::AllWeapons:
        value =
            std::all_of(weaponOwned.begin(), weaponOwned.end(), [](int owned) { return owned != 0; }) ? 1 : 0;
        break;
    case Quantity::CatchCount:
        value = catchCount[entry];
        break;
    case Quantity::Switch24:
        value = achievementSwitch24 ? 1 : 0;
        break;
    }
    switch (rule.test) {
    case Test::Equals:
        return value == rule.threshold;
    case Test::Above:
        return value > rule.threshold;
    case Test::IsSet:
        return value != 0;
    case Test::IsCleared:
        return value == 0;
    }
    return false;
}
