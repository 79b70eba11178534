/*
 * Turns one scheduled tick per second into a cycle of waiting and running a task. With no task
 * held, updatePanel lowers the wait and at zero has createNewTask make one, store the present
 * catch count as its baseline and start listening. Each data change then writes the catches since
 * that baseline into the task. With a task held, the tick adds a second, redraws, and asks the
 * task whether it is completed or failed. Every return to waiting goes through endTask.
 */
#include "hud/TaskPanel.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Sprite.h"
#include "field/AwardData.h"
#include "hud/GameTask.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTTextManager.h"

#include <algorithm>

namespace {

constexpr const char* kBackgroundFrame = "task_bg.png";
constexpr const char* kClockFrame = "clock.png";
constexpr float kBackgroundScaleY = 0.8f;
// Where the icon starts and the text ends, and the icon's box, as fractions of the background.
constexpr float kIconLeft = -0.48f;
constexpr float kContentRight = 0.45f;
// On a background 299 points wide the box is about 90 wide (0.30100334 * 299); showIcon shrinks
// larger pictures into it.
constexpr float kIconBoxWidth = 0.30100334f;
constexpr float kIconBoxHeight = 0.72164947f;
// The labels were laid out on a background 299 points wide.
constexpr float kLayoutWidth = 299.f;
constexpr float kContentFontSize = 19.f;
constexpr float kCountdownFontSize = 34.f;

// Icons by task kind; the one-type kind shows the animal it asks for.
constexpr const char* kKindIcons[] = {"task_hunt.png", nullptr, "task_game.png"};

// Type 7 of the one-type kind gives fish_7_0_0.png. That kind returns before the table is read, so
// its null entry is never used.
std::string iconFrameOf(const GameTask& task) {
    if (task.getTaskIndex() == GameTask::kHuntType) {
        return KTTools::ktFormatName(32, "fish_%i_0_0.png", task.getRequiredType());
    }
    return kKindIcons[task.getTaskIndex() == GameTask::kHuntAll ? 0 : 2];
}

// The count of what a task follows: every catch, or the catches of its type.
int followedCount(const GameTask& task) {
    const GameData* data = GameData::shareData();
    if (task.getTaskIndex() == GameTask::kHuntAll) {
        return data->catchTotal;
    }
    // The required type is used as an index here, so a keep-playing task must not be passed in;
    // createNewTask and datachangeHandler both leave that kind out.
    return data->catchCount[static_cast<std::size_t>(task.getRequiredType())];
}

} // namespace

TaskPanel* TaskPanel::createWithHandlers(AwardHandler completed, NoticeHandler created,
                                         NoticeHandler failed) {
    return plume::createWith<TaskPanel>(&TaskPanel::initWithHandlers, std::move(completed),
                                        std::move(created), std::move(failed));
}

bool TaskPanel::initWithHandlers(AwardHandler completed, NoticeHandler created, NoticeHandler failed) {
    if (!Node::init()) {
        return false;
    }
    _completed = std::move(completed);
    _created = std::move(created);
    _failed = std::move(failed);

    _background = plume::Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (!_background) {
        return false;
    }
    _background->setScaleY(kBackgroundScaleY);
    // The icon and labels are added to the panel, not to this sprite, so its 0.8 vertical squeeze
    // does not flatten them.
    addChild(_background);
    const float width = _background->getBoundingBox().size.width;
    const float labelScale = width / kLayoutWidth;

    _icon = plume::Sprite::createWithSpriteFrameName(kClockFrame);
    if (_icon) {
        _icon->setAnchorPoint({0.f, 0.5f});
        _icon->setPosition(kIconLeft * width, 0.f);
        addChild(_icon);
    }
    _content = KTLabelUtils::createLabelWithFontSizeAndColor("", kContentFontSize);
    if (_content) {
        _content->setAlignment(plume::TextHAlignment::RIGHT);
        _content->setAnchorPoint({1.f, 0.5f});
        _content->setPosition(kContentRight * width, 0.f);
        _content->setScale(labelScale);
        addChild(_content);
    }
    _countdown = KTLabelUtils::createLabelWithFontSizeAndColor("", kCountdownFontSize, kLabelBlack);
    if (_countdown) {
        _countdown->setScale(labelScale);
        _countdown->setVisible(false);
        addChild(_countdown);
    }
    // Has to follow the creation of the icon and the countdown: this first call fits the clock
    // into its box and centres the number on it.
    showWaiting();
    schedule(&TaskPanel::updatePanel, 1.f);
    return true;
}

void TaskPanel::onExit() {
    // A task of a hunt that is over can no longer be won.
    endTask();
    Node::onExit();
}

void TaskPanel::endTask() {
    // The flag lets endTask run with no task held, as onExit does during a wait, without removing
    // a listener that was not added.
    if (_listening) {
        _listening = false;
        GameData::shareData()->removeAListener(this);
    }
    _task.reset();
    _secondsToNextTask = kSecondsBetweenTasks;
}

void TaskPanel::createNewTask(float) {
    if (_task) {
        return;
    }
    GameTask* task = GameTask::create();
    if (!task) {
        // Starts a full wait before the next try; left at zero, the counter would ask for a task
        // on every tick.
        _secondsToNextTask = kSecondsBetweenTasks;
        return;
    }
    _task = task;
    if (_countdown) {
        _countdown->setVisible(false);
    }
    // The baseline must be in place before the listener is added, because the completed count is
    // taken against it. With 240 catches at the start and 243 later, the task stands at 3.
    task->setInitCount(task->getTaskIndex() == GameTask::kKeepPlaying ? 0 : followedCount(*task));
    _listening = true;
    GameData::shareData()->addAListener(this); // sets the completed count at once
    showTask();
    if (_created) {
        _created();
    }
}

void TaskPanel::updatePanel(float) {
    if (!_task) {
        // From 6 the ticks show 5, 4, 3, 2 and 1, and the sixth one creates the task.
        _secondsToNextTask = std::max(0, _secondsToNextTask - 1);
        if (_secondsToNextTask == 0) {
            createNewTask(0.f);
        } else {
            showWaiting();
        }
        return;
    }
    _task->setUsedTime(_task->getUsedTime() + 1);
    showTask();
    // The outcome is read before the task is let go, and the owner is told after: what it does with
    // the award (a notification pass) must not reach a panel that still counts this task.
    plume::RefPtr<GameTask> task = _task;
    // Completion is tested first, so a task that reports both outcomes in the same tick still pays
    // its award.
    if (task->isCompleted()) {
        endTask();
        // endTask has already cleared _task, so the local reference is what keeps the task alive
        // for these reads. The panel's hold on the award ends with this block.
        plume::RefPtr<AwardData> award = AwardData::create(task->getAwardGold(), task->getAwardExp());
        if (_completed) {
            _completed(award.get());
        }
    } else if (task->isFailed()) {
        endTask();
        if (_failed) {
            _failed();
        }
    }
}

void TaskPanel::datachangeHandler() {
    if (_task && _task->getTaskIndex() != GameTask::kKeepPlaying) {
        _task->setCompletedCount(followedCount(*_task) - _task->getInitCount());
    }
}

plume::Rect TaskPanel::getCardBox() const {
    if (!_background) {
        return {getPosition().x, getPosition().y, 0.f, 0.f};
    }
    // The sprite's box is in the panel's space; adding the panel's position moves it to the
    // parent's, which leaves out any scale or rotation of the panel itself.
    const plume::Rect box = _background->getBoundingBox();
    return {box.origin.x + getPosition().x, box.origin.y + getPosition().y, box.size.width, box.size.height};
}

void TaskPanel::showWaiting() {
    const int seconds = _secondsToNextTask;
    if (_content) {
        // The text takes two integers, minutes and then seconds: 6 gives 0 and 6.
        _content->setString(KTTools::getFormattedString(
            KTTextManager::getInstance()->getStringByName("task_next_lab").c_str(), seconds / 60,
            seconds % 60));
    }
    showIcon(kClockFrame);
    if (_countdown) {
        _countdown->setString(KTTools::ktIntToStr(seconds));
        _countdown->setVisible(true);
    }
}

void TaskPanel::showTask() {
    showIcon(iconFrameOf(*_task));
    if (_content) {
        _content->setString(_task->getTaskContent());
    }
}

void TaskPanel::showIcon(const std::string& frame) {
    // showTask comes here every second, so an unchanged frame is skipped. _iconFrame starts empty,
    // which lets the first clock through although the sprite was created with that picture.
    if (!_icon || frame == _iconFrame) {
        return;
    }
    _iconFrame = frame;
    _icon->setSpriteFrame(frame);
    // Fractions of the picture as drawn, before the background's own squeeze.
    const plume::Size box{kIconBoxWidth * _background->getContentSize().width,
                          kIconBoxHeight * _background->getContentSize().height};
    const plume::Size picture = _icon->getContentSize();
    if (picture.width <= 0.f || picture.height <= 0.f) {
        return;
    }
    // The smaller ratio keeps the whole picture inside the box, and the 1 stops small pictures
    // from being enlarged. A picture 180 wide in a box 90 wide is drawn at 0.5 or less.
    _icon->setScale(std::min({box.width / picture.width, box.height / picture.height, 1.f}));
    if (_countdown && frame == kClockFrame) {
        // The icon is anchored at its left edge, so half its scaled width leads to the clock's
        // centre.
        _countdown->setPosition(_icon->getPositionX() + _icon->getBoundingBox().size.width / 2.f, 0.f);
    }
}

const std::string& TaskPanel::getContentText() const {
    // A static string, since the method returns a reference that must outlive the call.
    static const std::string kNone;
    return _content ? _content->getString() : kNone;
}

bool TaskPanel::isCountdownShown() const {
    return _countdown && _countdown->isVisible();
}

std::string TaskPanel::getCountdownText() const {
    return _countdown ? _countdown->getString() : std::string();
}
