/*
 * Draws a task, fixes its time limit, count and awards from tables, and then judges and describes
 * its progress. create makes the random choice and initWithChoice checks it and fills the fields;
 * the current ground decides the award row and which animal types may be drawn. isCompleted,
 * isFailed and getTaskContent only read the used time and completed count against those limits.
 */
#include "hud/GameTask.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/base/Log.h"
#include "field/AnimalSpawner.h"
#include "field/FieldRandom.h"
#include "hud/TaskTables.h"
#include "toolkit/KTTextManager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kTaskKindCount = 3;

// The award tables know the three playable grounds; another number (a damaged save) takes the
// nearest ground's row.
std::size_t awardRow(int map) {
    if (map < 0 || map >= kTaskAwardMapCount) {
        plume::log("task: hunting ground %d has no award row; the nearest ground's is used", map);
    }
    return static_cast<std::size_t>(std::clamp(map, 0, kTaskAwardMapCount - 1));
}

int drawType(int map) {
    std::vector<int> offered;
    for (int type = 0; type < kTaskTypeCount; ++type) {
        if (GameTask::isTypeOffered(map, type)) {
            offered.push_back(type);
        }
    }
    if (offered.empty()) {
        return 0; // every ground spawns the common kinds, so this is never reached
    }
    // The remainder keeps the index inside the list: with three types offered, a draw of 7 takes
    // index 1.
    return offered[FieldRandom::next31() % offered.size()];
}

} // namespace

GameTask* GameTask::create() {
    // Kind first, then difficulty, then type: the order in which the draws are taken.
    const int kind = static_cast<int>(FieldRandom::next31() % kTaskKindCount);
    const int difficulty = static_cast<int>(FieldRandom::next31() % kTaskDifficultyCount);
    // Only a one-type hunt takes a type draw; the other kinds pass a placeholder that
    // initWithChoice does not read.
    const int type = kind == kHuntType ? drawType(GameData::shareData()->currentMap) : kAnyType;
    return createWithChoice(kind, difficulty, type);
}

GameTask* GameTask::createWithChoice(int taskIndex, int difficulty, int requiredType) {
    return plume::createWith<GameTask>(&GameTask::initWithChoice, taskIndex, difficulty, requiredType);
}

bool GameTask::initWithChoice(int taskIndex, int difficulty, int requiredType) {
    // Checked before any table is indexed, since both numbers select entries below.
    if (taskIndex < 0 || taskIndex >= kTaskKindCount || difficulty < 0 ||
        difficulty >= kTaskDifficultyCount) {
        plume::log("task: there is no task of kind %d at difficulty %d", taskIndex, difficulty);
        return false;
    }
    const auto d = static_cast<std::size_t>(difficulty);
    _taskIndex = taskIndex;
    _requiredTime = taskTimeTable[d];
    switch (taskIndex) {
    case kHuntAll:
        _requiredType = kAnyType;
        _requiredCount = huntAllCountTable[d];
        break;
    case kHuntType:
        if (requiredType < 0 || requiredType >= kTaskTypeCount) {
            plume::log("task: there is no animal type %d to hunt", requiredType);
            return false;
        }
        _requiredType = requiredType;
        _requiredCount = huntTypeCountTable[static_cast<std::size_t>(requiredType)][d];
        break;
    // Nothing is counted for this kind, so the count is zero and time alone matters.
    default:
        _requiredType = kNoType;
        _requiredCount = 0;
        break;
    }
    const std::size_t row = awardRow(GameData::shareData()->currentMap);
    _awardGold = taskAwardGoldTable[row][d];
    _awardExp = taskAwardExpTable[row][d];
    return true;
}

bool GameTask::isTypeOffered(int map, int type) {
    if (type < 0 || type >= kTaskTypeCount) {
        return false;
    }
    const auto row =
        static_cast<std::size_t>(std::clamp(map, 0, static_cast<int>(taskExtraTypeStart.size()) - 1));
    const int start = taskExtraTypeStart[row];
    // A ground's extra types run up to the next ground's start, and the last ground's run to the
    // end of all types. With starts of 6 and 9, the first ground adds types 6 to 8.
    const int end = row + 1 < taskExtraTypeStart.size() ? taskExtraTypeStart[row + 1] : kTaskTypeCount;
    const bool opened = type < kTaskCommonTypeCount || (type >= start && type < end);
    // The ground's own spawning has the last word: a task the sky can never fill is never offered.
    return opened && AnimalSpawner::spawnsKind(map, type);
}

// The limit itself still counts as in time: with 60 allowed, a hunt filled at 60 is completed, and
// isFailed begins at 61. A keep-playing task completes on reaching 60 and cannot fail.
bool GameTask::isCompleted() const {
    if (_taskIndex == kKeepPlaying) {
        return _usedTime >= _requiredTime;
    }
    return _completedCount >= _requiredCount && _usedTime <= _requiredTime;
}

bool GameTask::isFailed() const {
    // A count met in time has already completed the task at an earlier tick.
    return _taskIndex != kKeepPlaying && _usedTime > _requiredTime;
}

std::string GameTask::getTaskContent() const {
    KTTextManager* texts = KTTextManager::getInstance();
    // Clamped so the text never runs past the limit: 130 seconds used of 120 reads as 2 minutes 0.
    const int used = std::clamp(_usedTime, 0, _requiredTime);
    const int limitMinutes = _requiredTime / 60;
    const int limitSeconds = _requiredTime % 60;
    if (_taskIndex == kKeepPlaying) {
        // The values fill the stored text by position, so their order here and in that text must
        // change together. The two texts differ: this one starts with the minutes to last, the
        // hunt's with the animals caught.
        return KTTools::getFormattedString(texts->getStringByName("task_continue_game").c_str(), limitMinutes,
                                           _awardGold, _awardExp, used / 60, used % 60, limitMinutes,
                                           limitSeconds);
    }
    const int caught = std::clamp(_completedCount, 0, _requiredCount);
    return KTTools::getFormattedString(texts->getStringByName("task_hunt_fishes").c_str(), caught,
                                       _requiredCount, _awardGold, _awardExp, used / 60, used % 60,
                                       limitMinutes, limitSeconds);
}
