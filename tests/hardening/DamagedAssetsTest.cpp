// Every file the game reads besides the save, damaged: property lists, sprite sheets, particle
// files, text tables and PNG headers. One table per reader, built from a real file of the game.
// Each damage gives the reader's safe result (an empty map, no frames, no particle system, empty
// texts, no texture) with a log line naming the file, or a result a valid file could give; never a
// crash, a hang or a runaway allocation (the sanitizers watch).
#include "Damage.h"
#include "HardeningSupport.h"
#include "data/KTTools.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/base/Ref.h"
#include "engine/core/particles/ParticleSystemQuad.h"
#include "support/EngineHarness.h"
#include "support/GameHarness.h"
#include "toolkit/KTTextManager.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace plume::hardening {
namespace {

// A file that cannot be opened gives an empty string, which the callers' assertions on the valid
// file then catch.
std::string shipped(const std::string& name) {
    std::ifstream in(std::string(PLUME_ASSET_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Wraps a fragment in the XML header and plist element, so each hand-written case is damaged only
// in the part it is about.
std::string plistAround(std::string_view inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + std::string(inner) +
           "</plist>\n";
}

// Damage that only a property list can have.
std::vector<Damaged> plistShapes() {
    // These cases keep truncated at false, so the tests do not compare them with the whole file.
    std::vector<Damaged> cases = shapelessInputs();
    const int depth = FileUtils::kMaxPlistDepth;
    cases.push_back({"nesting just too deep",
                     plistAround(nested("<dict><key>k</key>", "</dict>", depth + 1, "<string>x</string>"))});
    // A reader that calls itself once per level without a limit could run out of stack here.
    cases.push_back({"nesting 100000 deep", plistAround(nested("<array>", "</array>", 100000))});
    cases.push_back({"root is not a dictionary", plistAround("<array><string>a</string></array>")});
    cases.push_back(
        {"duplicate keys",
         plistAround("<dict><key>a</key><string>1</string><key>a</key><integer>2</integer></dict>")});
    cases.push_back({"key without value", plistAround("<dict><key>a</key></dict>")});
    cases.push_back({"value without key", plistAround("<dict><string>lonely</string></dict>")});
    // The four values cover digits followed by letters, a real that is not a number, an integer
    // too large for 64 bits and a real beyond the range of double.
    cases.push_back(
        {"numbers that are not numbers",
         plistAround("<dict><key>a</key><integer>12abc</integer><key>b</key><real>nan</real><key>c</key>"
                     "<integer>99999999999999999999999</integer><key>d</key><real>1e999</real></dict>")});
    cases.push_back(
        {"invalid UTF-8 in a string", plistAround("<dict><key>a</key><string>\xC3\x28\xFF</string></dict>")});
    cases.push_back({"unknown element", plistAround("<dict><key>a</key><blob>?</blob></dict>")});
    return cases;
}

class DamagedAssetsTest : public ::testing::Test {
  protected:
    // The temporary folder becomes the only search path, so a reader finds just the files a test
    // has put there. Members are built before this body runs, so the folder already exists.
    DamagedAssetsTest() { FileUtils::getInstance().setSearchPaths({folder.path().string()}); }
    // The caches are emptied here, while harness and folder still exist, since members are
    // destroyed only after this body. Without it, frames, textures and the search path would carry
    // over into the next test.
    ~DamagedAssetsTest() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::getInstance().clear();
        FileUtils::getInstance().resetForTests();
    }
    // The tests rewrite one file name again and again, so the cached entries are purged after each
    // write; otherwise a reader could be given the previous case.
    void put(const std::string& name, std::string_view bytes) {
        folder.write(name, bytes);
        FileUtils::getInstance().purgeCachedEntries();
    }

    test::EngineHarness harness;
    SaveFolder folder;
};

TEST_F(DamagedAssetsTest, PropertyListsGiveTheirMapsOrAnEmptyOneWithALogLine) {
    const std::string valid = shipped("ktgameinfo_en.plist");
    // This map is the reference for the truncated cases. Requiring more than 50 entries proves
    // that the real file was found and read before any damage is judged.
    const ValueMap whole = FileUtils::getValueMapFromData(valid, "texts.plist");
    ASSERT_GT(whole.size(), 50u);
    std::vector<Damaged> cases = everyTruncation(valid);
    for (Damaged& d : byteFlips(valid)) {
        cases.push_back(std::move(d));
    }
    for (Damaged& d : plistShapes()) {
        cases.push_back(std::move(d));
    }
    int emptied = 0;
    for (const Damaged& d : cases) {
        // The log is cleared for every case, so a line found below belongs to this input and not
        // to an earlier one.
        harness.clearLog();
        const ValueMap map = FileUtils::getValueMapFromData(d.bytes, "damaged.plist");
        if (map.empty()) {
            ++emptied;
            // A cut file has two permitted results: empty, or equal to the whole. The second is
            // possible when the cut takes only bytes after the closing tag, such as a final
            // newline. A flipped byte can give a different but valid map, so flips are not
            // compared.
            ASSERT_TRUE(harness.logContains("damaged.plist")) << d.name << ": emptied without a word";
        } else if (d.truncated) {
            ASSERT_EQ(map, whole) << d.name << ": a cut file read as something else";
        }
    }
    // This nests one dictionary fewer than kMaxPlistDepth, while plistShapes goes one beyond it,
    // so the two cases stand on either side of the limit. The outermost map holds only the key k,
    // hence the size of 1.
    EXPECT_TRUE(FileUtils::getValueMapFromData(
                    plistAround(nested("<dict><key>k</key>", "</dict>", FileUtils::kMaxPlistDepth - 1,
                                       "<string>x</string>")),
                    "deep.plist")
                    .size() == 1)
        << "the deepest nesting allowed still reads";
    std::printf("property lists: %zu damaged inputs, %d read as empty\n", cases.size(), emptied);
}

TEST_F(DamagedAssetsTest, SpriteSheetsAddValidFramesOrNothingWithALogLine) {
    const std::string valid = shipped("res/achievement.plist");
    // Texture name and size are taken from the undamaged sheet, so the image and the bounds
    // checked below follow the real file if it changes.
    const ValueMap meta =
        valueForKey(FileUtils::getValueMapFromData(valid, "sheet"), "metadata").asValueMap();
    const std::string textureName = valueForKey(meta, "textureFileName").asString();
    Size textureSize;
    ASSERT_TRUE(SpriteFrameCache::parseSize(valueForKey(meta, "size").asString(), textureSize));
    // A PNG header with the right size is enough here. Without this image, sheets could be refused
    // for a missing texture and the frame checks would never be reached.
    put(textureName, plumewing::test::makePngHeaderFile(static_cast<std::uint32_t>(textureSize.width),
                                                        static_cast<std::uint32_t>(textureSize.height)));
    std::vector<Damaged> cases = everyTruncation(valid);
    for (Damaged& d : byteFlips(valid)) {
        cases.push_back(std::move(d));
    }
    for (Damaged& d : plistShapes()) {
        cases.push_back(std::move(d));
    }
    // This case and the next name the texture that does exist, so the rectangle is the only thing
    // wrong with them.
    cases.push_back(
        {"frame beyond the texture",
         plistAround("<dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},"
                     "{99999,20}}</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
                     "<string>" +
                     textureName + "</string></dict></dict>")});
    cases.push_back(
        {"frame of NaN",
         plistAround("<dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{nan,0},"
                     "{1,inf}}</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
                     "<string>" +
                     textureName + "</string></dict></dict>")});
    cases.push_back({"frames is a list", plistAround("<dict><key>frames</key><array/></dict>")});
    cases.push_back({"missing texture",
                     plistAround("<dict><key>frames</key><dict/><key>metadata</key><dict>"
                                 "<key>textureFileName</key><string>nowhere.png</string></dict></dict>")});
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    for (const Damaged& d : cases) {
        SCOPED_TRACE(d.name);
        put("sheet.plist", d.bytes);
        harness.clearLog();
        const bool added = cache.addSpriteFramesWithFile("sheet.plist");
        if (!added) {
            ASSERT_TRUE(harness.logContains("sheet.plist")) << "refused without a word";
            // A refused sheet must not leave part of its frames behind. The count can be compared
            // with 0 because each round ends with an empty cache.
            ASSERT_EQ(cache.getSpriteFrameCount(), 0u);
        }
        // The damaged bytes are parsed a second time to learn which frame names they offer; a
        // flipped byte may have changed a name, so the valid file's list would not do.
        const ValueMap frames =
            valueForKey(FileUtils::getValueMapFromData(d.bytes, "sheet"), "frames").asValueMap();
        for (const auto& [name, value] : frames) {
            const SpriteFrame* frame = cache.findSpriteFrame(name);
            // A sheet may be accepted while one of its frames is left out, so a missing frame is
            // no failure; only those that were added are checked.
            if (frame == nullptr) {
                continue;
            }
            const Rect r = frame->getRect();
            // A rotated frame lies on its side in the texture, so its width and height change
            // places. A 30 x 50 frame takes up 50 across and 30 down.
            const float spanW = frame->isRotated() ? r.size.height : r.size.width;
            const float spanH = frame->isRotated() ? r.size.width : r.size.height;
            ASSERT_TRUE(std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && r.origin.x >= 0.f &&
                        r.origin.y >= 0.f && r.origin.x + spanW <= textureSize.width &&
                        r.origin.y + spanH <= textureSize.height)
                << name << " lies outside its texture";
        }
        // Removing by file name must take away everything the sheet added. A frame left over would
        // also spoil the count in the next round.
        cache.removeSpriteFramesFromFile("sheet.plist");
        ASSERT_EQ(cache.getSpriteFrameCount(), 0u);
        AutoreleasePool::getInstance().clear();
    }
}

TEST_F(DamagedAssetsTest, ParticleFilesMakeABoundedSystemOrNoneWithALogLine) {
    const std::string valid = shipped("particles/dot.plist");
    put("particle_star.png", plumewing::test::makePngHeaderFile(32, 32));
    std::vector<Damaged> cases = everyTruncation(valid);
    for (Damaged& d : byteFlips(valid)) {
        cases.push_back(std::move(d));
    }
    for (Damaged& d : plistShapes()) {
        cases.push_back(std::move(d));
    }
    // Starts from a small system of 50 particles living 1 s and appends the odd values. Some rows
    // repeat a base key, such as maxParticles, so they also bring a duplicate key.
    auto withValues = [](const std::string& values) {
        return plistAround(
            "<dict><key>maxParticles</key><integer>50</integer><key>particleLifespan</key><real>1"
            "</real>" +
            values + "</dict>");
    };
    // The rows aim at arithmetic: an emission rate of 1e30 asks for about 1.7e28 particles in a
    // single step of 1/60 s, and NaN compares false with everything, so it slips through a plain
    // range check.
    const char* odd[] = {
        "<key>emissionRate</key><real>1e30</real>",
        "<key>emissionRate</key><real>nan</real>",
        "<key>duration</key><real>-inf</real>",
        "<key>particleLifespan</key><real>nan</real><key>speed</key><real>inf</real>",
        "<key>particleLifespan</key><real>1e30</real><key>gravityx</key><real>1e38</real>",
        "<key>startParticleSize</key><real>nan</real><key>startColorRed</key><real>1e20</real>",
        "<key>positionType</key><integer>-7</integer><key>angle</key><string>north</string>",
        "<key>maxParticles</key><integer>2147483647</integer>",
        "<key>textureFileName</key><string>../../../../etc/passwd</string>",
    };
    for (const char* values : odd) {
        cases.push_back({values, withValues(values)});
    }
    for (const Damaged& d : cases) {
        SCOPED_TRACE(d.name);
        put("dot.plist", d.bytes);
        harness.clearLog();
        RefPtr<ParticleSystemQuad> system(ParticleSystemQuad::create("dot.plist"));
        if (!system) {
            ASSERT_TRUE(harness.logContains("dot.plist")) << "refused without a word";
            continue;
        }
        // Thirty steps are half a simulated second, enough for the emission and movement values to
        // be used and not merely read.
        for (int frame = 0; frame < 30; ++frame) {
            system->update(1.f / 60.f);
        }
        // The live count must stay within the system's own total, and that total within the
        // engine's limit, even for the row asking for 2147483647 particles.
        ASSERT_LE(system->getParticleCount(), system->getTotalParticles());
        ASSERT_LE(system->getTotalParticles(), ParticleSystem::kMaxParticles);
        system->removeFromParent();
        AutoreleasePool::getInstance().clear();
    }
}

TEST(DamagedTextTableTest, TextsReadOrAreEmptyWithALogLine) {
    plumewing::test::GameHarness game;
    game.setLanguage(LanguageType::ENGLISH);
    ASSERT_TRUE(game.launch());
    // The search path changes only after the launch, so the game starts with its normal files and
    // only the text table read later is the damaged one.
    FileUtils::getInstance().setSearchPaths({game.dataFolder().string()});
    std::ifstream in(std::string(PLUME_ASSET_DIR) + "/ktgameinfo_en.plist", std::ios::binary);
    const std::string valid{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stride of 7 keeps the number of cases down, because each one writes a file and rebuilds
    // the text manager.
    std::vector<Damaged> cases = everyTruncation(valid, 7);
    for (Damaged& d : byteFlips(valid, 7)) {
        cases.push_back(std::move(d));
    }
    for (Damaged& d : plistShapes()) {
        cases.push_back(std::move(d));
    }
    // A translator's slip in a template: the caller's number meets a text conversion.
    std::string slip = valid;
    // The inner search finds the key and the outer one the first %d after it. If the key is
    // missing, the inner result is npos, the outer search finds nothing either, and the assertion
    // stops the test.
    const std::size_t at = slip.find("%d", slip.find("<key>purchase_gold_success</key>"));
    ASSERT_NE(at, std::string::npos);
    // With %s the number 500 would be taken for a pointer to text, and %n would write through a
    // pointer, so the template cannot go to a printf-style call as it stands.
    slip.replace(at, 2, "%s%n");
    cases.push_back({"template with the wrong conversions", slip});
    for (const Damaged& d : cases) {
        SCOPED_TRACE(d.name);
        // The temporary stream closes at the end of this statement, so all bytes are in the file
        // before the manager reads it.
        std::ofstream(game.dataFolder() / "ktgameinfo_en.plist", std::ios::binary | std::ios::trunc)
            << d.bytes;
        FileUtils::getInstance().purgeCachedEntries();
        game.engine().clearLog();
        // The manager is a shared instance that would keep the earlier texts; releasing it makes
        // the next getInstance build one from the file just written.
        KTTextManager::releaseInstance();
        KTTextManager* texts = KTTextManager::getInstance();
        const std::string title = texts->getStringByName("store_title");
        if (title.empty()) {
            ASSERT_TRUE(game.logContains("store_title") || game.logContains("ktgameinfo_en.plist"))
                << "an empty text without a word";
        }
        const std::string filled =
            KTTools::getFormattedString(texts->getStringByName("purchase_gold_success").c_str(), 500);
        // Damage can alter the template in many ways, so its wording is not checked, only that the
        // result stays within the byte limit.
        ASSERT_LE(filled.size(), KTTools::kFormattedMaxBytes);
    }
    // Releases the last damaged table so that later tests do not inherit it.
    KTTextManager::releaseInstance();
}

TEST(DamagedPngTest, HeadersGiveASaneSizeOrNoTexture) {
    // The sum is 29 bytes. A prefix of 28 must be refused, while 29 already holds the full width
    // and height.
    constexpr std::size_t kIhdrEnd = 8 + 8 + 13; // signature, chunk length and type, chunk data
    const std::string valid = plumewing::test::makePngHeaderFile(512, 256);
    PngSize size;
    ASSERT_TRUE(
        TextureCache::readPngSize(reinterpret_cast<const std::uint8_t*>(valid.data()), valid.size(), size));
    std::vector<Damaged> cases = everyTruncation(valid);
    for (Damaged& d : byteFlips(valid)) {
        cases.push_back(std::move(d));
    }
    for (Damaged& d : shapelessInputs()) {
        cases.push_back(std::move(d));
    }
    // The second number has all 32 bits set and would turn into -1 in a signed 32-bit integer, so
    // a check against the upper limit alone would let it pass.
    cases.push_back({"huge", plumewing::test::makePngHeaderFile(0x7FFFFFFF, 0xFFFFFFFF)});
    cases.push_back({"zero by zero", plumewing::test::makePngHeaderFile(0, 0)});
    // One more than the 16384 allowed by the assertions below, with a harmless height, so only the
    // width can be the reason to refuse it.
    cases.push_back({"just above the limit", plumewing::test::makePngHeaderFile(16385, 16)});
    for (const Damaged& d : cases) {
        SCOPED_TRACE(d.name);
        PngSize read;
        if (TextureCache::readPngSize(reinterpret_cast<const std::uint8_t*>(d.bytes.data()), d.bytes.size(),
                                      read)) {
            ASSERT_GE(read.width, 1);
            ASSERT_GE(read.height, 1);
            ASSERT_LE(read.width, 16384);
            ASSERT_LE(read.height, 16384);
            // The size is all the reader takes, so a cut through the chunk's CRC still reads.
            ASSERT_FALSE(d.truncated && d.bytes.size() < kIhdrEnd);
        }
    }
    // Through the cache: a broken header is logged and gives no texture.
    test::EngineHarness harness;
    SaveFolder folder;
    FileUtils::getInstance().setSearchPaths({folder.path().string()});
    // Twenty bytes end right after the width: 16 bytes of signature, length and type, then 4 of
    // data. The height is missing, so no size can be read.
    folder.write("broken.png", valid.substr(0, 20));
    EXPECT_EQ(TextureCache::getInstance().addImage("broken.png"), nullptr);
    EXPECT_TRUE(harness.logContains("broken.png"));
    // The folder is deleted when the test ends, so the search path must not go on pointing to it.
    FileUtils::getInstance().resetForTests();
}

} // namespace
} // namespace plume::hardening
