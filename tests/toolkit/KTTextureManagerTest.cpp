/*
 * Checks that the texture manager counts owners per file and unloads from the engine caches only
 * when the last owner lets go. Each test adds and removes files through the manager, then looks in
 * SpriteFrameCache or TextureCache to see what is really loaded. The game is never launched; the
 * harness only supplies the folder and fixture files. The closing test drives a single KTTexture
 * directly, without the manager.
 */
#include "toolkit/KTTextureManager.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/assets/TextureCache.h"
#include "support/GameHarness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;

class KTTextureManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The returned sheet name is both the path to load and the key under which the manager
        // files the entry.
        sheet = game.writeFixtureSheet("birds", {{"bird_a.png", {20.f, 20.f}}, {"bird_b.png", {30.f, 10.f}}});
        std::ofstream(game.dataFolder() / "single.png", std::ios::binary)
            << plumewing::test::makePngHeaderFile(8, 8);
        // The files were just written, so any earlier failed lookup of them has to be forgotten.
        plume::FileUtils::getInstance().purgeCachedEntries();
    }
    // Drops entries and counts so that the next test starts with an empty manager.
    void TearDown() override { KTTextureManager::releaseInstance(); }

    // Asks the engine's cache, not the manager, so it shows whether frames are really loaded
    // whatever the count says.
    static bool hasFrame(const char* name) {
        return plume::SpriteFrameCache::getInstance().findSpriteFrame(name) != nullptr;
    }
    static bool hasImage() {
        return plume::TextureCache::getInstance().getTextureForKey("single.png") != nullptr;
    }

    GameHarness game;
    std::string sheet;
};

TEST_F(KTTextureManagerTest, ASheetStaysLoadedUntilItsLastOwnerRemovesIt) {
    KTTextureManager* textures = KTTextureManager::getInstance();
    textures->addTextureByPlistFile(sheet, "fixtures/birds.png");
    ASSERT_NE(nullptr, textures->findTexture(sheet));
    EXPECT_EQ(1, textures->findTexture(sheet)->getRefCount());
    EXPECT_TRUE(hasFrame("bird_a.png"));
    // A second add under the same sheet only raises the count from 1 to 2; its image argument
    // plays no part.
    textures->addTextureByPlistFile(sheet, "ignored.png");
    EXPECT_EQ(2, textures->findTexture(sheet)->getRefCount());

    // Only the sheet name is the key: another image argument still removes it.
    textures->removeTextureByPlistFile(sheet, "something/else.png");
    EXPECT_TRUE(hasFrame("bird_b.png"));
    // The count went from 2 to 1 with the first remove and reaches 0 here, which takes both frames
    // out of the cache and drops the entry.
    textures->removeTextureByPlistFile(sheet, "fixtures/birds.png");
    EXPECT_FALSE(hasFrame("bird_a.png"));
    EXPECT_FALSE(hasFrame("bird_b.png"));
    EXPECT_EQ(nullptr, textures->findTexture(sheet));
    textures->removeTextureByKey(sheet); // not present: ignored
}

TEST_F(KTTextureManagerTest, ASingleImageSharedByTwoOwnersUnloadsAfterBothRemoves) {
    KTTextureManager* textures = KTTextureManager::getInstance();
    textures->addTextureByImgFile("single.png");
    textures->addTextureByImgFile("single.png");
    EXPECT_TRUE(hasImage());
    // Two adds need two removes: the first leaves one owner and the image stays, the second
    // unloads it.
    textures->removeTextureByImgFile("single.png");
    EXPECT_TRUE(hasImage());
    textures->removeTextureByImgFile("single.png");
    EXPECT_FALSE(hasImage());
    EXPECT_EQ(nullptr, textures->findTexture("single.png"));
}

TEST_F(KTTextureManagerTest, MissingFilesStillMakeAnEntryAndReleasingForgetsWithoutUnloading) {
    KTTextureManager* textures = KTTextureManager::getInstance();
    textures->addTextureByPlistFile("res/nowhere.plist", "res/nowhere.png");
    ASSERT_NE(nullptr, textures->findTexture("res/nowhere.plist"));
    // A failed load is still counted and logged, so an owner can pair its add with a remove
    // without checking whether the files existed.
    EXPECT_EQ(1, textures->findTexture("res/nowhere.plist")->getRefCount());
    EXPECT_TRUE(game.logContains("res/nowhere.plist"));
    textures->removeTextureByKey("res/nowhere.plist");
    EXPECT_EQ(nullptr, textures->findTexture("res/nowhere.plist"));

    textures->addTextureByPlistFile(sheet, "fixtures/birds.png");
    KTTextureManager::releaseInstance();
    EXPECT_TRUE(hasFrame("bird_a.png")) << "releasing the manager leaves the engine caches alone";
    // The new manager knows nothing of the sheet although its frames are still cached; counts do
    // not carry over from the released one.
    EXPECT_EQ(nullptr, KTTextureManager::getInstance()->findTexture(sheet));
}

TEST(KTTexture, CountsItsOwnersAndCleansUpOnce) {
    GameHarness game;
    const std::string sheet = game.writeFixtureSheet("nets", {{"net_0_0.png", {16.f, 16.f}}});
    {
        // Construction loads the sheet and counts as the first owner. Retain and release go 1, 2,
        // 1 with the frame still cached, and the next release reaches 0 and unloads it.
        KTTexture texture(sheet, "fixtures/nets.png");
        EXPECT_EQ(1, texture.getRefCount());
        texture.textureRetain();
        texture.textureRelease();
        EXPECT_EQ(1, texture.getRefCount());
        EXPECT_NE(nullptr, plume::SpriteFrameCache::getInstance().findSpriteFrame("net_0_0.png"));
        texture.textureRelease();
        EXPECT_EQ(nullptr, plume::SpriteFrameCache::getInstance().findSpriteFrame("net_0_0.png"));
        EXPECT_TRUE(texture.getSheetFile().empty());
        // The last release has already cleaned up and cleared the sheet name, so this extra call,
        // and the destructor after it, must find nothing left to unload.
        texture.cleanUpTexture();
    }
    KTTexture empty("");
    EXPECT_EQ(0, empty.getRefCount()) << "nothing to load";
}

} // namespace
