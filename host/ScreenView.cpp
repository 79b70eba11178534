/*
 * Reads the live scene graph to tell what is on screen and where a tap would reach it. The queries
 * either walk down from a root the caller gives, skipping hidden branches, or start from the
 * Director's running scene and first make sure that the field or a panel is in a state to be
 * tapped. Nothing is remembered between calls, so an answer holds only for the moment it is asked.
 * Returned pointers are not retained here, and a query with no answer gives null, an empty
 * optional or false.
 */
#include "host/ScreenView.h"

#include "app/GameScene.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/ScrollView.h"
#include "hud/BarPlaces.h"
#include "hud/GameBottomLayer.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/PauseLayer.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/PromptLayer.h"

#include <limits>

namespace plumewing::screen {

namespace {

// Visits a node before its children, in child order. A hidden node, or one scaled to zero, hides
// its whole branch, so nothing below it is visited. The visitor must not add or remove children,
// as the lists are being walked.
template <typename Visit> void forEachShown(plume::Node& node, Visit&& visit) {
    if (!node.isVisible() || node.getScale() <= 0.f) {
        return;
    }
    visit(node);
    for (const auto& child : node.getChildren()) {
        forEachShown(*child, visit);
    }
}

// Looks at the node itself and all shown labels below it. With `whole` the text must be equal,
// otherwise containing the words is enough, and then empty words match any label.
bool labelMatches(plume::Node& node, const std::string& words, bool whole) {
    bool found = false;
    forEachShown(node, [&](plume::Node& part) {
        if (auto* label = dynamic_cast<plume::Label*>(&part)) {
            found = found || (whole ? label->getString() == words
                                    : label->getString().find(words) != std::string::npos);
        }
    });
    return found;
}

// What counts as lying over the game. The field queries and topmostList both rest on this list, so
// a kind of panel not derived from one of these classes would leave the field looking open beneath
// it.
bool isPanel(const plume::Node& child) {
    return dynamic_cast<const PromptLayer*>(&child) || dynamic_cast<const KTExitableLayer*>(&child) ||
           dynamic_cast<const KTWaitingLayer*>(&child) || dynamic_cast<const GoldenEggsLayer*>(&child);
}

// The last panel drawn under `node`, children below zero before their parent as the drawing goes.
void findLastPanelDrawn(plume::Node& node, plume::Node*& last) {
    // Each panel met overwrites `last`, so the final one stands. Callers start it at null, which
    // then means that no panel is shown.
    if (!node.isVisible() || node.getScale() <= 0.f) {
        return;
    }
    const auto& children = node.getChildren();
    std::size_t i = 0;
    // The split relies on the children being sorted by z order. With children at -1, 0 and 5, the
    // one at -1 is taken before the node itself and the other two after it.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        findLastPanelDrawn(*children[i], last);
    }
    if (isPanel(node)) {
        last = &node;
    }
    for (; i < children.size(); ++i) {
        findLastPanelDrawn(*children[i], last);
    }
}

const plume::Node* panelHolding(const plume::Node& node) {
    // Starts at the parent, so a panel is never reported as holding itself, and the nearest panel
    // wins when they are nested.
    for (const plume::Node* at = node.getParent(); at; at = at->getParent()) {
        if (isPanel(*at)) {
            return at;
        }
    }
    return nullptr;
}

// The running game scene with its bars where they rest and nothing over it.
GameScene* fieldWithBarInPlace() {
    // Gives null unless every condition holds. An open card picker does not matter here; openField
    // adds that check for shooting.
    auto* scene = dynamic_cast<GameScene*>(plume::Director::getInstance()->getRunningScene());
    if (!scene || !scene->isRunning() || !scene->isBarShown()) {
        return nullptr;
    }
    const GameBottomLayer* bar = scene->getBottomLayer();
    // Sliding in or out, its buttons are not where a player would press them.
    if (!bar || !bar->isVisible() || !(bar->getPosition() == plume::Vec2{})) {
        return nullptr;
    }
    // Only the scene's direct children are looked at, and a panel counts even while it is
    // invisible.
    for (const auto& child : scene->getChildren()) {
        if (isPanel(*child)) {
            return nullptr;
        }
    }
    return scene;
}

// The test is made in the node's own space, so its position and scale are already accounted for.
// Points on the edges count as inside.
bool isOver(const plume::Node& node, plume::Vec2 point) {
    const plume::Vec2 local = node.convertToNodeSpace(point);
    const plume::Size size = node.getContentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
}

// The lit, shown button under `point` anywhere below `node`.
const plume::MenuItem* buttonAt(const plume::Node& node, plume::Vec2 point) {
    if (!node.isVisible()) {
        return nullptr;
    }
    // A button that is disabled or not under the point does not end the search, and its children
    // are still tried. Where buttons overlap, the first in child order is returned.
    if (const auto* item = dynamic_cast<const plume::MenuItem*>(&node);
        item && item->isEnabled() && isOver(*item, point)) {
        return item;
    }
    for (const auto& child : node.getChildren()) {
        if (const plume::MenuItem* found = buttonAt(*child, point)) {
            return found;
        }
    }
    return nullptr;
}

// Uses the middle of the content, so the anchor point has no influence: a button of 80 by 40 gives
// its local point (40, 20).
plume::Vec2 centreOf(const plume::Node& node) {
    const plume::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2.f, size.height / 2.f});
}

plume::Vec2 barPlaceOf(BarButton which) {
    switch (which) {
    case BarButton::BetUp:
        return barplaces::inDesign(barplaces::kBetUp);
    case BarButton::BetDown:
        return barplaces::inDesign(barplaces::kBetDown);
    case BarButton::Pause:
        break;
    }
    return barplaces::inDesign(barplaces::kPause);
}

} // namespace

plume::Scene* running() {
    return plume::Director::getInstance()->getRunningScene();
}

// Checks the whole chain of parents, since a visible node under a hidden one is not drawn. It does
// not check that the chain ends in the running scene.
bool isShown(const plume::Node& node) {
    for (const plume::Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible() || at->getScale() <= 0.f) {
            return false;
        }
    }
    return true;
}

plume::Vec2 placeOf(const plume::Node& node) {
    return node.convertToWorldSpaceAR({});
}

// Parents come before their children in the result, an order that buttonReading and closeButton
// use to settle ties. The parents of `root` are not checked.
std::vector<plume::MenuItem*> litButtons(plume::Node& root) {
    std::vector<plume::MenuItem*> lit;
    forEachShown(root, [&](plume::Node& node) {
        if (auto* item = dynamic_cast<plume::MenuItem*>(&node); item && item->isEnabled()) {
            lit.push_back(item);
        }
    });
    return lit;
}

// The caption must equal a shown label inside the button exactly. The first such button is
// returned, or null.
plume::MenuItem* buttonReading(plume::Node& root, const std::string& caption) {
    for (plume::MenuItem* item : litButtons(root)) {
        if (labelMatches(*item, caption, true)) {
            return item;
        }
    }
    return nullptr;
}

// Picks the lit button farthest up and to the right by the sum of its coordinates: (900, 500)
// scores 1400 and beats (600, 620) with 1220. `besides` is left out of the contest, and on a tie
// the earlier button stays.
plume::MenuItem* closeButton(plume::Node& root, const plume::MenuItem* besides) {
    plume::MenuItem* best = nullptr;
    float bestScore = -std::numeric_limits<float>::max();
    for (plume::MenuItem* item : litButtons(root)) {
        const plume::Vec2 at = placeOf(*item);
        if (item != besides && at.x + at.y > bestScore) {
            bestScore = at.x + at.y;
            best = item;
        }
    }
    return best;
}

bool showsText(plume::Node& root, const std::string& words) {
    // Empty words are refused because a search for them would succeed in any label.
    return !words.empty() && labelMatches(root, words, false);
}

std::string textOf(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

plume::ScrollView* topmostList() {
    plume::Scene* scene = running();
    plume::Node* top = nullptr;
    if (scene && scene->isRunning()) {
        findLastPanelDrawn(*scene, top);
    }
    // Only the panel drawn last can offer a list. If that is another kind of panel, or is already
    // quitting, the answer is null even when a list is shown beneath it. The cast also turns a
    // null `top` into this case.
    if (const auto* panel = dynamic_cast<const KTExitableLayer*>(top); !panel || panel->isQuitting()) {
        return nullptr;
    }
    plume::ScrollView* list = nullptr;
    forEachShown(*top, [&](plume::Node& node) {
        // Takes the first list that accepts touches and belongs directly to this panel; one inside
        // a nested panel is passed over.
        if (auto* view = dynamic_cast<plume::ScrollView*>(&node);
            !list && view && view->isTouchEnabled() && panelHolding(*view) == top) {
            list = view;
        }
    });
    return list;
}

GameScene* openField() {
    GameScene* scene = fieldWithBarInPlace();
    const GameBottomLayer* bar = scene ? scene->getBottomLayer() : nullptr;
    // An open fan closes at the next tap anywhere: the sky is not for shooting until it has.
    return bar && !bar->isPickerOpen() && !bar->isPickerMoving() ? scene : nullptr;
}

// True where a tap would go to the field: inside the window, above the cannon and on no lit
// button. The cheap tests come before the search through the whole scene.
bool isOpenSky(plume::Vec2 point) {
    GameScene* scene = openField();
    if (!scene) {
        return false;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    if (point.x < 0.f || point.y < 0.f || point.x > win.width || point.y > win.height) {
        return false;
    }
    const GameBottomLayer* bar = scene->getBottomLayer();
    const plume::Rect cannon = bar->getCannonRect();
    // Below the cannon's top is the bar: buttons, the counter, or taps the cannon refuses.
    if (point.y <= bar->convertToWorldSpace({cannon.getMidX(), cannon.getMaxY()}).y) {
        // The cannon's top edge is converted to world space to be compared with `point`. A point
        // exactly at that height still belongs to the bar.
        return false;
    }
    return buttonAt(*scene, point) == nullptr;
}

std::optional<plume::Vec2> barButton(BarButton which) {
    GameScene* scene = fieldWithBarInPlace();
    if (!scene) {
        return std::nullopt;
    }
    // Finds the button by its place in the bar's layout, so one that is disabled or hidden gives
    // no answer. The caller gets the centre of the button found there, not the layout place.
    const plume::MenuItem* button = buttonAt(*scene->getBottomLayer(), barPlaceOf(which));
    if (!button) {
        return std::nullopt;
    }
    return centreOf(*button);
}

// Works with the picker open too, since it asks only for the bar to be in place.
std::optional<plume::Vec2> cannon() {
    GameScene* scene = fieldWithBarInPlace();
    if (!scene) {
        return std::nullopt;
    }
    const GameBottomLayer* bar = scene->getBottomLayer();
    const plume::Rect rect = bar->getCannonRect();
    return bar->convertToWorldSpace({rect.getMidX(), rect.getMidY()});
}

std::optional<plume::Vec2> pauseContinue() {
    auto* scene = dynamic_cast<GameScene*>(plume::Director::getInstance()->getRunningScene());
    if (!scene || !scene->isRunning()) {
        return std::nullopt;
    }
    // The overlay is fetched by tag and then checked by class, so another layer under the same tag
    // gives no button.
    const auto* panel = dynamic_cast<const PauseLayer*>(scene->getChildByTag(KTExitableLayer::kOverlayTag));
    const plume::MenuItem* button = panel ? panel->getContinueButton() : nullptr;
    // The order matters: `button` is null whenever `panel` is, so testing it first keeps the later
    // calls from using a null panel.
    if (!button || !button->isEnabled() || !panel->isRunning() || panel->isQuitting()) {
        return std::nullopt;
    }
    return centreOf(*button);
}

} // namespace plumewing::screen
