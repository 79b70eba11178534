/*
 * Answers the game's platform calls on the desktop with a layer of its own: toasts shown one after
 * another, a quit dialog and a timed reward countdown. call() checks a request against a table and
 * opens the right piece, update() runs the clocks, and draw() turns the node tree into a draw
 * list. One modal at most is open at a time, and _mode says which. route() and backKey() return
 * true when the input was taken here and is not the game's. Results and waiting times go back
 * through the entry points a phone's platform side would call.
 */
#include "host/HostPlatform.h"

#include "data/KTTools.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/base/MainThreadQueue.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/scene/DrawNode.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/storage/UserDefault.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/PlatformHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace plumewing {
namespace {

using plume::Color4B;
using plume::Color4F;
using plume::Vec2;

constexpr const char* kFont = "fonts/font_fzcyt.ttf";
constexpr float kDesignW = 1136.f;
constexpr float kDesignH = 640.f;
// The fade is part of the toast's time, not added to it: update() dims the message over its last
// 0.35 s.
constexpr float kToastFade = 0.35f;
constexpr float kToastY = 96.f;
constexpr float kToastMaxWidth = kDesignW * 0.6f;
constexpr Vec2 kDialogSize{560.f, 270.f};
// Room left and right of the dialog's line of words, which wraps inside it.
constexpr float kDialogTextMargin = 60.f;
constexpr Vec2 kButtonSize{200.f, 66.f};
constexpr float kButtonGap = 40.f;

constexpr Color4F kPanelFill{0.13f, 0.15f, 0.22f, 0.96f};
constexpr Color4F kPanelEdge{0.95f, 0.78f, 0.36f, 1.f};
constexpr Color4F kQuitFill{0.78f, 0.27f, 0.22f, 1.f};
constexpr Color4F kCancelFill{0.30f, 0.46f, 0.66f, 1.f};
constexpr plume::Color3B kPressedTint{190, 190, 190};
constexpr Color4F kToastFill{0.f, 0.f, 0.f, 0.78f};

// Walks the outline anticlockwise (y up) from the bottom of the lower right corner. Each corner is
// a quarter turn of seven points, 28 in all, and the straight sides are just the gaps between one
// corner's last point and the next one's first.
std::vector<Vec2> roundedRect(Vec2 origin, Vec2 size, float radius) {
    constexpr int kCornerSteps = 6;
    // Held to half the shorter side so that opposite corners cannot overlap: a box 30 high asked
    // for 18 gets 15, which makes its ends half circles.
    radius = std::min({radius, size.x * 0.5f, size.y * 0.5f});
    const std::array<Vec2, 4> centres = {Vec2{origin.x + size.x - radius, origin.y + radius},
                                         Vec2{origin.x + size.x - radius, origin.y + size.y - radius},
                                         Vec2{origin.x + radius, origin.y + size.y - radius},
                                         Vec2{origin.x + radius, origin.y + radius}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -0.5f * 3.14159265f + static_cast<float>(corner) * 0.5f * 3.14159265f;
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float a = start + 0.5f * 3.14159265f * static_cast<float>(i) / kCornerSteps;
            points.push_back(centres[static_cast<std::size_t>(corner)] +
                             Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return points;
}

plume::DrawNode* panel(Vec2 origin, Vec2 size, Color4F fill, float border, Color4F edge) {
    plume::DrawNode* node = plume::DrawNode::create();
    const auto points = roundedRect(origin, size, 18.f);
    node->drawPolygon(points, fill, border, edge);
    return node;
}

// Centred on `at`. The result may be null, so callers check it before adding it to a node. A wrap
// of 0 sets no line width.
plume::Label* text(const std::string& value, float size, Vec2 at, float wrap = 0.f) {
    plume::Label* label = plume::Label::createWithTTF(value, kFont, size, plume::Size{wrap, 0.f},
                                                      plume::TextHAlignment::CENTER);
    if (label) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(at);
    }
    return label;
}

// The platform side's words come from the game's text tables, in the player's language, like every
// other text; the English words stand in where a table lacks one (the lookup logs that), so a
// dialog never shows blank buttons.
struct PlatformText {
    const char* key;
    const char* english;
};
constexpr PlatformText kExitTitle{"desktop_exit_title", "Quit the game?"};
constexpr PlatformText kExitSaved{"desktop_exit_saved", "Your gold is saved."};
constexpr PlatformText kExitNotSaved{"desktop_exit_not_saved",
                                     "Saving is failing: what you won since the last save will be lost."};
constexpr PlatformText kExitQuit{"desktop_exit_quit", "Quit"};
constexpr PlatformText kExitCancel{"desktop_exit_cancel", "Cancel"};
constexpr PlatformText kRewardTitle{"desktop_reward_title", "Reward video"};
constexpr PlatformText kRewardSkip{"desktop_reward_skip", "Esc: skip without the reward"};
// A translation in the tables must keep both number fields, minutes first, because refuseReward()
// fills them in that order: 75 seconds reads 1:15.
constexpr PlatformText kRewardWait{"desktop_reward_wait", "The next video is ready in %d:%02d."};
constexpr PlatformText kShareCopied{"desktop_share_copied", "Link copied to the clipboard"};
constexpr PlatformText kShareFailed{"desktop_share_failed", "The link could not be copied"};

std::string words(const PlatformText& text) {
    std::string found = KTTextManager::getInstance()->getStringByName(text.key);
    return found.empty() ? text.english : found;
}

bool inside(Vec2 p, Vec2 origin, Vec2 size) {
    return p.x >= origin.x && p.y >= origin.y && p.x <= origin.x + size.x && p.y <= origin.y + size.y;
}

// The drawing and the hit test both take the buttons' places from here and from cancelOrigin(), so
// they cannot drift apart. Across, Quit covers 348 to 548 and Cancel 588 to 788, with the gap
// centred on 568.
Vec2 quitOrigin() {
    return {kDesignW * 0.5f - kButtonGap * 0.5f - kButtonSize.x,
            kDesignH * 0.5f - kDialogSize.y * 0.5f + 34.f};
}
Vec2 cancelOrigin() {
    return {kDesignW * 0.5f + kButtonGap * 0.5f, quitOrigin().y};
}

} // namespace

HostPlatform::HostPlatform(std::function<void()> quit,
                           std::function<bool(const std::string&)> copyToClipboard,
                           const std::filesystem::path& stateFolder)
    : _quit(std::move(quit)), _copy(std::move(copyToClipboard)), _root(plume::Node::create()),
      _fill(stateFolder) {
    _root->setCascadeOpacityEnabled(true);
    tellRest();
}

HostPlatform::~HostPlatform() {
    // Without this side nothing rests: a side installed later tells its own.
    Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdRest(nullptr, nullptr, 0);
    // Only this object's own installation is undone; if another side has been installed since, it
    // stays.
    if (&plume::PlatformChannel::get() == this) {
        plume::PlatformChannel::install(nullptr);
    }
}

// True means the request is known here, even when nothing is done for it, as with banners and
// interstitials. False means the class, the method with its signature, or the kind of argument did
// not match.
bool HostPlatform::call(std::string_view className, std::string_view method, std::string_view signature,
                        const plume::PlatformArgument& argument) {
    if (className != PlatformHandler::kPlatformClass) {
        return false;
    }
    struct Row {
        std::string_view method;
        std::string_view signature;
        int argumentIndex; // 0 none, 1 string, 2 bool (the variant's alternatives)
    };
    static constexpr std::array<Row, 8> kMethods = {{
        {"showToast", "(Ljava/lang/String;)V", 1},
        {"simpleShareGame", "(Ljava/lang/String;)V", 1},
        {"showExitView", "()V", 0},
        {"loadInterstitial", "()V", 0},
        {"showInterstitial", "()V", 0},
        {"loadRewardAd", "()V", 0},
        {"showRewardAd", "()V", 0},
        {"setBannerAdVisible", "(Z)V", 2},
    }};
    const auto row = std::find_if(kMethods.begin(), kMethods.end(), [&](const Row& r) {
        return r.method == method && r.signature == signature;
    });
    // The argument's kind is checked here so that the std::get calls below cannot throw: showToast
    // sent without a string has index 0 where the row wants 1, and is refused. A new row needs the
    // right index for the same reason.
    if (row == kMethods.end() || static_cast<int>(argument.index()) != row->argumentIndex) {
        return false;
    }
    if (method == "showToast") {
        showToast(std::get<std::string>(argument));
    } else if (method == "simpleShareGame") {
        share(std::get<std::string>(argument));
    } else if (method == "showExitView") {
        openExitDialog();
    } else if (method == "showRewardAd") {
        openReward();
    }
    // Banners and interstitials have no desktop form, and there is nothing to load ahead.
    return true;
}

// Shows the message at once if none is up, otherwise queues it for startNextToast(). Empty text is
// ignored and takes no turn.
void HostPlatform::showToast(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (_toastNode) {
        if (_toastQueue.size() >= kMaxQueuedToasts) {
            // When the queue is full the oldest waiting message gives way; the one on screen keeps
            // its time and the newest is always kept.
            _toastQueue.pop_front();
        }
        _toastQueue.push_back(text);
        return;
    }
    _toastText = text;
    _toastAge = 0.f;
    plume::Label* label = plumewing::text(text, 24.f, {kDesignW * 0.5f, kToastY});
    if (label && label->getContentSize().width > kToastMaxWidth) {
        label->setDimensions(kToastMaxWidth, 0.f); // long messages wrap; short ones keep a snug box
    }
    const plume::Size size = label ? label->getContentSize() : plume::Size{200.f, 30.f};
    // The box follows the words but has a least width: a label 60 by 30 gets a box 168 by 56. This
    // has to be measured after the wrapping above, which changes both width and height.
    const Vec2 box{std::max(size.width, 120.f) + 48.f, size.height + 26.f};
    plume::Node* node = plume::Node::create();
    node->setCascadeOpacityEnabled(true);
    node->addChild(
        panel({kDesignW * 0.5f - box.x * 0.5f, kToastY - box.y * 0.5f}, box, kToastFill, 0.f, kToastFill));
    if (label) {
        node->addChild(label);
    }
    _toastNode = node;
    _root->addChild(node, 2);
}

// Takes down the current toast, if any, and shows the next. The node has to be cleared first,
// since showToast() would otherwise see a toast still up and put the message back at the end of
// the queue.
void HostPlatform::startNextToast() {
    if (_toastNode) {
        _toastNode->removeFromParent();
        _toastNode = nullptr;
    }
    _toastText.clear();
    if (!_toastQueue.empty()) {
        std::string next = std::move(_toastQueue.front());
        _toastQueue.pop_front();
        showToast(next);
    }
}

void HostPlatform::share(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // A missing clipboard callback is reported as a failed copy, just like one that returns false.
    showToast(words(_copy && _copy(text) ? kShareCopied : kShareFailed));
}

// Looks only at the modal's direct children, so words nested deeper would not be listed. Empty
// when no modal is open.
std::vector<std::string> HostPlatform::modalWords() const {
    std::vector<std::string> shown;
    if (_modalNode) {
        for (const auto& child : _modalNode->getChildren()) {
            if (const auto* label = dynamic_cast<const plume::Label*>(child.get())) {
                shown.push_back(label->getString());
            }
        }
    }
    return shown;
}

// Sets up an empty modal that the caller then fills. Touches already down change owner: if finger
// 3 is on the field, the game has it cancelled, and route() swallows its later moves and its end
// because the id is now in _ownTouches.
void HostPlatform::openModal(Mode mode) {
    _mode = mode;
    // A finger already down in the game would otherwise wait for an end that goes to the dialog.
    for (int id : _gameTouches) {
        _ownTouches.insert(id);
    }
    _gameTouches.clear();
    if (plume::EventDispatcher* dispatcher = plume::Director::getInstance()->getEventDispatcher()) {
        dispatcher->cancelAllTouches();
    }
    _modalNode = plume::Node::create();
    _modalNode->setCascadeOpacityEnabled(true);
    _root->addChild(_modalNode.get(), 1);
}

// Harmless when nothing is open. _ownTouches is left as it is on purpose of route(): a finger
// still down when the modal goes stays swallowed until it lifts, so the game never gets the tail
// of a touch it did not see begin.
void HostPlatform::closeModal() {
    if (_modalNode) {
        _modalNode->removeFromParent();
    }
    _modalNode = nullptr;
    _quitButton = nullptr;
    _cancelButton = nullptr;
    _countdownLabel = nullptr;
    _pressed = Button::None;
    _mode = Mode::None;
}

void HostPlatform::openExitDialog() {
    if (isModal()) {
        return;
    }
    // The last save failed (a full disk, a read-only folder): the dialog must not promise the gold is
    // kept. The save made on quitting is tried all the same.
    const bool savesWork =
        plume::UserDefault::getInstance().saveProblem() == plume::UserDefault::SaveProblem::None;
    openModal(Mode::ExitDialog);
    _modalNode->addChild(plume::LayerColor::create(Color4B{0, 0, 0, 150}));
    // The lower left corner, at 288, 185. The words hang from the top edge, the title at y 393 and
    // the line at 343, while the buttons stand on the bottom edge from 219.
    const Vec2 origin{kDesignW * 0.5f - kDialogSize.x * 0.5f, kDesignH * 0.5f - kDialogSize.y * 0.5f};
    _modalNode->addChild(panel(origin, kDialogSize, kPanelFill, 3.f, kPanelEdge));
    if (plume::Label* title =
            text(words(kExitTitle), 34.f, {kDesignW * 0.5f, origin.y + kDialogSize.y - 62.f})) {
        _modalNode->addChild(title);
    }
    if (plume::Label* line =
            text(words(savesWork ? kExitSaved : kExitNotSaved), 22.f,
                 {kDesignW * 0.5f, origin.y + kDialogSize.y - 112.f}, kDialogSize.x - kDialogTextMargin)) {
        line->setTextColor(Color4B{220, 220, 230, 255});
        _modalNode->addChild(line);
    }
    // Kept in members, unlike the labels, because update() tints them while they are pressed.
    _quitButton = panel(quitOrigin(), kButtonSize, kQuitFill, 2.f, kPanelEdge);
    _cancelButton = panel(cancelOrigin(), kButtonSize, kCancelFill, 2.f, kPanelEdge);
    _modalNode->addChild(_quitButton.get());
    _modalNode->addChild(_cancelButton.get());
    if (plume::Label* q = text(words(kExitQuit), 28.f, quitOrigin() + kButtonSize * 0.5f)) {
        _modalNode->addChild(q);
    }
    if (plume::Label* c = text(words(kExitCancel), 28.f, cancelOrigin() + kButtonSize * 0.5f)) {
        _modalNode->addChild(c);
    }
}

void HostPlatform::openReward() {
    if (isModal()) {
        return;
    }
    if (!_fill.isReady()) {
        refuseReward();
        return;
    }
    openModal(Mode::Reward);
    _rewardLeft = kRewardSeconds;
    // Remembered so that update() rewrites the label only when the whole number changes.
    _countdownShown = static_cast<int>(std::ceil(kRewardSeconds));
    _modalNode->addChild(plume::LayerColor::create(Color4B{8, 10, 24, 225}));
    if (plume::Label* title = text(words(kRewardTitle), 40.f, {kDesignW * 0.5f, kDesignH * 0.5f + 120.f})) {
        _modalNode->addChild(title);
    }
    _countdownLabel = text(std::to_string(_countdownShown), 120.f, {kDesignW * 0.5f, kDesignH * 0.5f});
    if (_countdownLabel) {
        _countdownLabel->setTextColor(Color4B{255, 214, 90, 255});
        _modalNode->addChild(_countdownLabel.get());
    }
    if (plume::Label* hint = text(words(kRewardSkip), 22.f, {kDesignW * 0.5f, kDesignH * 0.5f - 130.f})) {
        hint->setTextColor(Color4B{200, 200, 210, 255});
        _modalNode->addChild(hint);
    }
}

// Ends the countdown whether it ran out or was skipped. A skip leaves _fill untouched, so it does
// not count as a video watched. After a full one, watched() comes before tellRest() so that the
// wait told is the new one, and it is told before the result.
void HostPlatform::finishReward(bool success) {
    closeModal();
    if (success) {
        _fill.watched();
        tellRest();
    }
    // The entry point a phone's platform side calls; it queues the game's work onto the main thread.
    Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(nullptr, nullptr, success ? 1 : 0);
}

void HostPlatform::refuseReward() {
    // The game hears of it as a phone would tell it (and shows its own failure message); the wait is
    // the desktop's to tell, queued behind that message so the two read in order.
    Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(nullptr, nullptr, 0);
    // Rounded up so the message does not promise too early: 74.2 seconds left is told as 1:15.
    const int seconds = static_cast<int>(std::ceil(_fill.secondsUntilReady()));
    const std::string wait =
        KTTools::getFormattedString(words(kRewardWait).c_str(), seconds / 60, seconds % 60);
    // The text is captured by value because the task runs after this function has returned.
    plume::MainThreadQueue::getInstance().post([wait] { PlatformHandler::showToast(wait); });
}

// Called every frame but speaks only when the whole second changes. Rounding up means 0.3 s left
// is still told as 1, and 0 goes out only when the wait is really over.
void HostPlatform::tellRest() {
    const int seconds = static_cast<int>(std::ceil(_fill.secondsUntilReady()));
    if (seconds != _restTold) {
        _restTold = seconds;
        Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdRest(nullptr, nullptr, seconds);
    }
}

// Only the quit dialog has buttons, so a touch during the reward countdown finds none and is
// merely swallowed.
HostPlatform::Button HostPlatform::buttonAt(Vec2 point) const {
    if (_mode != Mode::ExitDialog) {
        return Button::None;
    }
    if (inside(point, quitOrigin(), kButtonSize)) {
        return Button::Quit;
    }
    if (inside(point, cancelOrigin(), kButtonSize)) {
        return Button::Cancel;
    }
    return Button::None;
}

void HostPlatform::pressButton(Button button) {
    if (button == Button::Quit) {
        // Closed before the callback runs, so that quitting starts with no modal open. Without a
        // callback the dialog simply closes.
        closeModal();
        if (_quit) {
            _quit();
        }
    } else if (button == Button::Cancel) {
        closeModal();
    }
}

// A touch belongs to whoever had it when it began, until it ends; only openModal() moves one over.
// Moves and ends of an id not owned here return false and go to the game, even while a modal is
// open.
bool HostPlatform::route(TouchPhase phase, int id, Vec2 point) {
    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (phase == TouchPhase::Began) {
        if (!isModal()) {
            _gameTouches.insert(id);
            return false;
        }
        _ownTouches.insert(id);
        _pressed = buttonAt(point);
        return true;
    }
    if (_ownTouches.count(id) == 0) {
        if (ending) {
            _gameTouches.erase(id);
        }
        return false;
    }
    if (ending) {
        _ownTouches.erase(id);
        // A button acts only when the touch is lifted on the one it began on. Pressing Quit and
        // letting go over Cancel does nothing, sliding off Quit and back still quits, and a
        // cancelled touch counts as lifted nowhere.
        const Button released = phase == TouchPhase::Ended ? buttonAt(point) : Button::None;
        const bool activate = released != Button::None && released == _pressed;
        _pressed = Button::None;
        if (activate) {
            pressButton(released);
        }
    }
    return true;
}

// Back means the mild answer: it cancels the quit dialog, and it skips the reward video, which the
// game hears as no reward. With no modal open the key is left to the game.
bool HostPlatform::backKey() {
    if (_mode == Mode::ExitDialog) {
        closeModal();
        return true;
    }
    if (_mode == Mode::Reward) {
        finishReward(false);
        return true;
    }
    return false;
}

// Expects dt in seconds, once a frame. The wait advances before it is told, and a finished
// countdown closes its modal before the button check at the end, which then finds no dialog.
void HostPlatform::update(float dt) {
    _fill.update(dt);
    tellRest();
    if (_toastNode) {
        _toastAge += dt;
        if (_toastAge >= kToastSeconds) {
            startNextToast();
        } else {
            const float left = kToastSeconds - _toastAge;
            // Stays at full until less than the fade time is left, then falls evenly: 0.14 s left
            // gives 0.4, an opacity of 102.
            const float alpha = std::clamp(left / kToastFade, 0.f, 1.f);
            _toastNode->setOpacity(static_cast<std::uint8_t>(std::lround(alpha * 255.f)));
        }
    }
    if (_mode == Mode::Reward) {
        _rewardLeft -= dt;
        if (_rewardLeft <= 0.f) {
            finishReward(true);
        } else if (const int shown = static_cast<int>(std::ceil(_rewardLeft)); shown != _countdownShown) {
            // The number is rounded up, so 2.4 s left shows 3 and the count does not reach 0
            // before the video is over.
            _countdownShown = shown;
            if (_countdownLabel) {
                _countdownLabel->setString(std::to_string(shown));
            }
        }
    }
    if (_mode == Mode::ExitDialog) {
        // Both pointers can be used unchecked because openExitDialog() sets them for this mode and
        // closeModal() clears them together with it. The tint follows where the press began, so it
        // stays while the finger slides off.
        _quitButton->setColor(_pressed == Button::Quit ? kPressedTint : plume::Color3B::WHITE);
        _cancelButton->setColor(_pressed == Button::Cancel ? kPressedTint : plume::Color3B::WHITE);
    }
}

// The list is a member that each call clears and fills again, so the reference shows this frame
// only until the next call. With nothing to show it is an empty list of the design size.
const plume::DrawList& HostPlatform::draw() {
    _drawList.clear(plume::Size{kDesignW, kDesignH});
    if (!_root->getChildren().empty()) {
        _root->visit(_drawList, plume::AffineTransform::identity(), true);
    }
    return _drawList;
}

} // namespace plumewing
