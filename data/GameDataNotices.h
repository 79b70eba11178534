// GameDataNotices.h -- what the player data asks the screens to show: the lack-of-gold prompt when
// a payment is refused, and the toast of a newly earned achievement.
//
// The data knows no screen: the application installs the real notices when it starts (GameLogic
// puts them over the running scene). Until then, and in programs without screens, the installed
// notices only write a log line.
#pragma once

class GameDataNotices {
  public:
    virtual ~GameDataNotices() = default;

    virtual void showLackGoldView() = 0;
    virtual void showAchievement(int index) = 0;

    // The installed notices; the logging ones unless the application installed its own.
    static GameDataNotices& get();
    // Installs notices (not owned); nullptr restores the logging ones.
    static void install(GameDataNotices* notices);
};
