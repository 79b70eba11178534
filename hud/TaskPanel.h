// TaskPanel.h -- the panel beside the task button: offers a task every so often, counts its time,
// follows its catches and reports how it ended.
//
// It alternates between waiting (six seconds, counting down on a clock) and running one task until
// that task is completed or has failed. One tick a second drives both: the countdown, the moment a
// task begins and the task's time, so they never disagree by a frame. The ticks go on while the
// pause panel or the store is open over the hunt, and stop when the hunt leaves the stage.
//
// The panel listens to the player's data only while it holds a task. Leaving the stage lets the
// task go and stops listening, so the player data never keeps a panel of a hunt that has ended.
#pragma once

#include "data/KTDataChangeListener.h"
#include "engine/core/base/Ref.h"
#include "engine/core/scene/Node.h"

#include <functional>
#include <string>

namespace plume {
class Label;
class Sprite;
} // namespace plume

class AwardData;
class GameTask;

class TaskPanel : public plume::Node, public KTDataChangeListener {
  public:
    // Seconds between one task's end (or the hunt's start) and the next task.
    static constexpr int kSecondsBetweenTasks = 6;

    // The owner is told when a task has been completed (with its award), created, or has failed.
    // The owner is the panel's parent, so it outlives the panel's ticks.
    template <typename T>
    static TaskPanel* create(T* owner, void (T::*completed)(AwardData*), void (T::*created)(),
                             void (T::*failed)()) {
        return createWithHandlers([owner, completed](AwardData* award) { (owner->*completed)(award); },
                                  [owner, created] { (owner->*created)(); },
                                  [owner, failed] { (owner->*failed)(); });
    }

    void onExit() override;

    void createNewTask(float dt);
    void updatePanel(float dt);
    void datachangeHandler() override;

    GameTask* getTask() const { return _task.get(); }
    int getSecondsToNextTask() const { return _secondsToNextTask; }
    const std::string& getContentText() const;
    // The clock's big number, shown only while waiting.
    bool isCountdownShown() const;
    std::string getCountdownText() const;
    std::string getIconFrame() const { return _iconFrame; }
    // The card's box in the parent's space: what the column's hints must leave uncovered.
    plume::Rect getCardBox() const;

  protected:
    TaskPanel() = default;

  private:
    using AwardHandler = std::function<void(AwardData*)>;
    using NoticeHandler = std::function<void()>;

    static TaskPanel* createWithHandlers(AwardHandler completed, NoticeHandler created, NoticeHandler failed);
    bool initWithHandlers(AwardHandler completed, NoticeHandler created, NoticeHandler failed);
    void showWaiting();
    void showTask();
    void showIcon(const std::string& frame);
    // Stops listening and lets the task go; the wait for the next one starts.
    void endTask();

    AwardHandler _completed;
    NoticeHandler _created;
    NoticeHandler _failed;
    plume::RefPtr<GameTask> _task;
    int _secondsToNextTask = kSecondsBetweenTasks;
    bool _listening = false;
    plume::Sprite* _background = nullptr; // children, held by the child list
    plume::Sprite* _icon = nullptr;
    plume::Label* _content = nullptr;
    plume::Label* _countdown = nullptr;
    std::string _iconFrame;
};
