// The desktop platform side: the game's platform calls, toasts, the exit dialog and the reward
// countdown, driven by frames and taps as the desktop program drives them.
#include "host/HostPlatform.h"

#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/MainThreadQueue.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/storage/UserDefault.h"
#include "host/RewardVideoFill.h"
#include "host/ScreenView.h"
#include "hud/TaskLayer.h"
#include "support/ChildrenOf.h"
#include "support/EngineHarness.h"
#include "support/FailingDisk.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"
#include "support/PanelProbe.h"
#include "toolkit/FreeGoldRestMark.h"
#include "toolkit/PlatformHandler.h"
#include "toolkit/PromptLayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plumewing {
namespace {

using plume::Vec2;

constexpr float kFrame = 1.f / 60.f;
// Where the exit dialog puts its buttons (left: Quit, right: Cancel), and somewhere outside them.
constexpr Vec2 kQuitButton{568.f - 20.f - 100.f, 320.f - 135.f + 34.f + 33.f};
constexpr Vec2 kCancelButton{568.f + 20.f + 100.f, 320.f - 135.f + 34.f + 33.f};
constexpr Vec2 kElsewhere{100.f, 600.f};

struct Fixture : ::testing::Test {
    Fixture()
        : platform([this] { ++quits; },
                   [this](const std::string& text) {
                       clipboard = text;
                       return true;
                   }) {
        harness.runScene(plume::Scene::create());
        plume::PlatformChannel::install(&platform);
    }
    ~Fixture() override { plume::PlatformChannel::install(nullptr); }

    void advance(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) {
            platform.update(kFrame);
        }
    }
    void tap(Vec2 point, int id = 0) {
        platform.route(TouchPhase::Began, id, point);
        platform.route(TouchPhase::Ended, id, point);
    }

    plume::test::EngineHarness harness;
    int quits = 0;
    std::string clipboard;
    HostPlatform platform;
};

using HostPlatformTest = Fixture;

TEST_F(HostPlatformTest, AnswersExactlyTheMethodsOfThePlatformClass) {
    struct Case {
        std::string className;
        std::string method;
        std::string signature;
        plume::PlatformArgument argument;
        bool found;
    };
    const std::string cls = PlatformHandler::kPlatformClass;
    const std::vector<Case> cases = {
        {cls, "showToast", "(Ljava/lang/String;)V", std::string("hi"), true},
        {cls, "simpleShareGame", "(Ljava/lang/String;)V", std::string("https://example.org"), true},
        {cls, "showExitView", "()V", {}, true},
        {cls, "loadInterstitial", "()V", {}, true},
        {cls, "showInterstitial", "()V", {}, true},
        {cls, "loadRewardAd", "()V", {}, true},
        {cls, "showRewardAd", "()V", {}, true},
        {cls, "setBannerAdVisible", "(Z)V", true, true},
        {cls, "showToast", "()V", {}, false},                         // wrong signature
        {cls, "showToast", "(Ljava/lang/String;)V", true, false},     // argument of the wrong kind
        {cls, "setBannerAdVisible", "(Z)V", std::string("1"), false}, // argument of the wrong kind
        {cls, "purchaseItemByIndex", "(I)V", {}, false},              // not a method of this side
        {"com/other/Platform", "showToast", "(Ljava/lang/String;)V", std::string("hi"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform.call(c.className, c.method, c.signature, c.argument), c.found) << c.method;
        platform.backKey(); // closes whatever a call opened
    }
}

TEST_F(HostPlatformTest, ToastsShowForAFewSecondsOneAfterAnother) {
    PlatformHandler::showToast("first");
    PlatformHandler::showToast("second");
    EXPECT_TRUE(platform.isToastShown());
    EXPECT_EQ(platform.currentToast(), "first");
    EXPECT_FALSE(platform.draw().batches().empty());
    advance(HostPlatform::kToastSeconds - 0.1f);
    EXPECT_EQ(platform.currentToast(), "first");
    advance(0.2f);
    EXPECT_EQ(platform.currentToast(), "second");
    advance(HostPlatform::kToastSeconds);
    EXPECT_FALSE(platform.isToastShown());
    EXPECT_TRUE(platform.draw().batches().empty());
    // A toast never takes a touch from the game.
    PlatformHandler::showToast("third");
    EXPECT_FALSE(platform.route(TouchPhase::Began, 0, {568.f, 96.f}));
}

TEST_F(HostPlatformTest, SharingCopiesTheLinkAndSaysSo) {
    PlatformHandler::simpleShareGame("https://example.org/plumewing");
    EXPECT_EQ(clipboard, "https://example.org/plumewing");
    EXPECT_EQ(platform.currentToast(), "Link copied to the clipboard");
    PlatformHandler::simpleShareGame("");
    EXPECT_EQ(clipboard, "https://example.org/plumewing");
}

TEST_F(HostPlatformTest, ExitDialogIsModalAndItsButtonsQuitOrCancel) {
    PlatformHandler::showExitView();
    ASSERT_TRUE(platform.isExitDialogShown());
    EXPECT_TRUE(platform.route(TouchPhase::Began, 0, kElsewhere));
    EXPECT_TRUE(platform.route(TouchPhase::Ended, 0, kElsewhere));
    EXPECT_TRUE(platform.isExitDialogShown());

    // Pressing Cancel and sliding off to Quit activates nothing.
    platform.route(TouchPhase::Began, 0, kCancelButton);
    platform.route(TouchPhase::Moved, 0, kQuitButton);
    platform.route(TouchPhase::Ended, 0, kQuitButton);
    EXPECT_TRUE(platform.isExitDialogShown());
    EXPECT_EQ(quits, 0);

    tap(kCancelButton);
    EXPECT_FALSE(platform.isExitDialogShown());
    EXPECT_EQ(quits, 0);

    PlatformHandler::showExitView();
    EXPECT_TRUE(platform.backKey());
    EXPECT_FALSE(platform.isExitDialogShown());

    PlatformHandler::showExitView();
    tap(kQuitButton);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(platform.isModal());
    EXPECT_FALSE(platform.backKey()); // nothing of the platform's is open: the game's back key
}

TEST_F(HostPlatformTest, AFingerDownInTheGameIsCancelledThereWhenADialogOpens) {
    auto* listener = plume::EventListenerTouchOneByOne::create();
    int cancelled = 0;
    int ended = 0;
    listener->onTouchBegan = [](plume::Touch*, plume::Event*) { return true; };
    listener->onTouchEnded = [&](plume::Touch*, plume::Event*) { ++ended; };
    listener->onTouchCancelled = [&](plume::Touch*, plume::Event*) { ++cancelled; };
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);

    ASSERT_FALSE(platform.route(TouchPhase::Began, 3, kElsewhere));
    harness.touchBegan(3, kElsewhere);
    PlatformHandler::showExitView();
    EXPECT_EQ(cancelled, 1);
    // Its end now belongs to the dialog, even after the dialog has closed.
    platform.backKey();
    EXPECT_TRUE(platform.route(TouchPhase::Ended, 3, kElsewhere));
    EXPECT_EQ(ended, 0);
    plume::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

// The whole game runs, so that the reward reaches the gold the way a phone's answer does.
struct HostRewardTest : ::testing::Test {
    HostRewardTest() : platform([] {}, [](const std::string&) { return true; }) {
        launched = game.launch();
        plume::PlatformChannel::install(&platform);
        goldBefore = GameData::shareData()->gold;
    }
    ~HostRewardTest() override { plume::PlatformChannel::install(nullptr); }

    test::GameHarness game;
    bool launched = false;
    HostPlatform platform;
    unsigned goldBefore = 0;
};

TEST_F(HostRewardTest, TheCountdownSwallowsTouchesThenPaysThroughThePhoneEntryPoint) {
    ASSERT_TRUE(launched);
    PlatformHandler::showRewardAd();
    ASSERT_TRUE(platform.isRewardShown());
    EXPECT_TRUE(platform.route(TouchPhase::Began, 0, kElsewhere));
    EXPECT_TRUE(platform.route(TouchPhase::Ended, 0, kElsewhere));
    for (int frame = 0; frame < 60 * 3 - 2; ++frame) {
        platform.update(kFrame);
        game.stepFrames(1);
    }
    EXPECT_TRUE(platform.isRewardShown());
    EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), goldBefore);
    for (int frame = 0; frame < 4; ++frame) {
        platform.update(kFrame);
        game.stepFrames(1);
    }
    EXPECT_FALSE(platform.isRewardShown());
    EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), goldBefore + 100u);
}

TEST_F(HostRewardTest, BackDuringTheCountdownReportsFailureAndPaysNothing) {
    ASSERT_TRUE(launched);
    PlatformHandler::showRewardAd();
    platform.update(1.f);
    EXPECT_TRUE(platform.backKey());
    EXPECT_FALSE(platform.isRewardShown());
    game.stepFrames(3);
    platform.update(5.f);
    game.stepFrames(3);
    EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), goldBefore);
}

// The exit dialog tells the truth about the save: the gold is saved while saves work, and while
// they fail (a full disk, a read-only folder) what was won since the last one will be lost; once a
// save works again, it says the gold is saved again.
TEST(HostExitDialogTest, SaysTheGoldIsSavedOnlyWhileSavesWork) {
    test::FailingDisk disk(ENOSPC);
    plume::UserDefault::setFileSystem(&disk);
    {
        test::GameHarness game;
        ASSERT_TRUE(game.launch());
        HostPlatform platform([] {}, [](const std::string&) { return true; });
        plume::PlatformChannel::install(&platform);
        auto exitDialogSays = [&](const std::string& words) {
            PlatformHandler::showExitView();
            const std::vector<std::string> shown = platform.modalWords();
            platform.backKey();
            return std::find(shown.begin(), shown.end(), words) != shown.end();
        };
        const std::string saved = "Your gold is saved.";
        const std::string lost = "Saving is failing: what you won since the last save will be lost.";
        EXPECT_TRUE(exitDialogSays(saved));
        EXPECT_FALSE(exitDialogSays(lost));

        disk.failing = true;
        GameData::shareData()->gold = KTEncryptData(3100u);
        game.enterBackground(); // a save, which fails
        game.enterForeground();
        EXPECT_TRUE(exitDialogSays(lost));
        EXPECT_FALSE(exitDialogSays(saved));

        disk.failing = false;
        game.enterBackground();
        game.enterForeground();
        EXPECT_TRUE(exitDialogSays(saved));
        plume::PlatformChannel::install(nullptr);
        game.shutdown(false);
    }
    plume::UserDefault::setFileSystem(nullptr);
}

// A phone has only so many videos to show: after one watched to its end the next is ready only after
// a rest of play; asking sooner fails as a phone's would, and the player is told how long to wait.
struct DesktopRewardFillTest : HostRewardTest {
    // Frames of the game and of the platform side, as the desktop program steps them.
    void play(HostPlatform& side, float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) {
            side.update(kFrame);
            game.stepFrames(1);
        }
    }
    void watchAVideo(HostPlatform& side) {
        PlatformHandler::showRewardAd();
        ASSERT_TRUE(side.isRewardShown());
        play(side, HostPlatform::kRewardSeconds + 0.1f);
        ASSERT_FALSE(side.isRewardShown());
    }
    // Asks for a video while none is ready: no countdown, no gold, and the two toasts in order.
    void expectRefused(HostPlatform& side, const std::string& wait) {
        const unsigned gold = GameData::shareData()->gold;
        PlatformHandler::showRewardAd();
        EXPECT_FALSE(side.isRewardShown());
        game.stepFrames(2);
        EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), gold);
        EXPECT_EQ(side.currentToast(), "The video could not be played. Please try again later.");
        side.update(HostPlatform::kToastSeconds);
        EXPECT_EQ(side.currentToast(), "The next video is ready in " + wait + ".");
        side.update(HostPlatform::kToastSeconds);
    }
    static constexpr float rest = RewardVideoFill::kRestSeconds;
};

TEST_F(DesktopRewardFillTest, AfterAWatchedVideoTheNextIsReadyOnlyAfterTheRest) {
    ASSERT_TRUE(launched);
    watchAVideo(platform);
    EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), goldBefore + 100u);
    expectRefused(platform, "4:00"); // and its toasts' five seconds are play too
    platform.update(rest - 70.f);
    expectRefused(platform, "1:05");
    platform.update(59.f);
    expectRefused(platform, "0:01"); // the last second passes under its toasts
    watchAVideo(platform);
    EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), goldBefore + 200u);
}

TEST_F(DesktopRewardFillTest, ASkippedVideoCostsNoRest) {
    ASSERT_TRUE(launched);
    PlatformHandler::showRewardAd();
    play(platform, 1.f);
    ASSERT_TRUE(platform.backKey());
    PlatformHandler::showRewardAd();
    EXPECT_TRUE(platform.isRewardShown());
}

TEST_F(DesktopRewardFillTest, TheRestLeftIsKeptAcrossARestartOfTheProgram) {
    ASSERT_TRUE(launched);
    {
        HostPlatform first([] {}, [](const std::string&) { return true; }, game.dataFolder());
        plume::PlatformChannel::install(&first);
        watchAVideo(first);
        first.update(100.f);
    }
    HostPlatform again([] {}, [](const std::string&) { return true; }, game.dataFolder());
    plume::PlatformChannel::install(&again);
    expectRefused(again, "2:20");
    again.update(rest - 100.f);
    watchAVideo(again);
}

// The free-gold buttons show the rest: dimmed, with the time left over the coins, and a tap during it
// asks the platform side for nothing (so no "could not be played"); after it they are as before.
TEST_F(DesktopRewardFillTest, TheFreeGoldButtonsShowTheRestAndATapDuringItAsksForNoVideo) {
    ASSERT_TRUE(launched);
    game.advanceSeconds(1.0);
    // The menu's button.
    plume::MenuItem* button = screen::buttonReading(*screen::running(), screen::textOf("menu_str_free_gold"));
    ASSERT_NE(button, nullptr);
    FreeGoldRestMark* mark = FreeGoldRestMark::of(button);
    ASSERT_NE(mark, nullptr);
    const plume::Node* coins = static_cast<plume::MenuItemSprite*>(button)->getNormalImage();
    EXPECT_FALSE(mark->isResting()) << "a first start has a video ready";
    EXPECT_EQ(coins->getColor(), plume::Color3B::WHITE);

    watchAVideo(platform);
    play(platform, 0.5f);
    EXPECT_EQ(mark->getShownTime(), "4:00");
    EXPECT_NE(coins->getColor(), plume::Color3B::WHITE) << "dimmed while it rests";
    const unsigned gold = GameData::shareData()->gold;
    game.tap(plumewing::test::screenCentre(button));
    play(platform, 0.5f);
    EXPECT_FALSE(platform.isRewardShown());
    EXPECT_FALSE(platform.isToastShown()) << "no failure to report: nothing was asked";
    EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), gold);
    play(platform, 65.f);
    EXPECT_EQ(mark->getShownTime(), "2:54") << "it counts down with the play";

    // The field's button shows the same rest.
    GameScene* scene = plumewing::test::enterHuntingField(game);
    ASSERT_NE(scene, nullptr);
    play(platform, 1.f);
    FreeGoldRestMark* fieldMark = FreeGoldRestMark::of(scene->getTaskLayer()->getFreeGoldButton());
    ASSERT_NE(fieldMark, nullptr);
    EXPECT_EQ(fieldMark->getShownTime(), "2:53");
    scene->getTaskLayer()->onFreeGoldBtn(nullptr);
    EXPECT_FALSE(platform.isRewardShown());

    platform.update(rest);
    play(platform, 0.1f);
    EXPECT_FALSE(fieldMark->isResting());
    EXPECT_EQ(fieldMark->getShownTime(), "");
    EXPECT_EQ(scene->getTaskLayer()->getFreeGoldButton()->getNormalImage()->getColor(),
              plume::Color3B::WHITE);
    scene->getTaskLayer()->onFreeGoldBtn(nullptr);
    EXPECT_TRUE(platform.isRewardShown()) << "ready again: the tap plays a video";
}

// The lack-of-gold box offers a video too: during the rest its button shows the time left, and a
// press asks for nothing and keeps the box (it used to ask, fail, and close with "could not be
// played"); once a video is ready the press plays one.
TEST_F(DesktopRewardFillTest, TheLackOfGoldBoxShowsTheRestAndItsButtonAsksForNoVideoDuringIt) {
    ASSERT_TRUE(launched);
    game.advanceSeconds(1.0);
    watchAVideo(platform);
    play(platform, 0.5f);
    // The newest box: the video's thanks may still stand under it.
    auto topBox = [] {
        const auto boxes =
            plume::test::childrenOf<PromptLayer>(plume::Director::getInstance()->getRunningScene());
        return boxes.empty() ? nullptr : boxes.back();
    };
    auto openBox = [&] {
        GameLogic::getInstance()->showLackGoldView();
        play(platform, 1.f);
        return topBox();
    };
    PromptLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    FreeGoldRestMark* mark = FreeGoldRestMark::of(box->getActionButton());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getShownTime(), "3:59");
    const unsigned gold = GameData::shareData()->gold;
    game.tap(test::screenCentre(box->getActionButton()));
    play(platform, 1.f);
    EXPECT_FALSE(platform.isRewardShown());
    EXPECT_FALSE(platform.isToastShown()) << "no failure to report: nothing was asked";
    EXPECT_EQ(static_cast<unsigned>(GameData::shareData()->gold), gold);
    EXPECT_EQ(topBox(), box) << "the box stays, so the player can read the time";
    box->closeCallback();
    play(platform, 1.f);

    platform.update(rest);
    box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(FreeGoldRestMark::of(box->getActionButton())->getShownTime(), "");
    game.tap(test::screenCentre(box->getActionButton()));
    play(platform, 0.5f);
    EXPECT_TRUE(platform.isRewardShown()) << "ready again: the press plays a video";
}

// The platform side speaks the player's language from the game's text tables, and falls back to
// English words, with a log line, where a table lacks one of its texts.
TEST(HostPlatformLanguageTest, DialogCountdownAndShareToastAreInThePlayersLanguage) {
    struct Case {
        plume::LanguageType language;
        const char* name;
        std::vector<std::string> exitDialog;
        std::vector<std::string> countdown; // without the number
        std::string shared;
    };
    const Case cases[] = {
        {plume::LanguageType::ENGLISH,
         "en",
         {"Quit the game?", "Your gold is saved.", "Quit", "Cancel"},
         {"Reward video", "Esc: skip without the reward"},
         "Link copied to the clipboard"},
        {plume::LanguageType::CHINESE,
         "zh",
         {"要退出游戏吗？", "您的金币已保存。", "退出", "取消"},
         {"奖励视频", "Esc：跳过，不领取奖励"},
         "链接已复制到剪贴板"},
        {plume::LanguageType::FRENCH,
         "fr",
         {"Quitter le jeu ?", "Votre or est sauvegardé.", "Quitter", "Annuler"},
         {"Vidéo récompensée", "Échap : passer sans la récompense"},
         "Lien copié dans le presse-papiers"},
        {plume::LanguageType::RUSSIAN,
         "ru",
         {"Выйти из игры?", "Ваше золото сохранено.", "Выйти", "Отмена"},
         {"Видео с наградой", "Esc: пропустить без награды"},
         "Ссылка скопирована в буфер обмена"},
        {plume::LanguageType::JAPANESE,
         "ja",
         {"ゲームを終了しますか？", "ゴールドは保存されています。", "終了", "キャンセル"},
         {"報酬動画", "Esc：報酬を受け取らずにスキップ"},
         "リンクをクリップボードにコピーしました"},
        {plume::LanguageType::KOREAN,
         "ko",
         {"게임을 종료할까요?", "골드는 저장되어 있습니다.", "종료", "취소"},
         {"보상 영상", "Esc: 보상 없이 건너뛰기"},
         "링크를 클립보드에 복사했습니다"},
        {plume::LanguageType::SPANISH,
         "es",
         {"¿Salir del juego?", "Tu oro está guardado.", "Salir", "Cancelar"},
         {"Vídeo con recompensa", "Esc: saltar sin recompensa"},
         "Enlace copiado al portapapeles"},
        {plume::LanguageType::PORTUGUESE,
         "pt",
         {"Sair do jogo?", "Seu ouro está salvo.", "Sair", "Cancelar"},
         {"Vídeo premiado", "Esc: pular sem a recompensa"},
         "Link copiado para a área de transferência"},
        {plume::LanguageType::GERMAN,
         "de",
         {"Spiel beenden?", "Dein Gold ist gespeichert.", "Beenden", "Abbrechen"},
         {"Belohnungsvideo", "Esc: ohne Belohnung überspringen"},
         "Link in die Zwischenablage kopiert"},
        {plume::LanguageType::ITALIAN,
         "it",
         {"Uscire dal gioco?", "Il tuo oro è salvato.", "Esci", "Annulla"},
         {"Video premio", "Esc: salta senza premio"},
         "Link copiato negli appunti"},
        {plume::LanguageType::INDONESIAN,
         "id",
         {"Keluar dari game?", "Emasmu sudah tersimpan.", "Keluar", "Batal"},
         {"Video hadiah", "Esc: lewati tanpa hadiah"},
         "Tautan disalin ke papan klip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness game;
        game.setLanguage(c.language);
        ASSERT_TRUE(game.launch());
        HostPlatform platform([] {}, [](const std::string&) { return true; });
        plume::PlatformChannel::install(&platform);
        PlatformHandler::showExitView();
        EXPECT_EQ(platform.modalWords(), c.exitDialog);
        platform.backKey();
        PlatformHandler::showRewardAd();
        std::vector<std::string> countdown = platform.modalWords();
        ASSERT_EQ(countdown.size(), 3u);
        EXPECT_EQ(countdown[1], "3");
        countdown.erase(countdown.begin() + 1);
        EXPECT_EQ(countdown, c.countdown);
        platform.backKey();
        PlatformHandler::simpleShareGame("https://example.org/plumewing");
        EXPECT_EQ(platform.currentToast(), c.shared);
        plume::PlatformChannel::install(nullptr);
    }
}

TEST(HostPlatformLanguageTest, ATableWithoutThePlatformTextsFallsBackToEnglishWords) {
    test::GameHarness game;
    game.setLanguage(plume::LanguageType::FRENCH);
    game.writeTextFile("ktgameinfo_fr.plist", {{"btn_start_str", "Jouer"}});
    ASSERT_TRUE(game.launch());
    HostPlatform platform([] {}, [](const std::string&) { return true; });
    plume::PlatformChannel::install(&platform);
    PlatformHandler::showExitView();
    EXPECT_EQ(platform.modalWords(),
              (std::vector<std::string>{"Quit the game?", "Your gold is saved.", "Quit", "Cancel"}));
    EXPECT_TRUE(game.logContains("desktop_exit_title"));
    plume::PlatformChannel::install(nullptr);
}

} // namespace
} // namespace plumewing
