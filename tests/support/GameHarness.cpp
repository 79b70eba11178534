/*
 * Stands up a complete game around an engine harness in a private data folder, and takes it down
 * far enough that a second launch in the same process starts afresh. The constructor makes the
 * folder and the engine harness and installs the recorders; launch() builds the app on top, and
 * shutdown() removes the singletons, the app and the engine harness in that order. The data folder
 * is the one thing carried on disk from one launch to the next. Fixture sheets and language files
 * are written there as generated plists and header-only PNGs, after which cached look-ups are
 * dropped so that the new files are found.
 */
#include "support/GameHarness.h"

#include "app/AppDelegate.h"
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/PlatformChannel.h"
#include "engine/core/assets/AnimationCache.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/base/MainThreadQueue.h"
#include "engine/core/base/Ref.h"
#include "engine/core/storage/UserDefault.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTTextureManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

namespace plumewing::test {

namespace {

// create_directory returns true only to the call that made the folder, so a name already taken
// leads to another draw and two test processes cannot end up sharing one. Other failures throw and
// end the loop.
std::filesystem::path makeTemporaryFolder() {
    std::random_device device;
    std::mt19937_64 random(device());
    for (;;) {
        std::ostringstream name;
        name << "plumewing-test-" << std::hex << random();
        std::filesystem::path folder = std::filesystem::temp_directory_path() / name.str();
        if (std::filesystem::create_directory(folder)) {
            return folder;
        }
    }
}

// The checksum PNG chunks carry, worked out bit by bit, low bit first. `0u - (crc & 1u)` is all
// ones when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
// Bytes are read as unsigned char because a negative char would spread its sign into the upper
// bits.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Highest byte first, as PNG wants whatever the machine's own order: 1136 (0x470) becomes 00 00 04
// 70.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

// The length counts the data alone, while the checksum covers the type and the data. An empty IEND
// therefore has length 0 but still a checksum over its four letters.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    appendBigEndian(out, crc32(typed));
}

// Works in a single pass over the input, so the ampersands it writes are not escaped again: "a<b"
// becomes "a&lt;b". Quotes stay as they are, which suits element text but not attributes.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Binary mode matters for the PNGs: their signature contains line-end bytes that a text stream may
// translate on some platforms.
void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

std::string sizeText(float w, float h) {
    std::ostringstream s;
    s << "{" << w << "," << h << "}";
    return s.str();
}

} // namespace

std::string makePngHeaderFile(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // The length is given because the string holds zero bytes; without it the text would stop
    // after two. With the two sizes this makes the 13 bytes an IHDR must have.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IEND", "");
    return png;
}

GameHarness::GameHarness() : GameHarness(makeTemporaryFolder()) {
    _ownsFolder = true;
}

// A folder passed in keeps `_ownsFolder` false; the default constructor sets it only after this
// one has finished.
GameHarness::GameHarness(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    std::filesystem::create_directories(_dataFolder);
    _engine = std::make_unique<plume::test::EngineHarness>();
    installPlatform();
}

GameHarness::~GameHarness() {
    if (_app) {
        shutdown(false);
    } else {
        // Even without a launch a test may have filled caches and singletons: leave none behind.
        dropSingletons();
    }
    // The recorders are members of this object, so the engine must let go of them before they are
    // destroyed.
    plume::AudioEngine::install(nullptr);
    plume::PlatformChannel::install(nullptr);
    plume::UserDefault::resetForTests();
    if (_ownsFolder) {
        // The error code overload keeps a folder that cannot be removed from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }
}

void GameHarness::installPlatform() {
    plume::AudioEngine::install(&_audio);
    plume::PlatformChannel::install(&_platform);
    plume::UserDefault::setStorageDirectory(_dataFolder.string());
    // The data folder first, so a test's own language file wins over the shipped one.
    plume::FileUtils::getInstance().setSearchPaths({_dataFolder.string(), PLUME_ASSET_DIR});
}

bool GameHarness::launch() {
    if (_app) {
        return true;
    }
    // Null only after a shutdown. On the first launch the constructor's harness is kept, along
    // with any time and log lines a test has already put into it.
    if (!_engine) {
        _engine = std::make_unique<plume::test::EngineHarness>();
        installPlatform();
    }
    _app = std::make_unique<AppDelegate>();
    _app->setCurrentLanguage(_language);
    _app->setStartScene(static_cast<SCENE_ID>(_startScene));
    _app->initGLContextAttrs();
    if (!_app->applicationDidFinishLaunching()) {
        return false;
    }
    _engine->stepFrames(1);
    return true;
}

// The background transition needs the app and its singletons alive, so it comes first. Afterwards
// `_engine` is null until the next launch(), and engine(), stepFrames() or tap() must not be
// called in between.
void GameHarness::shutdown(bool background) {
    if (!_app) {
        return;
    }
    if (background) {
        _app->applicationDidEnterBackground();
    }
    dropSingletons();
    _app.reset();
    _engine.reset();
}

// The language and start scene set earlier apply again, but the clock, frame count and captured
// log begin anew with the new engine harness.
bool GameHarness::restart(bool background) {
    shutdown(background);
    return launch();
}

// Needs a launched game, as does enterForeground(): `_app` is not checked.
void GameHarness::enterBackground() {
    _app->applicationDidEnterBackground();
}

void GameHarness::enterForeground() {
    _app->applicationWillEnterForeground();
}

void GameHarness::dropSingletons() {
    // Work the platform side queued and never delivered dies with the process.
    plume::MainThreadQueue::getInstance().runPending();
    plume::Director::getInstance()->reset();
    if (GameScene::existingScene() != nullptr) {
        GameScene::releaseScene();
    }
    plume::AutoreleasePool::getInstance().clear();
    GameLogic::releaseInstance();
    GameData::releaseData();
    KTSoundEngine::releaseInstance();
    KTTextManager::releaseInstance();
    KTTextureManager::releaseInstance();
    plume::AnimationCache::getInstance().removeAllAnimations();
    plume::SpriteFrameCache::getInstance().removeSpriteFrames();
    plume::TextureCache::getInstance().removeAllTextures();
    plume::UserDefault::resetForTests();
    // Numbering starts over, so after a restart the next fixture sheet overwrites fixture_0 in the
    // same folder.
    _fixtureSheets = 0;
}

std::filesystem::path GameHarness::saveFile() const {
    return _dataFolder / plume::UserDefault::kFileName;
}

std::string GameHarness::writeFixtureSheet(const std::string& name, const std::vector<FixtureFrame>& frames) {
    float width = 0.f;
    float height = 0.f;
    std::ostringstream dict;
    for (const FixtureFrame& f : frames) {
        dict << "<key>" << xmlEscape(f.name) << "</key><dict>"
             << "<key>frame</key><string>{{" << width << ",0}," << sizeText(f.size.width, f.size.height)
             << "}</string>"
             << "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             << "<key>sourceColorRect</key><string>{{0,0}," << sizeText(f.size.width, f.size.height)
             << "}</string>"
             << "<key>sourceSize</key><string>" << sizeText(f.size.width, f.size.height)
             << "</string></dict>";
        // Frames stand side by side in one row: the width so far is the next frame's x, and the
        // tallest frame gives the sheet its height.
        width += f.size.width;
        height = std::max(height, f.size.height);
    }
    std::ostringstream plist;
    plist
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        << dict.str() << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        << "<key>textureFileName</key><string>" << name << ".png</string><key>size</key><string>"
        << sizeText(width, height) << "</string></dict></dict></plist>\n";
    // At least one pixel each way, so an empty frame list still gives a PNG with a non-zero size.
    writeFile(_dataFolder / "fixtures" / (name + ".png"),
              makePngHeaderFile(static_cast<std::uint32_t>(std::max(1, static_cast<int>(width))),
                                static_cast<std::uint32_t>(std::max(1, static_cast<int>(height)))));
    writeFile(_dataFolder / "fixtures" / (name + ".plist"), plist.str());
    plume::FileUtils::getInstance().purgeCachedEntries();
    return "fixtures/" + name + ".plist";
}

void GameHarness::addFixtureFrames(const std::vector<FixtureFrame>& frames) {
    const std::string sheet = writeFixtureSheet("fixture_" + std::to_string(_fixtureSheets++), frames);
    plume::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
}

// Laid out in this order, the second frame starts at x 600 and the sheet comes to 1560 by 400.
void GameHarness::addDialogFixtureFrames() {
    addFixtureFrames({
        {"prompt_bg.png", {600.f, 400.f}},
        {"btn_close_nor.png", {60.f, 60.f}},
        {"btn_close_dow.png", {60.f, 60.f}},
        {"normal_btn_nor.png", {200.f, 70.f}},
        {"normal_btn_dow.png", {200.f, 70.f}},
        {"achieve_item_bg_act.png", {440.f, 90.f}},
    });
}

// Replaces the whole file: keys from an earlier call with the same name are gone unless passed
// again.
void GameHarness::writeTextFile(const std::string& fileName,
                                const std::map<std::string, std::string>& texts) {
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : texts) {
        plist << "<key>" << xmlEscape(key) << "</key><string>" << xmlEscape(value) << "</string>";
    }
    plist << "</dict></plist>\n";
    writeFile(_dataFolder / fileName, plist.str());
    plume::FileUtils::getInstance().purgeCachedEntries();
    // The next look-up reads the files again.
    KTTextManager::releaseInstance();
}

} // namespace plumewing::test
