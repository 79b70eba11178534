// The hand and its words never cover the bubble, at any step and in any language: where the hand
// would fall on the bubble it moves beside it.
#include "TutorialFixture.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Sprite.h"
#include "hud/TipsLayer.h"
#include "toolkit/TextLanguages.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialTags.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using plumewing::test::TutorialFixture;

// The box a node covers on screen (its content, through every transform above it).
plume::Rect screenBox(const plume::Node& node) {
    const plume::Size size = node.getContentSize();
    const plume::Vec2 corners[] = {
        node.convertToWorldSpace({0.f, 0.f}), node.convertToWorldSpace({size.width, 0.f}),
        node.convertToWorldSpace({0.f, size.height}), node.convertToWorldSpace({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const plume::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool overlaps(const plume::Rect& a, const plume::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

class TutorialHandPlace : public TutorialFixture, public ::testing::WithParamInterface<plume::LanguageType> {
  protected:
    void SetUp() override {
        game.setLanguage(GetParam());
        TutorialFixture::SetUp();
        startTutorial(SCENE_ROOM_SELECT);
    }

    // The hand's picture, and its words when it has any, against the bubble when it shows.
    void expectHandClearOfTheBubble() {
        const int step = tutorial->getStep();
        SCOPED_TRACE("step " + std::to_string(step));
        TipsLayer* tips = tutorial->getTips();
        plume::Node* hand = tutorial->getHand();
        if (tips == nullptr || !tips->isVisible() || hand == nullptr || !hand->isVisible() ||
            step > kTutorialLastTipStep || step < 0) {
            return;
        }
        // The body holds the words; the pointer may reach to the fingertip.
        const plume::Rect bubble = screenBox(*tips->getBody());
        const plume::Node* picture = hand->getChildByTag(kTagHandPicture);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(overlaps(screenBox(*picture), bubble)) << "the hand covers the bubble";
        const auto* words = dynamic_cast<const plume::Label*>(hand->getChildByTag(kTagHandLabel));
        if (words != nullptr && !words->getString().empty()) {
            EXPECT_FALSE(overlaps(screenBox(*words), bubble)) << "the hand's words cover the bubble";
            EXPECT_FALSE(overlaps(screenBox(*words), screenBox(*picture))) << "the words under the hand";
        }
    }
};

TEST_P(TutorialHandPlace, TheHandNeverCoversTheBubbleAtAnyStep) {
    while (tutorial->getStep() < kTutorialChartStep) {
        game.advanceSeconds(0.3);
        expectHandClearOfTheBubble();
        const int before = tutorial->getStep();
        ASSERT_TRUE(player.completeStep()) << "stuck at step " << before;
        ASSERT_NE(player.layer(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialHandPlace, ::testing::ValuesIn([] {
                             std::vector<plume::LanguageType> languages;
                             languages.reserve(kTextLanguages.size());
                             for (const TextLanguage& shipped : kTextLanguages) {
                                 languages.push_back(shipped.language);
                             }
                             return languages;
                         }()));

} // namespace
