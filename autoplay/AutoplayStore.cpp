/*
 * Leads one store visit through its steps: choose a tab, pick a card, buy, compare, close the
 * card, close the store. play() runs at most one step per call and normally leaves a second
 * between them, so the screen can follow each tap. The purchase is judged by what the card shows:
 * cardState() is taken before the tap and again afterwards. When the store is gone, _open is
 * cleared, and the next sighting starts a new visit.
 */
#include "autoplay/AutoplayStore.h"

#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "host/ScreenView.h"
#include "hud/ItemPanel.h"
#include "hud/StoreLayer.h"
#include "hud/ToggleItem.h"

#include <cctype>
#include <vector>

namespace plumewing {

namespace {

constexpr double kStepSeconds = 1.0;

// The gold price a card shows, or -1 for a card priced in money or not readable.
long long priceOn(const ToggleItem& card) {
    // Takes the first label made up only of digits, commas and spaces: "1,250" is read as 1250,
    // while a letter, a point or a currency sign rules the label out.
    for (const auto& child : card.getChildren()) {
        const auto* label = dynamic_cast<const plume::Label*>(child.get());
        if (!label) {
            continue;
        }
        long long price = 0;
        bool digits = !label->getString().empty();
        for (const char c : label->getString()) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                price = price * 10 + (c - '0');
            } else if (c != ',' && c != ' ') {
                digits = false;
            }
        }
        if (digits) {
            return price;
        }
    }
    return -1;
}

} // namespace

// Joins the count and the mark into one text, so a change in either shows as a difference: "3" may
// become "4", or gain "|owned".
std::string AutoplayStore::cardState(StoreLayer& store) const {
    ItemPanel* panel = store.getItemPanel();
    if (!panel) {
        return {};
    }
    std::string state = panel->getCountLabel() ? panel->getCountLabel()->getString() : "";
    const plume::Node* mark = panel->getPurchasedMark();
    return state + (mark && screen::isShown(*mark) ? "|owned" : "");
}

void AutoplayStore::pickCard(StoreLayer& store, long long gold, const Tap& tap) {
    plume::ScrollView* list = store.getItemList();
    std::vector<plume::Vec2> affordable;
    if (list && list->getContainer()) {
        const plume::Rect shown = store.getListRect();
        for (const auto& child : list->getContainer()->getChildren()) {
            const auto* card = dynamic_cast<const ToggleItem*>(child.get());
            if (!card || !screen::isShown(*card)) {
                continue;
            }
            const plume::Vec2 at = screen::placeOf(*card);
            const long long price = priceOn(*card);
            // A card scrolled out of the list's rectangle is left out, since a tap at its place
            // would not land on it. A price of -1 is left out too, as it would otherwise pass for
            // affordable.
            if (shown.containsPoint(at) && price >= 0 && price <= gold) {
                affordable.push_back(at);
            }
        }
    }
    if (affordable.empty()) {
        _step = Step::Close;
        return;
    }
    const auto pick = std::uniform_int_distribution<std::size_t>(0, affordable.size() - 1)(_random);
    tap(affordable[pick]);
    _step = Step::Buy;
}

bool AutoplayStore::play(double now, long long gold, const Tap& tap) {
    StoreLayer* store = screen::overlay<StoreLayer>();
    if (!store) {
        _open = false;
        return false;
    }
    if (!_open) {
        _open = true;
        ++_visits;
        _step = Step::Look;
        _actAt = now + kStepSeconds;
    }
    if (now < _actAt) {
        return true;
    }
    // Set before the switch so that a step can override it with `now` and let the following step
    // run on the next call.
    _actAt = now + kStepSeconds;
    ItemPanel* panel = store->getItemPanel();
    switch (_step) {
    case Step::Look:
    case Step::Tab: {
        const int tag = _propsNext ? StoreLayer::kPropTabTag : StoreLayer::kWeaponTabTag;
        // Flips once per visit, even if the tab is not found: the first visit goes to the props,
        // the second to the cannons.
        _propsNext = !_propsNext;
        plume::Node* tab = store->getTabMenu() ? store->getTabMenu()->getChildByTag(tag) : nullptr;
        if (tab) {
            tap(screen::placeOf(*tab));
        }
        _step = Step::Card;
        break;
    }
    case Step::Card:
        pickCard(*store, gold, tap);
        break;
    case Step::Buy: {
        plume::MenuItem* buy = panel ? panel->getBuyButton() : nullptr;
        if (buy && buy->isEnabled() && screen::isShown(*buy)) {
            // Must be read before the tap, while the card still shows its old state.
            _before = cardState(*store);
            tap(screen::placeOf(*buy));
            _step = Step::Check;
        } else {
            _step = panel ? Step::CloseCard : Step::Close;
        }
        break;
    }
    case Step::Check:
        // The panel is checked first because cardState() gives an empty text without one, which
        // would differ from _before and count as a purchase.
        _purchases += panel && cardState(*store) != _before ? 1 : 0;
        _step = Step::CloseCard;
        _actAt = now; // close the card at once
        break;
    case Step::CloseCard:
        if (plume::MenuItem* close = panel ? screen::closeButton(*panel, panel->getBuyButton()) : nullptr) {
            tap(screen::placeOf(*close));
        }
        _step = Step::Close;
        break;
    case Step::Close:
        // A card still up sends the step back to CloseCard; the store's own button is pressed only
        // once the card is gone. The step then stays at Close, so the press is repeated each
        // second until the store has closed.
        if (panel) {
            _step = Step::CloseCard;
            _actAt = now;
        } else if (plume::MenuItem* close = screen::closeButton(*store)) {
            tap(screen::placeOf(*close));
        }
        break;
    }
    return true;
}

} // namespace plumewing
