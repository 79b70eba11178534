// The shell and notices against the art and texts the game ships (no fixtures).

#include "app/GameLogic.h"
#include "data/GameData.h"
#include "data/KTFormatTemplate.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "support/GameHarness.h"
#include "toolkit/PromptLayer.h"
#include "toolkit/TextLanguages.h"

#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;

// Matches fixed phrases, so a failure logged in other words goes unnoticed here. The test below
// therefore also reports each log line it finds.
bool anyLoadFailure(const GameHarness& game) {
    for (const char* sign : {"not found", "cannot", "missing", "malformed", "not a valid"}) {
        if (game.logContains(sign)) {
            return true;
        }
    }
    return false;
}

TEST(ShippedAssets, EveryMenuSceneLoadsItsSetsAndTheNoticesFindTheirArtAndTexts) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    for (SCENE_ID id : {SCENE_ROOM_SELECT, SCENE_TUTORIALS, SCENE_MENU}) {
        GameLogic::getInstance()->gotoSceneById(id);
        // Each scene needs its own frame, because a requested scene is built into place only when
        // the next frame runs.
        game.stepFrames(1);
    }
    // No gold against a price of 1 brings up the prompt for lack of gold. The toast, the curtain
    // and the result for pack 0 follow, so their art and texts are all asked for.
    GameData::shareData()->gold = 0u;
    EXPECT_FALSE(GameData::shareData()->reduceMoney(1));
    GameData::shareData()->catchTotal = 1;
    GameData::shareData()->dataChanged();
    GameLogic::showPurchaseWaitingLayer();
    GameLogic::getInstance()->purchaseEndHandler(true, 0);
    // Longer than the 4 s life of the toast, so its whole animation runs.
    game.advanceSeconds(5.0);
    for (const std::string& line : game.engine().logLines()) {
        ADD_FAILURE() << "unexpected log line: " << line;
    }
    EXPECT_FALSE(anyLoadFailure(game));
}

TEST(ShippedAssets, TheNoticeTemplatesOfEveryLanguageTakeAnInteger) {
    GameHarness game;
    // The templates are checked against exactly one integer argument, the amount of gold.
    const KTFormatArgKind integer[] = {KTFormatArgKind::Integer};
    for (const TextLanguage& language : kTextLanguages) {
        const std::string file = std::string("ktgameinfo_") + language.code + ".plist";
        const std::string path = plume::FileUtils::getInstance().fullPathForFilename(file);
        // Stops at a missing file, since there would be no texts to check.
        ASSERT_FALSE(path.empty()) << file;
        const plume::ValueMap texts = plume::FileUtils::getInstance().getValueMapFromFile(path);
        for (const char* key : {"purchase_gold_success", "info_ad_award"}) {
            const std::string text = plume::valueForKey(texts, key).asString();
            EXPECT_FALSE(text.empty()) << file << " " << key;
            EXPECT_TRUE(KTFormatTemplate::check(text, integer)) << file << " " << key << ": " << text;
        }
        // Achievement titles are numbered 0 to 33, and each needs a text in every language.
        for (int i = 0; i < 34; ++i) {
            EXPECT_FALSE(plume::valueForKey(texts, "achieve_" + std::to_string(i)).asString().empty())
                << file << i;
        }
    }
}

} // namespace
