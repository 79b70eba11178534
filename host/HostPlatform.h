// HostPlatform.h -- the platform side of the game on a computer (the desktop program and the
// browser's): what a phone's Java side would do. It needs no window system; its program draws it.
//
// It answers the game's platform calls (PlatformHandler) by class, method name and signature:
//  - showToast: a message near the bottom of the screen for a few seconds (one at a time, queued);
//  - simpleShareGame: the text goes to the clipboard, and a toast says so;
//  - showExitView: a modal dialog, Quit / Cancel (the back key cancels); it says the gold is saved,
//    or, while saves are failing, that what was won since the last save will be lost;
//  - showRewardAd: a three-second countdown over the game that swallows every touch, then reports
//    success through the same C entry point a phone calls; the back key during it reports failure;
//    while no video is ready (RewardVideoFill) it reports failure at once, and a toast after the
//    game's own says when the next one is. The rest left is told to the game through the entry
//    point a phone's side would use (rewardAdRest) whenever its whole seconds change, so the
//    free-gold buttons show it; destroyed, the side tells 0;
//  - banners and interstitials: accepted, nothing shown.
// Its pictures are engine nodes visited into a draw list of their own, drawn over the scene. Time
// moves only by update(dt), with the frames. Touches pass through route() first: while a dialog or
// the countdown is up they never reach the game, and a touch that started in the game is cancelled
// there when one opens.
#pragma once

#include "engine/core/app/PlatformChannel.h"
#include "engine/core/base/Ref.h"
#include "engine/core/input/Event.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Node.h"
#include "host/RewardVideoFill.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plume {
class Label;
}

namespace plumewing {

using plume::TouchPhase;

class HostPlatform final : public plume::PlatformChannel {
  public:
    static constexpr float kToastSeconds = 2.5f;
    static constexpr float kRewardSeconds = 3.f;
    static constexpr std::size_t kMaxQueuedToasts = 4;

    // `quit` runs when the player confirms the exit dialog; `copyToClipboard` stores shared text;
    // `stateFolder` keeps the reward video's rest between runs (empty: kept for this run only).
    HostPlatform(std::function<void()> quit, std::function<bool(const std::string&)> copyToClipboard,
                 const std::filesystem::path& stateFolder = {});
    ~HostPlatform() override;

    bool call(std::string_view className, std::string_view method, std::string_view signature,
              const plume::PlatformArgument& argument) override;

    // True when the touch is the platform's (the game must not see it).
    bool route(TouchPhase phase, int id, plume::Vec2 point);
    // True when the back key was the platform's.
    bool backKey();
    void update(float dt);
    // Fills `list` (its own list) with whatever is on screen now; empty when nothing is.
    const plume::DrawList& draw();

    bool isModal() const { return _mode != Mode::None; }
    bool isExitDialogShown() const { return _mode == Mode::ExitDialog; }
    bool isRewardShown() const { return _mode == Mode::Reward; }
    bool isToastShown() const { return static_cast<bool>(_toastNode); }
    const std::string& currentToast() const { return _toastText; }
    // The words the open dialog or countdown shows, in the order they were laid out (none when
    // nothing is open).
    std::vector<std::string> modalWords() const;

  private:
    enum class Mode { None, ExitDialog, Reward };
    enum class Button { None, Quit, Cancel };

    void showToast(const std::string& text);
    void share(const std::string& text);
    void openExitDialog();
    void openReward();
    void openModal(Mode mode);
    void closeModal();
    void finishReward(bool success);
    void refuseReward();
    void tellRest();
    void startNextToast();
    Button buttonAt(plume::Vec2 point) const;
    void pressButton(Button button);

    std::function<void()> _quit;
    std::function<bool(const std::string&)> _copy;
    Mode _mode = Mode::None;

    plume::RefPtr<plume::Node> _root;
    plume::RefPtr<plume::Node> _modalNode;
    plume::RefPtr<plume::Node> _quitButton;
    plume::RefPtr<plume::Node> _cancelButton;
    plume::RefPtr<plume::Label> _countdownLabel;
    RewardVideoFill _fill;
    float _rewardLeft = 0.f;
    int _countdownShown = 0;
    int _restTold = -1;
    Button _pressed = Button::None;

    plume::RefPtr<plume::Node> _toastNode;
    std::string _toastText;
    float _toastAge = 0.f;
    std::deque<std::string> _toastQueue;

    std::set<int> _ownTouches;  // began while a modal view was up
    std::set<int> _gameTouches; // began in the game and still down
    plume::DrawList _drawList;
};

} // namespace plumewing
