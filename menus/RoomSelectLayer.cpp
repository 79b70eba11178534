/*
 * Builds the screen in init and then follows the map panel, which owns the current page. The arrow
 * handlers merely ask the panel to move; controlLoop compares the panel's page with _shownPage on
 * each run and redraws the dots and arrows when they differ, so a page turned in another way is
 * noticed too. The order in init matters: the arrows must exist before showArrows, and the panel
 * before buildPageDots reads its page. The close button and the back key share onQuit.
 */
#include "menus/RoomSelectLayer.h"

#include "engine/core/app/Director.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/scene/ClippingNode.h"
#include "engine/core/scene/DrawNode.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "menus/MapPanel.h"
#include "toolkit/GameFlow.h"
#include "toolkit/KTBackdrop.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTSoundEngine.h"

#include <cmath>
#include <numbers>
#include <vector>

using plume::Vec2;

namespace {

constexpr const char* kClickSound = "sound/effect_button_in.mp3";
constexpr const char* kDotOn = "dot_positive.png";
constexpr const char* kDotOff = "dot_negitive.png";
// Keeps the frame above the round window, which is added after it but at the default z.
constexpr int kFrameZ = 10;
constexpr int kWindowVertices = 100;
constexpr plume::Color4F kStencilColor{0.f, 1.f, 0.f, 1.f};
// The page dots stand in a row from 0.4 of the window's width, a fifteenth of it apart.
constexpr float kDotsLeft = 0.4f;
// The dots' centres lie half a step into their slots: dot 0 at 0.4 + 0.0333 = 0.4333 of the width,
// dot 1 at 0.5.
constexpr float kDotsStep = 0.2f / 3.f;
constexpr float kDotsHeight = 0.1f;
constexpr std::uint8_t kSpentArrowOpacity = 90;

using Handler = void (RoomSelectLayer::*)(plume::Ref*);
struct Button {
    const char* frame;
    Vec2 place;
    Handler handler;
};
// Places are shares of the window. The handler also tells buildButtons which item is which arrow,
// so an arrow given another handler would no longer be dimmed by showArrows.
constexpr Button kButtons[] = {
    {"arrow_left.png", {0.15f, 0.5f}, &RoomSelectLayer::onArrowRight},
    {"arrow_right.png", {0.85f, 0.5f}, &RoomSelectLayer::onArrowLeft},
    {"btn_closeroomselect.png", {0.1f, 0.1f}, &RoomSelectLayer::onQuit},
};

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

void playClick() {
    KTSoundEngine::getInstance()->playEffect(kClickSound);
}

} // namespace

RoomSelectLayer* RoomSelectLayer::create() {
    return plume::createWith<RoomSelectLayer>(&RoomSelectLayer::init);
}

bool RoomSelectLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    ktAddBackdrop(this, "imgs/menu_bg.png");
    buildButtons();
    const plume::Size win = winSize();
    if (plume::Sprite* frame = plume::Sprite::createWithSpriteFrameName("map_bg.png")) {
        frame->setPosition(win.width * 0.5f, win.height * 0.5f);
        addChild(frame, kFrameZ);
    }
    buildWindow();
    // The dots, the arrow handlers, onQuit and controlLoop use the panel without a check, so the
    // layer must not come up without one.
    if (_mapPanel == nullptr) {
        return false;
    }
    buildPageDots();
    // Needs _shownPage as buildPageDots has just set it; controlLoop calls showArrows again only
    // after a page change.
    showArrows(_shownPage);

    schedule([this](float dt) { controlLoop(dt); }, "controlLoop");
    auto* dispatcher = plume::Director::getInstance()->getEventDispatcher();
    auto* touches = plume::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](plume::Touch* touch, plume::Event* event) {
        return onTouchBeganHandle(touch, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = plume::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](plume::EventKeyboard::KeyCode code, plume::Event* event) {
        onKeyReleasedHandle(code, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void RoomSelectLayer::buildButtons() {
    const plume::Size win = winSize();
    plume::Menu* menu = plume::Menu::create();
    menu->setPosition(0.f, 0.f);
    addChild(menu);
    for (const Button& button : kButtons) {
        const Handler handler = button.handler;
        plume::MenuItemSprite* item = KTButtonUtils::createScaleBtn(
            button.frame, "", [this, handler](plume::Ref* sender) { (this->*handler)(sender); });
        // A button that could not be made is left out; its arrow pointer stays null, which
        // showArrows accepts.
        if (item != nullptr) {
            item->setPosition(button.place.x * win.width, button.place.y * win.height);
            menu->addChild(item);
            if (button.handler == &RoomSelectLayer::onArrowRight) {
                _towardFirst = item;
            } else if (button.handler == &RoomSelectLayer::onArrowLeft) {
                _towardLast = item;
            }
        }
    }
}

// Page 0 dims the arrow towards the first page, page kPageCount - 1 the one towards the last. Only
// the look changes: the item stays enabled, so a press still clicks and calls the panel.
void RoomSelectLayer::showArrows(int page) {
    // An arrow with no page beyond it is dimmed: it turns nothing.
    const auto look = [](plume::Node* arrow, bool turns) {
        if (arrow != nullptr) {
            // Without the cascade the opacity would stay on the item itself and not reach the
            // pictures that are its children.
            arrow->setCascadeOpacityEnabled(true);
            arrow->setOpacity(turns ? 255 : kSpentArrowOpacity);
        }
    };
    look(_towardFirst, page > 0);
    look(_towardLast, page < MapPanel::kPageCount - 1);
}

void RoomSelectLayer::buildWindow() {
    const plume::Size win = winSize();
    const Vec2 centre{win.width * 0.5f, win.height * 0.5f};
    // Half the width of the first map's picture, so a map 600 wide gets a circle of radius 300. If
    // the frame is not in the cache the radius stays 0 and the circle shrinks to a point.
    float radius = 0.f;
    if (const plume::SpriteFrame* map =
            plume::SpriteFrameCache::getInstance().getSpriteFrameByName("map_0.png")) {
        radius = map->getOriginalSize().width * 0.5f;
    }
    std::vector<Vec2> circle;
    circle.reserve(kWindowVertices);
    for (int k = 0; k < kWindowVertices; ++k) {
        // Steps of 3.6 degrees, starting at the right: k = 25 is 90 degrees, the point straight
        // above the centre.
        const float angle = static_cast<float>(k) * 2.f * std::numbers::pi_v<float> / kWindowVertices;
        circle.push_back(centre + Vec2{radius * std::cos(angle), radius * std::sin(angle)});
    }
    plume::DrawNode* stencil = plume::DrawNode::create();
    // Only the shape counts: the clipping node uses it as a mask, so the green is not seen.
    stencil->drawPolygon(circle, kStencilColor, 0.f, kStencilColor);
    plume::ClippingNode* window = plume::ClippingNode::create(stencil);
    addChild(window);
    _mapPanel = MapPanel::create();
    if (_mapPanel != nullptr) {
        window->addChild(_mapPanel);
    }
}

// Call after buildWindow has made the panel. The page the panel already stands on is lit from the
// start.
void RoomSelectLayer::buildPageDots() {
    const plume::Size win = winSize();
    _shownPage = _mapPanel->getPage();
    for (int j = 0; j < MapPanel::kPageCount; ++j) {
        plume::Sprite* dot = plume::Sprite::createWithSpriteFrameName(j == _shownPage ? kDotOn : kDotOff);
        if (dot == nullptr) {
            // The slot stays null, and controlLoop checks for that before it changes a picture.
            continue;
        }
        dot->setPosition(win.width * (kDotsLeft + (static_cast<float>(j) + 0.5f) * kDotsStep),
                         win.height * kDotsHeight);
        addChild(dot);
        _pageDots[static_cast<std::size_t>(j)] = dot;
    }
}

void RoomSelectLayer::controlLoop(float) {
    const int page = _mapPanel->getPage();
    if (page == _shownPage) {
        return;
    }
    showArrows(page);
    // Only the old and the new dot change, so a jump over several pages needs no extra care.
    // _shownPage must keep the old page until this dot is dark, which is why it is set last.
    if (plume::Sprite* old = getPageDot(_shownPage)) {
        old->setSpriteFrame(kDotOff);
    }
    if (plume::Sprite* lit = getPageDot(page)) {
        lit->setSpriteFrame(kDotOn);
    }
    _shownPage = page;
}

// Leaves the dots and arrows alone; controlLoop updates them once the panel reports another page.
void RoomSelectLayer::onArrowRight(plume::Ref*) {
    playClick();
    _mapPanel->moveLeft();
}

void RoomSelectLayer::onArrowLeft(plume::Ref*) {
    playClick();
    _mapPanel->moveRight();
}

void RoomSelectLayer::onQuit(plume::Ref*) {
    // The chosen map is already blinking: the hunt is on its way.
    if (_mapPanel->isEntering()) {
        // Returns before the click sound, so a refused press is silent.
        return;
    }
    playClick();
    GameFlow::get().gotoSceneById(SCENE_MENU);
}

// Claims each touch and does nothing more with it.
bool RoomSelectLayer::onTouchBeganHandle(plume::Touch*, plume::Event*) {
    return true;
}

void RoomSelectLayer::onKeyReleasedHandle(plume::EventKeyboard::KeyCode keyCode, plume::Event*) {
    if (keyCode == plume::EventKeyboard::KEY_BACK) {
        // onQuit ignores its sender, so null will do; the key thus gets the same refusal and sound
        // as the button.
        onQuit(nullptr);
    }
}
