// GameInvariants.h -- what must hold however the game is played, checked while a random player
// plays it: one scene running (and the shared field alive only while it runs, on an open map), a
// balance that never wraps below zero, no counter gone negative, no shot under the pause panel, the
// saved progress loading back as it was in memory across every restart on the same folder, never
// two pieces of music at once, nothing of one start alive in the next, no listener or timer left
// behind on a settled menu, a settled menu or field running with its music (as the switches want)
// and, on the field, its bars, no touch still held once every finger is lifted, and no state the
// back key cannot leave for the menu, where Start still works.
//
// A broken invariant is a test failure (ADD_FAILURE) that names what was seen; failed() lets the
// player stop at the first one.
#pragma once

#include "support/GameHarness.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plumewing::test {

class MonkeyPlayer;

// The progress a save keeps and a start must bring back.
struct SavedProgress {
    std::uint32_t gold = 0;
    int level = 0;
    int exp = 0;
    int eggs = 0;
    std::array<int, 5> props{};
    std::array<int, 5> cannons{};
    bool operator==(const SavedProgress&) const = default;
};
std::string describe(const SavedProgress& progress);

// What the player holds now, as a save writes it: gold and golden eggs still flying count as held.
SavedProgress progressInMemory();
// What the store's file in `folder` holds, read as a start would read it; nothing when there is no
// complete save.
std::optional<SavedProgress> progressOnDisk(const std::filesystem::path& folder);

class GameInvariants {
  public:
    // What a settled menu with nothing open has registered.
    struct QuietMenu {
        std::size_t listeners = 0;
        std::size_t timers = 0;
        std::size_t dataListeners = 0;
        bool operator==(const QuietMenu&) const = default;
    };

    // A runaway: no screen of the game holds anywhere near this many objects.
    static constexpr std::size_t kLiveObjectCeiling = 60000;
    // How many rounds of back presses (and the pause panel's or a prompt's own way out) the way back
    // to the menu may take.
    static constexpr int kRoundsToTheMenu = 12;

    explicit GameInvariants(GameHarness& game) : _game(game) {}

    // After every step, with the frames it stepped.
    void checkStep(bool background, int frames);
    // Around a restart on the same folder: through the background (which saves what is in memory)
    // or as a kill (the last save on disk is what comes back). betweenStarts() comes when the old
    // game has ended and the new one has not begun.
    void beforeRestart(bool background);
    void betweenStarts();
    void afterRestart();
    // Once the input has stopped: the back key (with the pause panel's Main menu, a prompt's close
    // button and a tap on a golden egg, as a player would use them) leads to the menu within a bounded number
    // of rounds, and a tap on Start leaves it.
    void checkNotStuck(MonkeyPlayer& player);
    bool failed() const { return _failed; }
    std::string figures() const;

  private:
    void fail(const std::string& what);
    void census(int frames);
    // Looping sounds of this start that play now (their files added to `files`).
    int musicPlaying(std::string* files = nullptr);

    GameHarness& _game;
    bool _failed = false;
    std::optional<SavedProgress> _expected;
    bool _background = false;
    // The experience and tasks done when the pause panel was seen up at the last step.
    std::optional<std::pair<int, int>> _paused;
    // Frames the running menu has stood quiet (no panel, nothing pending).
    int _quietFrames = 0;
    std::optional<QuietMenu> _firstQuietMenu;
    int _quietMenus = 0;
    std::optional<std::size_t> _liveBetweenStarts;
    std::size_t _mostObjects = 0;
    std::string _lastScene;
    std::map<std::string, int> _visits;
    std::map<std::string, int> _framesIn;
    // Looping sounds this start began, from the audio engine's record.
    std::size_t _audioCallsSeen = 0;
    std::vector<std::pair<int, std::string>> _loops;
};

} // namespace plumewing::test
