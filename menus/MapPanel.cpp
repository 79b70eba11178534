/*
 * Lays the map pages side by side on one strip node and slides that strip by one page width to
 * change the page. init builds the pages once and installs the touch listener; the end of a touch
 * is sorted into a page turn or a tap, and a tap either shakes a lock or starts the game scene.
 * _page tells which page is in the middle, and _busy is set when a turn, a shake or an entry
 * starts. It is cleared by moveEndCallback, or by enterMainGame when the switch fails, so a new
 * animated step must end in one of these or the panel stays deaf.
 */
#include "menus/MapPanel.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/GameFlow.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"
#include "toolkit/PlatformHandler.h"

namespace {

constexpr const char* kTouchSound = "sound/effect_button_in.mp3";
constexpr const char* kPageSound = "sound/effect_button_out.wav";
// A turn slides for 0.3 s and rests for 0.1 s, so the panel is busy for 0.4 s in all.
constexpr float kPageSeconds = 0.3f;
constexpr float kPageSettle = 0.1f;

constexpr float kContentScale = 0.75f;
// The board\'s parchment inside its rim.
constexpr float kInfoTextRoom = 0.88f;
// Heights are fractions of the page height, measured from its bottom edge: on a page 400 points
// high the name sits at 288, the lock at 112 and its caption at 100.
constexpr float kNameHeight = 0.72f;
constexpr float kLockHeight = 0.28f;
constexpr float kLockTextHeight = 0.25f;
// The unlock caption keeps clear of the rounded ends of its plate (the picture has clear margins
// around the plate itself).
constexpr float kLockTextRoom = 0.72f;
constexpr plume::Color4B kNameColor{246, 213, 145, 255};
constexpr plume::Color4B kNameOutline{57, 25, 3, 255};
constexpr plume::Color4B kLockColor{255, 254, 164, 255};
constexpr plume::Color4B kLockOutline{62, 25, 6, 255};
constexpr plume::Color4B kTipColor{253, 235, 163, 255};
constexpr plume::Color4B kTipOutline{94, 1, 1, 255};

// One line of text on the closing page; height is a fraction of the page height, like the heights
// above.
struct Tip {
    const char* key;
    float height;
    float fontSize;
};
constexpr Tip kTips[] = {{"map_tips_0", 0.77f, 24.f}, {"map_tips_1", 0.2f, 22.f}};

constexpr float kShakeScale = 1.2f;
constexpr float kShakeScaleSeconds = 0.3f;
constexpr float kShakeTurn = 30.f;
// A quarter of the swing: the turns last 0.15, 0.3 and 0.15 s, together the same 0.6 s as growing
// and shrinking at 0.3 s each. Change one of the two times and the callback after the turns no
// longer falls at the end of the shake.
constexpr float kShakeQuarter = 0.15f;

constexpr plume::Color4B kBlinkColor{255, 255, 255, 120};
constexpr float kBlinkSide = 900.f;
constexpr float kBlinkSeconds = 0.5f;
constexpr unsigned kBlinks = 3;

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

std::string text(const std::string& key) {
    return KTTextManager::getInstance()->getStringByName(key.c_str());
}

// Takes a null label quietly, so a text that could not be made leaves a gap on the page instead of
// stopping the build.
void addLabel(plume::Node* page, plume::Label* label, plume::Vec2 at) {
    if (label != nullptr) {
        label->setPosition(at);
        page->addChild(label);
    }
}

} // namespace

MapPanel* MapPanel::create() {
    return plume::createWith<MapPanel>(&MapPanel::init);
}

bool MapPanel::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    const plume::Size win = winSize();
    _strip = plume::Node::create();
    _strip->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(_strip);
    // The size of this one picture stands for all pages: it spaces them on the strip, places their
    // texts and bounds the touch window. It has to be read before the pages are built, and the
    // page pictures need to be equally large.
    if (const plume::SpriteFrame* frame =
            plume::SpriteFrameCache::getInstance().getSpriteFrameByName("map_1.png")) {
        _pageSize = frame->getOriginalSize();
    }
    for (int map = 0; map < kMapPages; ++map) {
        buildMapPage(map);
    }
    buildClosingPage();

    auto* listener = plume::EventListenerTouchOneByOne::create();
    // Only touches that onTouchBeganHandle accepts are swallowed; one outside the page window is
    // refused there and stays free for other listeners.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](plume::Touch* touch, plume::Event* event) {
        return onTouchBeganHandle(touch, event);
    };
    listener->onTouchMoved = [this](plume::Touch* touch, plume::Event* event) {
        onTouchMovedHandle(touch, event);
    };
    listener->onTouchEnded = [this](plume::Touch* touch, plume::Event* event) {
        onTouchEndedHandle(touch, event);
    };
    listener->onTouchCancelled = [this](plume::Touch* touch, plume::Event*) {
        // A cancelled touch gives the finger up without turning or tapping. Without this _touchId
        // would stay at 0 or above and each later touch would be refused.
        if (touch->getId() == _touchId) {
            _touchId = -1;
        }
    };
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                 this);
    return true;
}

// The index goes straight into the array, so callers must pass a map number and not the closing
// page; tapPage turns that page away before asking.
bool MapPanel::isMapOpen(int map) {
    return GameData::shareData()->mapState[static_cast<std::size_t>(map)] >= 1;
}

void MapPanel::buildMapPage(int map) {
    const float pw = _pageSize.width;
    const float ph = _pageSize.height;
    plume::Sprite* page =
        plume::Sprite::createWithSpriteFrameName(KTTools::ktFormatName(32, "map_%d.png", map));
    // A page whose picture is missing is left out, but the others keep their places, since each
    // position comes from the map number and not from the count of pages built.
    if (page == nullptr) {
        return;
    }
    page->setPosition(pw * static_cast<float>(map), 0.f);
    _strip->addChild(page, 0, kPageTag + map);

    const plume::Vec2 content{0.5f * pw, 0.5f * ph};
    float infoRoom = 0.f;
    if (plume::Sprite* board = plume::Sprite::createWithSpriteFrameName("content_bg.png")) {
        board->setPosition(content);
        board->setScale(kContentScale);
        page->addChild(board);
        // The content size does not include the scale, so it is multiplied in: a board 400 points
        // wide leaves 400 * 0.75 * 0.88 = 264 points for the text. Without a board the room stays
        // 0 and the text is not fitted.
        infoRoom = board->getContentSize().width * kContentScale * kInfoTextRoom;
    }
    plume::Label* info = KTLabelUtils::createLabelWithFontSizeAndColor(
        text(KTTools::ktFormatName(32, "map_info_%d", map)), 18.f, kLabelBlack);
    if (info != nullptr && infoRoom > 0.f) {
        fitLabelToWidth(*info, infoRoom);
    }
    addLabel(page, info, content);
    addLabel(page,
             KTLabelUtils::createLabelWithSizeColorAndOutline(
                 text(KTTools::ktFormatName(32, "map_name_%d", map)), 36.f, kNameColor, 2, kNameOutline),
             {0.5f * pw, kNameHeight * ph});
    // An open map is finished here. Only locked pages get the child tagged kLockTag + map that
    // tapPage looks for.
    if (isMapOpen(map)) {
        return;
    }
    const plume::Vec2 lockAt{0.5f * pw, kLockHeight * ph};
    float captionRoom = 0.f;
    if (plume::Sprite* plate = plume::Sprite::createWithSpriteFrameName("lock_bg.png")) {
        plate->setPosition(lockAt);
        page->addChild(plate);
        captionRoom = plate->getContentSize().width * kLockTextRoom;
    }
    if (plume::Sprite* lock = plume::Sprite::createWithSpriteFrameName("lock.png")) {
        lock->setPosition(lockAt);
        page->addChild(lock, 0, kLockTag + map);
    }
    const std::string level =
        KTTools::getFormattedString(text("map_level").c_str(), mapUnlockLevel[static_cast<std::size_t>(map)]);
    plume::Label* caption =
        KTLabelUtils::createLabelWithSizeColorAndOutline(level, 24.f, kLockColor, 2, kLockOutline);
    if (caption != nullptr) {
        fitLabelToWidth(*caption, captionRoom);
    }
    addLabel(page, caption, {0.5f * pw, kLockTextHeight * ph});
}

void MapPanel::buildClosingPage() {
    plume::Sprite* page = plume::Sprite::createWithSpriteFrameName("map_none.png");
    if (page == nullptr) {
        return;
    }
    // The closing page follows the last map, at index 3 of the strip. It gets no tag, as nothing
    // looks it up later.
    page->setPosition(_pageSize.width * static_cast<float>(kMapPages), 0.f);
    _strip->addChild(page);
    for (const Tip& tip : kTips) {
        addLabel(page,
                 KTLabelUtils::createLabelWithSizeColorAndOutline(text(tip.key), tip.fontSize, kTipColor, 1,
                                                                  kTipOutline),
                 {0.5f * _pageSize.width, tip.height * _pageSize.height});
    }
}

// Claims a touch only when the panel is idle, no other finger holds it and the point lies in the
// page-sized window in the middle of the screen. The page is remembered with the finger, so that
// the end of the touch can tell whether the page has changed since.
bool MapPanel::onTouchBeganHandle(plume::Touch* touch, plume::Event*) {
    if (_busy || _touchId >= 0) {
        return false;
    }
    const plume::Size win = winSize();
    const plume::Rect window{0.5f * (win.width - _pageSize.width), 0.5f * (win.height - _pageSize.height),
                             _pageSize.width, _pageSize.height};
    const plume::Vec2 at = touch->getLocation();
    if (!window.containsPoint(at)) {
        return false;
    }
    KTSoundEngine::getInstance()->playEffect(kTouchSound);
    _touchStart = at;
    _touchId = touch->getId();
    _touchPage = _page;
    return true;
}

void MapPanel::onTouchMovedHandle(plume::Touch*, plume::Event*) {}

void MapPanel::onTouchEndedHandle(plume::Touch* touch, plume::Event*) {
    if (touch->getId() != _touchId) {
        return;
    }
    _touchId = -1;
    // A finger held down while an arrow turned the page never touched the page now shown.
    if (_busy || _page != _touchPage) {
        return;
    }
    // Positive when the finger went left: from x 400 to x 300 gives 100, which is over 50 and
    // brings the next page. A distance of exactly 50 either way still counts as a tap.
    const float d = _touchStart.x - touch->getLocation().x;
    if (d > kSwipeDistance) {
        moveRight();
    } else if (d < -kSwipeDistance) {
        moveLeft();
    } else {
        tapPage();
    }
}

void MapPanel::tapPage() {
    if (_page >= kMapPages) {
        return;
    }
    const int map = _page;
    // May be null when the page picture was missing. A locked map then does nothing, while an open
    // one can still be entered, as that path does not use the page.
    plume::Node* page = _strip->getChildByTag(kPageTag + map);
    if (!isMapOpen(map)) {
        plume::Node* lock = page ? page->getChildByTag(kLockTag + map) : nullptr;
        if (lock == nullptr) {
            return;
        }
        // Set only once the lock is known to exist, because the callback that clears it hangs on
        // the lock's own actions.
        _busy = true;
        plume::ScaleBy* grow = plume::ScaleBy::create(kShakeScaleSeconds, kShakeScale);
        lock->runAction(plume::Sequence::create(grow, grow->reverse()));
        // Turns by 30, -60 and 30 degrees add up to 0, so the lock ends upright however often it
        // is tapped.
        lock->runAction(
            plume::Sequence::create(plume::RotateBy::create(kShakeQuarter, kShakeTurn),
                                    plume::RotateBy::create(2.f * kShakeQuarter, -2.f * kShakeTurn),
                                    plume::RotateBy::create(kShakeQuarter, kShakeTurn),
                                    plume::CallFunc::create(this, &MapPanel::moveEndCallback)));
        return;
    }
    _busy = true;
    _entering = true;
    GameData::shareData()->currentMap = map;
    plume::LayerColor* flash = plume::LayerColor::create(kBlinkColor, kBlinkSide, kBlinkSide);
    addChild(flash);
    // The flash removes itself after enterMainGame has run, so it also goes away when the switch
    // fails and the panel stays.
    flash->runAction(plume::Sequence::create(plume::Blink::create(kBlinkSeconds, kBlinks),
                                             plume::CallFunc::create(this, &MapPanel::enterMainGame),
                                             plume::RemoveSelf::create()));
}

void MapPanel::moveRight() {
    // The last page is 3, so a move is allowed from pages 0 to 2. The arrows and the swipe both
    // come through this check, which keeps _page in range.
    if (_busy || _page > kPageCount - 2) {
        return;
    }
    turnPage(1);
}

void MapPanel::moveLeft() {
    if (_busy || _page < 1) {
        return;
    }
    turnPage(-1);
}

void MapPanel::turnPage(int step) {
    _busy = true;
    KTSoundEngine::getInstance()->playEffect(kPageSound);
    // Changed at once, before the strip has moved, so a finger still held down from before the
    // turn no longer matches its _touchPage.
    _page += step;
    _strip->runAction(plume::Sequence::create(
        plume::MoveBy::create(kPageSeconds, {-_pageSize.width * static_cast<float>(step), 0.f}),
        plume::DelayTime::create(kPageSettle), plume::CallFunc::create(this, &MapPanel::moveEndCallback)));
}

// Ends both a page turn and a lock shake. A shake happens only on pages 0 to 2, so it cannot bring
// up the advertisement.
void MapPanel::moveEndCallback() {
    _busy = false;
    if (_page == kPageCount - 1) {
        PlatformHandler::showInterstitial();
    }
}

// After a successful switch _busy and _entering stay set, which keeps further taps out while the
// panel is on its way off the screen.
void MapPanel::enterMainGame() {
    GameFlow& flow = GameFlow::get();
    flow.gotoSceneById(SCENE_GAME);
    if (flow.getCurrentSceneId() != SCENE_GAME) {
        // The hunt could not be made: the maps stay, free to turn, enter again or leave.
        _busy = false;
        _entering = false;
    }
}
