// Application.h -- the game's entry points as the host calls them, and facts about the device.
//
// The game derives one class from Application and makes one instance; the shell (desktop program or
// a test) calls the life-cycle functions: initGLContextAttrs before the view exists,
// applicationDidFinishLaunching once, then applicationDidEnterBackground /
// applicationWillEnterForeground as the window loses and regains focus. The device language is set
// by the host (from the system or the command line); it defaults to English. It owns neither the
// window, nor the frame loop, nor the clock: the shell does.
#pragma once

#include <string>
#include <string_view>

namespace plume {

enum class LanguageType {
    ENGLISH,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN,
    INDONESIAN,
};

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one instance, or null before it is made.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    // Returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    LanguageType getCurrentLanguage() const { return _language; }
    void setCurrentLanguage(LanguageType language) { _language = language; }
    // Two-letter ISO 639-1 code of the current language ("en", "zh", ...).
    std::string getCurrentLanguageCode() const;
    // From a locale or code such as "zh_CN.UTF-8", "fr", "pt-BR"; unknown ones give English.
    static LanguageType languageFromCode(std::string_view code);

  private:
    LanguageType _language = LanguageType::ENGLISH;
};

} // namespace plume
