#include "desktop/AutoplayScreen.h"

#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItem.h"
#include "toolkit/KTTextManager.h"

#include <limits>

namespace plumewing::screen {

namespace {

template <typename Visit> void forEachShown(plume::Node& node, Visit&& visit) {
    if (!node.isVisible() || node.getScale() <= 0.f) {
        return;
    }
    visit(node);
    for (const auto& child : node.getChildren()) {
        forEachShown(*child, visit);
    }
}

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

} // namespace

plume::Scene* running() {
    return plume::Director::getInstance()->getRunningScene();
}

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

std::vector<plume::MenuItem*> litButtons(plume::Node& root) {
    std::vector<plume::MenuItem*> lit;
    forEachShown(root, [&](plume::Node& node) {
        if (auto* item = dynamic_cast<plume::MenuItem*>(&node); item && item->isEnabled()) {
            lit.push_back(item);
        }
    });
    return lit;
}

plume::MenuItem* buttonReading(plume::Node& root, const std::string& caption) {
    for (plume::MenuItem* item : litButtons(root)) {
        if (labelMatches(*item, caption, true)) {
            return item;
        }
    }
    return nullptr;
}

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
    return !words.empty() && labelMatches(root, words, false);
}

std::string textOf(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

} // namespace plumewing::screen
