// The whole tutorial played as a first-time player plays it, by taps where the hand points: every
// step lights up its own element and tip and can be completed, nothing reaches the hunting scene,
// and the player's data and saved file are untouched at the end.
#include "TutorialFixture.h"
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "app/RoomSelectScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Sprite.h"
#include "hud/TipsLayer.h"
#include "toolkit/KTTextManager.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialsLayer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

using TutorialRun = plumewing::test::TutorialFixture;

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ino_t fileIdentity(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Every field of the player's progress, written out.
std::string progressOf(const GameData& data) {
    std::ostringstream out;
    out << data.gold.getValue() << ' ' << data.bestGold.getValue() << ' ' << data.exp << ' ' << data.level
        << ' ' << data.catchTotal << ' ' << data.power << ' ' << data.eggCount << ' ' << data.tasksDone << ' '
        << data.firstPlay << data.achievementSwitch18 << data.achievementSwitch24 << ' ' << data.currentMap
        << ' ' << data.goldMultiplier << ' ' << data.burstNetKind << " |";
    for (int v : data.weaponOwned)
        out << ' ' << v;
    out << " |";
    for (int v : data.propCount)
        out << ' ' << v;
    out << " |";
    for (int v : data.mapState)
        out << ' ' << v;
    out << " |";
    for (int v : data.catchCount)
        out << ' ' << v;
    out << " |";
    for (bool v : data.achieved)
        out << ' ' << v;
    return out.str();
}

TEST_F(TutorialRun, AFirstTimePlayerIsWalkedThroughEveryStepAndNothingOfTheirsChanges) {
    // The main menu's start button on the very first start.
    startTutorial(SCENE_ROOM_SELECT);
    GameData* data = GameData::shareData();
    data->gold = KTEncryptData(1234u);
    data->exp = 321;
    data->saveNecessaryData();
    const std::string progressBefore = progressOf(*data);
    const std::string savedBefore = fileBytes(game.saveFile());
    const ino_t saveIdentity = fileIdentity(game.saveFile());
    ASSERT_FALSE(savedBefore.empty());

    EXPECT_EQ(-1, tutorial->getStep());

    for (int step = kTutorialWelcomeStep, now = step; step < kTutorialEndStep; step = now) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(step, tutorial->getStep());
        ASSERT_TRUE(player.completeStep());
        now = tutorial->getStep();
        // A step this platform has nothing to show for is passed over.
        int next = step + 1;
        while (next < kTutorialEndStep && !TutorialsLayer::isStepTaught(next)) {
            ++next;
        }
        ASSERT_EQ(next, now);
        if (now == kTutorialEndStep) {
            break;
        }
        plume::Node* element = tutorial->getElement(now);
        ASSERT_NE(nullptr, element);
        EXPECT_EQ(7, element->getLocalZOrder()); // raised above the dimming
        if (step >= 0) {
            // The element of the step just done is back among the others.
            plume::Node* done = tutorial->getElement(step);
            EXPECT_TRUE(step == kTutorialChartStep ? !done->isVisible() : done->getLocalZOrder() == 5);
        }
        if (now <= kTutorialLastTipStep) {
            TipsLayer* tips = tutorial->getTips();
            EXPECT_TRUE(tips->isVisible());
            EXPECT_TRUE(tips->getFrame()->isVisible());
            const std::string key = "help_label_" + std::to_string(now);
            EXPECT_EQ(KTTextManager::getInstance()->getStringByName(key.c_str()),
                      tips->getLabel()->getString());
        } else {
            EXPECT_FALSE(tutorial->getTips()->isVisible());
            EXPECT_TRUE(element->isVisible()); // the bird chart
            EXPECT_FALSE(tutorial->getHand()->isVisible());
        }
        EXPECT_EQ(nullptr, GameScene::existingScene());
    }
    ASSERT_EQ(kTutorialEndStep, tutorial->getStep());
    EXPECT_TRUE(tutorial->getHand()->isVisible());
    // The last tap leaves for where the tutorial was started from.
    ASSERT_TRUE(player.completeStep());
    game.stepFrames(2);
    EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(plume::Director::getInstance()->getRunningScene()));
    EXPECT_EQ(nullptr, GameScene::existingScene());

    EXPECT_EQ(progressBefore, progressOf(*GameData::shareData()));
    EXPECT_EQ(savedBefore, fileBytes(game.saveFile()));
    EXPECT_EQ(saveIdentity, fileIdentity(game.saveFile())) << "the save file was written again";
}

} // namespace
