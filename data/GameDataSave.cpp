// The saved form of GameData: every number as its decimal text through the save codec, under keys
// that do not name their meaning, plus plain booleans.

#include "data/GameData.h"
#include "data/KTTools.h"
#include "data/SaveKeys.h"
#include "engine/core/base/Log.h"
#include "engine/core/storage/UserDefault.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr long long kCounterLimit = kSavedCounterLimit;

std::string indexedKey(const char* prefix, int index) {
    return KTTools::ktFormatName(SaveKeys::kKeyBufferSize, "%s%d", prefix, index);
}

std::string encodeNumber(int value) {
    const std::string text = KTTools::ktIntToStr(value);
    return KTTools::ktEncodeData(text.data(), static_cast<int>(text.size()));
}

// Reads the leading decimal number of `text` as atoi would (spaces, a sign, digits; nothing gives
// 0), without atoi's undefined behaviour on numbers that do not fit an int. Gold may also be
// written as its unsigned value, which is kept bit for bit.
int leadingNumber(const std::string& key, const std::string& text, bool unsignedRange) {
    std::string_view rest = text;
    while (!rest.empty() && (rest.front() == ' ' || (rest.front() >= '\t' && rest.front() <= '\r'))) {
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::invalid_argument) {
        plume::log("save entry \"%s\" does not hold a number; it reads as 0", key.c_str());
        return 0;
    }
    const long long highest = unsignedRange ? static_cast<long long>(UINT_MAX) : INT_MAX;
    if (error == std::errc::result_out_of_range || value < INT_MIN || value > highest) {
        plume::log("save entry \"%s\" holds a number out of range; it reads as 0", key.c_str());
        return 0;
    }
    if (end != rest.data() + rest.size()) {
        plume::log("save entry \"%s\" holds more than a number; its leading number %lld is used", key.c_str(),
                   value);
    }
    return static_cast<int>(static_cast<unsigned int>(value));
}

class SaveReader {
  public:
    explicit SaveReader(plume::UserDefault& store) : _store(store) {}

    int number(const std::string& key, bool unsignedRange = false) {
        if (!_store.hasKey(key)) {
            noteMissing(key);
            return 0;
        }
        const std::string stored = _store.getStringForKey(key, "");
        if (!KTTools::isCodecText(stored)) {
            plume::log("save entry \"%s\" is damaged (not codec text); it reads as 0", key.c_str());
            return 0;
        }
        return leadingNumber(key, KTTools::ktDecodeData(stored), unsignedRange);
    }

    int counter(const std::string& key) {
        const int value = number(key);
        if (value > kCounterLimit || value < -kCounterLimit) {
            plume::log("save entry \"%s\" holds %d, beyond what play can reach; it is limited to %lld",
                       key.c_str(), value, kCounterLimit);
            return static_cast<int>(value > 0 ? kCounterLimit : -kCounterLimit);
        }
        return value;
    }

    // A number play only counts up from 0 and spends down to 0 (props, eggs, catches, points, owned
    // and open marks): a negative one would swallow what the player earns or buys next (a prop
    // bought on -3 leaves -2; a map marked -1 is never opened by the level that reaches it).
    int count(const std::string& key) {
        const int value = counter(key);
        if (value < 0) {
            plume::log("save entry \"%s\" holds %d, below zero; it reads as 0", key.c_str(), value);
            return 0;
        }
        return value;
    }

    bool flag(const std::string& key, bool missingValue) {
        if (!_store.hasKey(key)) {
            noteMissing(key);
        }
        return _store.getBoolForKey(key, missingValue);
    }

    void reportMissing() const {
        if (_missing > 0) {
            plume::log(
                "save lacks %d %s (the first is \"%s\"); a missing number loads as 0, a missing flag as "
                "its default",
                _missing, _missing == 1 ? "entry" : "entries", _firstMissing.c_str());
        }
    }

  private:
    void noteMissing(const std::string& key) {
        if (_missing++ == 0) {
            _firstMissing = key;
        }
    }

    plume::UserDefault& _store;
    int _missing = 0;
    std::string _firstMissing;
};

} // namespace

void GameData::getNecessaryData() {
    plume::UserDefault& store = plume::UserDefault::getInstance();
    if (!store.getBoolForKey(SaveKeys::kMarker, false)) {
        // The marker goes to disk in the same flush as the first-run values: a marker flushed on
        // its own and a crash before the next flush would make every later start load 0 gold, no
        // cannon and no open map.
        store.setBoolForKey(SaveKeys::kMarker, true);
        saveNecessaryData();
        return;
    }
    SaveReader read(store);
    gold = static_cast<unsigned int>(read.number(SaveKeys::kGold, true));
    catchTotal = read.count(SaveKeys::kCatchTotal);
    exp = read.count(SaveKeys::kExp);
    // A negative level would count up through levels no play reaches, with their maps shut.
    level = read.count(SaveKeys::kLevel);
    power = read.count(SaveKeys::kPower);
    eggCount = read.count(SaveKeys::kEggCount);
    bestGold = static_cast<unsigned int>(read.number(SaveKeys::kBestGold, true));
    for (int i = 0; i < kPropCount; ++i) {
        propCount[static_cast<std::size_t>(i)] = read.count(indexedKey(SaveKeys::kPropCountPrefix, i));
    }
    for (int i = 0; i < kAnimalKindCount; ++i) {
        catchCount[static_cast<std::size_t>(i)] = read.count(indexedKey(SaveKeys::kCatchCountPrefix, i));
    }
    for (int i = 0; i < kMapCount; ++i) {
        mapState[static_cast<std::size_t>(i)] = read.count(indexedKey(SaveKeys::kMapStatePrefix, i));
    }
    for (int i = 0; i < kWeaponCount; ++i) {
        weaponOwned[static_cast<std::size_t>(i)] = read.count(indexedKey(SaveKeys::kWeaponOwnedPrefix, i));
    }
    achievementSwitch24 = read.flag(SaveKeys::kAchievementSwitch24, false);
    achievementSwitch18 = read.flag(SaveKeys::kAchievementSwitch18, false);
    tasksDone = read.count(SaveKeys::kTasksDone);
    firstPlay = read.flag(SaveKeys::kFirstPlay, true);
    for (int i = 0; i < kAchievementCount; ++i) {
        achieved[static_cast<std::size_t>(i)] = read.flag(indexedKey(SaveKeys::kAchievedPrefix, i), false);
    }
    read.reportMissing();
}

void GameData::saveNecessaryData() {
    if (level >= kMaxLevel) {
        level = kMaxLevel;
    }
    plume::UserDefault& store = plume::UserDefault::getInstance();
    auto writeNumber = [&store](const std::string& key, int value) {
        store.setStringForKey(key, encodeNumber(value));
    };
    writeNumber(SaveKeys::kLevel, level);
    // Gold still flying to the counter is saved as landed: a process end before it lands must not
    // take it from the player. It lands on the balance the same way, so nothing is counted twice.
    constexpr std::int64_t kMaxGold = std::numeric_limits<std::uint32_t>::max();
    const auto savedGold = static_cast<unsigned int>(
        std::min<std::int64_t>(std::int64_t{gold.getValue()} + _goldInFlight, kMaxGold));
    const int savedPower =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{power} + _goldInFlight, INT_MAX));
    // Gold is stored as the int with the same bits, as it always has been.
    writeNumber(SaveKeys::kGold, static_cast<int>(savedGold));
    writeNumber(SaveKeys::kCatchTotal, catchTotal);
    writeNumber(SaveKeys::kExp, exp);
    writeNumber(SaveKeys::kPower, savedPower);
    // Eggs still flying to the egg button are saved as held, on a count that is never below zero
    // once one lands; with none in flight the count is stored as it stands.
    const int savedEggs = _eggsInFlight > 0
                              ? static_cast<int>(std::min<std::int64_t>(
                                    std::int64_t{std::max(0, eggCount)} + _eggsInFlight, INT_MAX))
                              : eggCount;
    writeNumber(SaveKeys::kEggCount, savedEggs);
    writeNumber(SaveKeys::kTasksDone, tasksDone);
    // The best balance rises with gold in flight as its landing would raise it; with none in flight
    // it is stored as it stands (a new player's balance starts above it, and a save must not change
    // what it saves).
    const unsigned int savedBestGold =
        _goldInFlight > 0 ? std::max(bestGold.getValue(), savedGold) : bestGold.getValue();
    writeNumber(SaveKeys::kBestGold, static_cast<int>(savedBestGold));
    for (int i = 0; i < kPropCount; ++i) {
        writeNumber(indexedKey(SaveKeys::kPropCountPrefix, i), propCount[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kAnimalKindCount; ++i) {
        writeNumber(indexedKey(SaveKeys::kCatchCountPrefix, i), catchCount[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kMapCount; ++i) {
        writeNumber(indexedKey(SaveKeys::kMapStatePrefix, i), mapState[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kWeaponCount; ++i) {
        writeNumber(indexedKey(SaveKeys::kWeaponOwnedPrefix, i), weaponOwned[static_cast<std::size_t>(i)]);
    }
    store.setBoolForKey(SaveKeys::kAchievementSwitch24, achievementSwitch24);
    store.setBoolForKey(SaveKeys::kAchievementSwitch18, achievementSwitch18);
    store.setBoolForKey(SaveKeys::kFirstPlay, firstPlay);
    for (int i = 0; i < kAchievementCount; ++i) {
        store.setBoolForKey(indexedKey(SaveKeys::kAchievedPrefix, i), achieved[static_cast<std::size_t>(i)]);
    }
    store.flush();
}
