// The application base (device language) and call-backs that arrive from other threads.
#include "engine/core/app/Application.h"
#include "engine/core/base/MainThreadQueue.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace plume {
namespace {

// Locale strings are turned into languages, and work posted by another thread is run by the frame
// loop. Constructing a TestApp makes it the object that getInstance returns, and destroying it
// clears that again, so each application test makes its own local one. The overrides do nothing,
// as the tests never start the application.
class TestApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(ApplicationTest, LanguageFromTheHostAndItsCode) {
    struct Case {
        const char* locale;
        LanguageType language;
        const char* code;
    };
    // The language part decides, whether "-" or "_" follows it. "no" and "in" are second spellings
    // of "nb" and "id", and "C", an empty string or an unknown code falls back to English.
    const Case cases[] = {
        {"zh_CN.UTF-8", LanguageType::CHINESE, "zh"},
        {"en_US", LanguageType::ENGLISH, "en"},
        {"fr", LanguageType::FRENCH, "fr"},
        {"pt-BR", LanguageType::PORTUGUESE, "pt"},
        {"nb_NO", LanguageType::NORWEGIAN, "nb"},
        {"no", LanguageType::NORWEGIAN, "nb"},
        {"C", LanguageType::ENGLISH, "en"},
        {"", LanguageType::ENGLISH, "en"},
        {"xx_YY", LanguageType::ENGLISH, "en"},
        {"ru_RU.UTF-8", LanguageType::RUSSIAN, "ru"},
        {"ja_JP", LanguageType::JAPANESE, "ja"},
        {"ko-KR", LanguageType::KOREAN, "ko"},
        {"es_MX.UTF-8", LanguageType::SPANISH, "es"},
        {"pt_PT", LanguageType::PORTUGUESE, "pt"},
        {"de_AT", LanguageType::GERMAN, "de"},
        {"it_IT.UTF-8", LanguageType::ITALIAN, "it"},
        {"id_ID.UTF-8", LanguageType::INDONESIAN, "id"},
        {"in_ID", LanguageType::INDONESIAN, "id"},
    };
    TestApp app;
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.getCurrentLanguage(), LanguageType::ENGLISH);
    for (const Case& c : cases) {
        app.setCurrentLanguage(Application::languageFromCode(c.locale));
        EXPECT_EQ(app.getCurrentLanguage(), c.language) << c.locale;
        EXPECT_EQ(app.getCurrentLanguageCode(), c.code) << c.locale;
    }
}

TEST(ApplicationTest, NoInstanceOnceTheApplicationIsGone) {
    { TestApp app; }
    // The inner scope has already run the destructor; an instance pointer left set would now
    // dangle.
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(MainThreadQueueTest, CallbacksPostedFromOtherThreadsRunAtTheNextFrameInOrder) {
    test::EngineHarness harness;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            MainThreadQueue::getInstance().post([&ran, i] {
                ran.push_back(i);
                if (i == 2) {
                    // Posted while running: waits for the frame after.
                    MainThreadQueue::getInstance().post([&ran] { ran.push_back(99); });
                }
            });
        }
    });
    // Joining first means all three posts are done and the worker is gone. The vector needs no
    // lock, because only the main thread touches it, inside stepFrames.
    worker.join();
    EXPECT_TRUE(ran.empty());
    harness.stepFrames(1);
    // 99 is missing because a frame runs only what was queued when it began, so call-backs that
    // keep posting cannot hold up a frame for ever.
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    harness.stepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 99}));
}

} // namespace
} // namespace plume
