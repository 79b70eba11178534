// GameTask.h -- one hunting task: its kind, goal, time limit, award, progress and panel text.
//
// Three kinds: catch any animals, catch animals of one type, or keep playing for a while. A new task
// draws its kind, its difficulty and (for the one-type kind) its type from the field's random
// source, for the ground being hunted; it never asks for a type that ground does not spawn. The
// task only keeps its numbers: the task panel counts its time and catches and asks for the outcome.
#pragma once

#include "engine/core/base/Ref.h"

#include <string>

class GameTask : public plume::Ref {
  public:
    static constexpr int kHuntAll = 0;
    static constexpr int kHuntType = 1;
    static constexpr int kKeepPlaying = 2;
    // requiredType of the kinds that ask for no particular type.
    static constexpr int kAnyType = -1;
    static constexpr int kNoType = -2;

    // A task drawn for GameData currentMap.
    static GameTask* create();
    // A task of the given kind and difficulty (0 to 2) for GameData currentMap; `requiredType`
    // counts only for kHuntType. Null for a kind, difficulty or type outside the tables.
    static GameTask* createWithChoice(int taskIndex, int difficulty, int requiredType);

    int getTaskIndex() const { return _taskIndex; }
    int getRequiredType() const { return _requiredType; }
    int getRequiredCount() const { return _requiredCount; }
    int getRequiredTime() const { return _requiredTime; }
    int getAwardGold() const { return _awardGold; }
    int getAwardExp() const { return _awardExp; }
    int getInitCount() const { return _initCount; }
    void setInitCount(int count) { _initCount = count; }
    int getCompletedCount() const { return _completedCount; }
    void setCompletedCount(int count) { _completedCount = count; }
    int getUsedTime() const { return _usedTime; }
    void setUsedTime(int seconds) { _usedTime = seconds; }

    bool isCompleted() const;
    bool isFailed() const;
    // The panel's text: goal, progress, award and time, in the player's language.
    std::string getTaskContent() const;

    // Whether a one-type task on ground `map` (GameData currentMap) may ask for `type`.
    static bool isTypeOffered(int map, int type);

  protected:
    GameTask() = default;

  private:
    bool initWithChoice(int taskIndex, int difficulty, int requiredType);

    int _taskIndex = kKeepPlaying;
    int _requiredType = kNoType;
    int _requiredCount = 0;
    int _requiredTime = 0;
    int _awardGold = 0;
    int _awardExp = 0;
    int _initCount = 0;
    int _completedCount = 0;
    int _usedTime = 0;
};
