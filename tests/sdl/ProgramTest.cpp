// The desktop program run as a player or a script runs it: exit codes, messages, the save, and the
// screenshot, with no display (the dummy video driver).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the shell that ran the command did not end by a normal exit, so no
// expected code can match it by accident.
struct ProgramRun {
    int exitCode = -1;
    std::string output; // standard output and error together
};

// `environment`: more words for env (options first, then NAME=value), before the program's own.
ProgramRun runProgram(const std::string& arguments, const std::string& environment = "") {
    // The process id keeps test processes running side by side out of each other's log. Runs
    // within one process share the name, which works because they follow one another and each
    // removes its log.
    const fs::path log =
        fs::temp_directory_path() / ("plumewing_program_" + std::to_string(::getpid()) + ".log");
    // The shell splits this line into words, so one string can carry several options, and paths in
    // it must hold no spaces. env takes its own options before any NAME=value, which is why
    // `environment` comes first. The log is opened before 2>&1, so that errors land in the same
    // file.
    const std::string command = "env " + environment + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                std::string(PLUMEWING_PROGRAM) + " " + arguments + " >" + log.string() +
                                " 2>&1";
    ProgramRun run;
    const int status = std::system(command.c_str());
    // system() gives a wait status, not the exit code: an exit with 2 has to be unpacked by
    // WEXITSTATUS before it compares equal to 2.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    {
        // The inner block closes the log before it is removed.
        std::ifstream in(log);
        run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove(log);
    return run;
}

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const fs::path& path) {
    // The signature takes 8 bytes, the chunk's length and type 4 each, so the width starts at byte
    // 16 and the height at 20; 24 bytes cover both. A file that cannot be read leaves the zeros,
    // and the size comes back as 0 by 0.
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 4, 112 give 4 * 256 + 112 =
    // 1136.
    const auto be32 = [&header](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

// Gives each test an empty folder of its own and removes it afterwards. The removal in the
// constructor clears what an earlier process with the same id may have left behind.
struct ProgramTest : ::testing::Test {
    ProgramTest() {
        folder = fs::temp_directory_path() / ("plumewing_program_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~ProgramTest() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(ProgramTest, HelpAndBadCommandLinesExitAsDocumented) {
    const ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: plumewing"), std::string::npos);

    const ProgramRun bad = runProgram("--frobnicate");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("unknown option '--frobnicate'"), std::string::npos);
    EXPECT_NE(bad.output.find("Usage: plumewing"), std::string::npos);
}

TEST_F(ProgramTest, VersionNamesTheProgramAndItsVersion) {
    const ProgramRun run = runProgram("--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, std::string("plumewing ") + PLUMEWING_VERSION + "\n");
}

// The autoplay's closing line, or empty.
std::string autoplayLine(const std::string& output) {
    // The last match counts, should the words occur earlier in the output too. The line is cut
    // before its newline; with no newline, substr simply takes the rest.
    const auto at = output.rfind("autoplay: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

TEST_F(ProgramTest, ASeededRunRepeatsAndAnUnseededAutoplayNamesTheSeedThatRepeatsIt) {
    // Every call gets a fresh data folder, since progress saved by one run could otherwise change
    // the next and hide whether the seed alone decides the outcome.
    const auto play = [this](const std::string& seed, const std::string& dataDir) {
        const ProgramRun run = runProgram("--headless --fast --autoplay --mute --seconds 20 " + seed +
                                          " --data-dir " + (folder / dataDir).string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return autoplayLine(run.output);
    };
    const std::string seeded = play("--seed 7", "a");
    EXPECT_NE(seeded.find("autoplay: seed 7, "), std::string::npos) << seeded;
    EXPECT_EQ(play("--seed 7", "b"), seeded);
    EXPECT_NE(play("--seed 8", "c"), seeded) << "the seed changes nothing";

    const std::string unseeded = play("", "d");
    unsigned long seed = 0;
    ASSERT_EQ(std::sscanf(unseeded.c_str(), "autoplay: seed %lu,", &seed), 1) << unseeded;
    // The seed read from the unseeded run's own line must bring back that whole line, figures
    // included.
    EXPECT_EQ(play("--seed " + std::to_string(seed), "e"), unseeded);
}

TEST_F(ProgramTest, AnAutoplayReportIsWrittenWhereAskedAndOneThatCannotBeIsAFailure) {
    const fs::path chart = folder / "run.svg";
    const ProgramRun run = runProgram("--headless --fast --autoplay --mute --seconds 20 --seed 3 --report " +
                                      chart.string() + " --data-dir " + (folder / "a").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(chart);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match only at the very start, so this asks whether the file begins
    // with the tag. A missing chart reads as empty and fails as well.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u) << "no chart at " << chart;

    // The parent folder is never made, so the report cannot be opened for writing there.
    const fs::path nowhere = folder / "no-such-folder" / "run.svg";
    const ProgramRun failed = runProgram("--headless --fast --autoplay --mute --seconds 5 --report " +
                                         nowhere.string() + " --data-dir " + (folder / "b").string());
    EXPECT_EQ(failed.exitCode, 1) << failed.output;
    EXPECT_NE(failed.output.find("could not write the report to " + nowhere.string()), std::string::npos)
        << failed.output;
}

TEST_F(ProgramTest, WithoutADisplayAWindowedStartSaysSoInOneLineAndExitsWithTwo) {
    const ProgramRun run = runProgram("--data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("no display available"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos);
    // The folder itself exists already, made by the fixture, so the save file is what tells
    // whether the refused start wrote anything.
    EXPECT_FALSE(fs::exists(folder / "UserDefault.xml"));
}

TEST_F(ProgramTest, AHeadlessRunSavesOnTheWayOut) {
    const ProgramRun run = runProgram("--headless --fast --seconds 5 --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(folder / "UserDefault.xml"));
}

TEST_F(ProgramTest, WithoutADataFolderGivenTheSaveGoesToTheUsersDataFolder) {
    struct Case {
        const char* name;
        std::string dataHome; // the XDG_DATA_HOME the game starts with
        fs::path saveFolder;
    };
    // Empty and relative values must end up in the same folder under HOME as no value at all; only
    // the absolute path moves the save.
    const Case cases[] = {
        {"a data home", "XDG_DATA_HOME=" + (folder / "data").string(), folder / "data/plumewing"},
        {"none", "", folder / "home/.local/share/plumewing"},
        {"an empty one", "XDG_DATA_HOME=", folder / "home/.local/share/plumewing"},
        {"a relative one", "XDG_DATA_HOME=relative/data", folder / "home/.local/share/plumewing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three of the cases expect the same folder under home, so a save left by one would let
        // the next pass without writing anything.
        fs::remove_all(folder / "home");
        fs::create_directories(folder / "home");
        // The relative case runs from `folder`, so a save wrongly put under it would show.
        const ProgramRun run =
            runProgram("--headless --fast --seconds 1",
                       "-C " + folder.string() + " HOME=" + (folder / "home").string() + " " + c.dataHome);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(fs::exists(c.saveFolder / "UserDefault.xml")) << run.output;
        EXPECT_FALSE(fs::exists(folder / "relative"));
    }
}

TEST_F(ProgramTest, AScreenshotWithNoDisplayIsTheFullDesignSize) {
    const fs::path shot = folder / "first.png";
    const ProgramRun run =
        runProgram("--screenshot " + shot.string() + " --after 2 --data-dir " + folder.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_EQ(pngSize(shot), std::make_pair(1136, 640));

    const fs::path small = folder / "small.png";
    // No --after here, and a window of half the design size each way: the picture has to follow
    // the window, not the design.
    EXPECT_EQ(
        runProgram("--screenshot " + small.string() + " --windowed 568x320 --data-dir " + folder.string())
            .exitCode,
        0);
    EXPECT_EQ(pngSize(small), std::make_pair(568, 320));
}

// A file that is missing or cannot be opened reads as an empty string, which the callers below
// rely on to notice a missing save.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts `plumewing --headless --fast --data-dir DIR EXTRA...` with no display and waits until the
// program has written in the folder (made it, or saved, or checked that it takes a save: each
// changes the folder's time). It does that while it starts, after its signal handlers are in place,
// so from then on a signal is the program's to handle. Returns the child, or -1.
pid_t startUntilItWrites(const fs::path& saveFolder, const std::vector<std::string>& extra = {}) {
    const fs::path save = saveFolder / "UserDefault.xml";
    std::error_code ec;
    const auto folderTimeBefore = fs::last_write_time(saveFolder, ec);
    const bool folderExisted = !ec;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        std::vector<std::string> words = {PLUMEWING_PROGRAM, "--headless", "--fast", "--data-dir",
                                          saveFolder.string()};
        words.insert(words.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        ::execv(PLUMEWING_PROGRAM, argv.data());
        std::_Exit(127);
    }
    const auto ready = [&] {
        std::error_code error;
        const auto folderTime = fs::last_write_time(saveFolder, error);
        return !error && (!folderExisted || folderTime != folderTimeBefore) && fs::exists(save, error);
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (child > 0 && !ready() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return child;
}

// The way out saves only what changed since the last save. Shots on the field (a tap every
// quarter of a game second) change the gold, and the field does not save them on its own, so once
// one has been fired the way out has something to write. A signal that lands before the first
// shot finds nothing new, which looks the same as a way out that does not save: such a round is
// tried again with more play before the signal.
TEST_F(ProgramTest, SigintAndSigtermSaveAndEndWithZero) {
    std::vector<std::string> shooting = {"--scene", "2"};
    for (int quarter = 1; quarter <= 120; ++quarter) {
        shooting.emplace_back("--tap");
        shooting.push_back("568,250@" + std::to_string(quarter * 0.25));
    }
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        bool savedOnTheWayOut = false;
        for (long playMillis = 50; playMillis <= 3200 && !savedOnTheWayOut; playMillis *= 2) {
            SCOPED_TRACE("play before the signal: " + std::to_string(playMillis) + " ms");
            const fs::path saveFolder = folder / (std::to_string(signal) + "-" + std::to_string(playMillis));
            const fs::path save = saveFolder / "UserDefault.xml";
            const pid_t child = startUntilItWrites(saveFolder, shooting);
            ASSERT_GT(child, 0);
            const timespec play{playMillis / 1000, (playMillis % 1000) * 1'000'000};
            ::nanosleep(&play, nullptr);
            const std::string beforeTheSignal = readFile(save);
            ::kill(child, signal);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_FALSE(beforeTheSignal.empty()) << "the program never saved while starting";
            ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, without saving";
            EXPECT_EQ(WEXITSTATUS(status), 0);
            savedOnTheWayOut = readFile(save) != beforeTheSignal;
        }
        EXPECT_TRUE(savedOnTheWayOut) << "the way out never saved the shots fired before the signal";
    }
}

// A desktop session that is told to end and then killed a moment later, as a shutdown does: the
// kill lands in the middle of the way-out save at some point of it. The save file must be there
// and whole after every round, and the last start must load it without any repair.
TEST_F(ProgramTest, ASigtermAndASigkillAMomentLaterNeverLeaveTheSaveMissing) {
    constexpr int kRounds = 20;
    const fs::path save = folder / "UserDefault.xml";
    // A fixed seed draws the same delays in each run, though where the kill lands still depends on
    // the machine.
    std::mt19937 random(20261225u);
    std::uniform_int_distribution<long> playMicros(0, 150'000); // so that the field has earned something
    std::uniform_int_distribution<long> micros(0, 4000);
    int changed = 0;
    // Leaves a whole save behind, so that every round starts from one and a missing file
    // afterwards can only come from that round.
    ASSERT_EQ(runProgram("--headless --fast --seconds 1 --scene 2 --data-dir " + folder.string()).exitCode,
              0);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string before = readFile(save);
        const pid_t child = startUntilItWrites(folder, {"--scene", "2", "--autoplay"});
        ASSERT_GT(child, 0);
        // Microseconds to nanoseconds: at most 150,000 * 1000 = 150,000,000, below the second that
        // tv_nsec must not reach.
        const timespec play{0, playMicros(random) * 1000};
        ::nanosleep(&play, nullptr);
        ::kill(child, SIGTERM);
        // At most 4 ms between the two signals. If the child has already ended, SIGKILL does
        // nothing: it has not been waited for yet, so its id cannot belong to another process.
        const timespec delay{0, micros(random) * 1000};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        // The status is not checked, since ending by itself and being killed are both fair
        // outcomes of a round.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string text = readFile(save);
        ASSERT_NE(text.find("key=\"isSaveFileXml_marshlights\" type=\"bool\">true<"), std::string::npos)
            << "no save with the game's marker after the kill";
        ASSERT_NE(text.find("</userDefault>"), std::string::npos) << "the save is not whole";
        // Counted for the printed line only; how many rounds get as far as a new save is a matter
        // of timing, so no number is required.
        changed += text != before ? 1 : 0;
    }
    std::printf("%d of %d rounds changed the save before or despite the kill\n", changed, kRounds);
    // The rounds' own output was thrown away, so this run is the one that can show a repair
    // message about the save the last round left.
    const ProgramRun last = runProgram("--headless --fast --seconds 1 --data-dir " + folder.string());
    EXPECT_EQ(last.exitCode, 0) << last.output;
    for (const char* repair : {"not a readable save", "using the previous save", "starting empty"}) {
        EXPECT_EQ(last.output.find(repair), std::string::npos) << last.output;
    }
}

TEST_F(ProgramTest, ASaveFolderThatCannotBeMadeIsNamedAndTheExitCodeIsOne) {
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the program starts. A file in the place of a parent folder stops even a user whom
    // permissions would not.
    std::ofstream(folder / "plain_file") << "not a folder";
    const fs::path impossible = folder / "plain_file" / "save";
    const ProgramRun run = runProgram("--headless --seconds 1 --data-dir " + impossible.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(impossible.string()), std::string::npos) << run.output;
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenFailsWithOne) {
    // The data folder is good and only the picture's parent folder is missing, so the failure can
    // be put down to the screenshot.
    const ProgramRun run = runProgram("--screenshot " + (folder / "missing" / "shot.png").string() +
                                      " --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("screenshot"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, ARunThatEndsBeforeItsScreenshotFailsWithOne) {
    const fs::path shot = folder / "never.png";
    // The run ends after 1 second and the picture is due after 3, so its moment never comes.
    const ProgramRun run =
        runProgram("--screenshot " + shot.string() + " --after 3 --seconds 1 --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("before the screenshot"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(shot));
}

} // namespace

// A FIFO or a device under the name of a file the game reads would hold the start for good (a
// FIFO's open waits for a writer) or never end (a device); each is named in a line and passed by.
TEST_F(ProgramTest, SpecialFilesInTheDataFolderAreNamedAndPassedBy) {
    struct Case {
        const char* name;
        const char* kind;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"fifos", "a FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"devices", "a character device",
         [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = folder / c.name;
        fs::create_directories(data);
        for (const char* name : {"UserDefault.xml", "window.ini", "reward_video_rest.txt"}) {
            c.make(data / name);
        }
        // In a window where one can be had, so that the window's file is read too; the time limit
        // stands in for a player who gives up on a start that never comes.
        // An X server of the test's own, on a display it picks itself (-displayfd), so that it never
        // meets the virtual displays other tests start at the same time.
        const bool windowed = std::system("command -v Xvfb >/dev/null 2>&1") == 0;
        const fs::path log = folder / (std::string(c.name) + ".log");
        const fs::path script = folder / (std::string(c.name) + ".sh");
        const std::string run = "timeout -k 5 60 env SDL_AUDIODRIVER=dummy " +
                                std::string(PLUMEWING_PROGRAM) + " --seconds 1 --fast --data-dir " +
                                data.string();
        if (windowed) {
            const fs::path display = folder / (std::string(c.name) + ".display");
            std::ofstream(script) << "Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"
                                  << display.string() << " 2>/dev/null &\nserver=$!\n"
                                  << "for i in $(seq 100); do [ -s " << display.string()
                                  << " ] && break; sleep 0.1; done\n"
                                  << "DISPLAY=:$(cat " << display.string() << ") " << run << "\nstatus=$?\n"
                                  << "kill $server; wait $server\nexit $status\n";
        } else {
            std::ofstream(script) << "SDL_VIDEODRIVER=dummy " << run << " --headless\n";
        }
        const int status = std::system(
            ("env -u SDL_VIDEODRIVER sh " + script.string() + " >" + log.string() + " 2>&1").c_str());
        const std::string output = readFile(log);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        std::vector<std::string> read = {"UserDefault.xml", "reward_video_rest.txt"};
        if (windowed) {
            read.push_back("window.ini");
        }
        for (const std::string& name : read) {
            EXPECT_NE(output.find((data / name).string() + "' is not a regular file (" + c.kind + ")"),
                      std::string::npos)
                << name << "\n"
                << output;
        }
        EXPECT_TRUE(fs::is_regular_file(data / "UserDefault.xml")) << "no save was written in its place";
        EXPECT_NE(readFile(data / "UserDefault.xml").find("isSaveFileXml_marshlights"), std::string::npos);
    }
}

// One copy of the game per data folder: a second one says so and ends with 3, while the first plays
// on and saves as usual; once the first has ended the folder is free again.
TEST_F(ProgramTest, ASecondCopyOnTheSameFolderSaysTheGameIsRunningAndEndsWithThree) {
    const pid_t first = startUntilItWrites(folder, {"--seconds", "36000"});
    ASSERT_GT(first, 0);
    const ProgramRun second = runProgram("--headless --fast --seconds 1 --data-dir " + folder.string());
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("the game is already running on the data folder " + folder.string()),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("(process " + std::to_string(first) + ")"), std::string::npos)
        << second.output;
    const fs::path other = folder / "other";
    EXPECT_EQ(runProgram("--headless --fast --seconds 1 --data-dir " + other.string()).exitCode, 0)
        << "another folder is another copy's";

    ::kill(first, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const ProgramRun after = runProgram("--headless --fast --seconds 1 --data-dir " + folder.string());
    EXPECT_EQ(after.exitCode, 0) << after.output;
    for (const char* repair : {"not a readable save", "using the previous save", "starting empty"}) {
        EXPECT_EQ(after.output.find(repair), std::string::npos) << after.output;
    }
}

// A home partition with a few kilobytes left: the start says at once that the save does not fit,
// play goes on, and the save from before stays as it was. Needs a tmpfs of its own, mounted in a
// mount namespace of the test's (root, or a machine that allows it); skipped elsewhere.
TEST_F(ProgramTest, ANearlyFullDiskIsToldAtTheStartAndTheOldSaveStaysWhole) {
    const fs::path data = folder / "small";
    fs::create_directories(data);
    const std::string program =
        std::string("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + PLUMEWING_PROGRAM;
    const fs::path before = folder / "before.xml";
    const fs::path script = folder / "small.sh";
    std::ofstream(script) << "D=" << data.string() << "\n"
                          << "mount -t tmpfs -o size=64k tmpfs \"$D\" || exit 77\n"
                          << program
                          << " --headless --fast --seconds 1 --data-dir \"$D\" >/dev/null 2>&1 || exit 78\n"
                          << "cp \"$D/UserDefault.xml\" " << before.string() << "\n"
                          << "cat /dev/zero >\"$D/filler\" 2>/dev/null\n"
                          << "truncate -s -4096 \"$D/filler\"\n"
                          << program
                          << " --headless --fast --autoplay --mute --seconds 30 --data-dir \"$D\"\n"
                          << "echo \"exit $?\"\n"
                          << "cmp \"$D/UserDefault.xml\" " << before.string() << " && echo 'save intact'\n";
    const fs::path log = folder / "small.log";
    const int status =
        std::system(("unshare -m sh " + script.string() + " >" + log.string() + " 2>&1").c_str());
    const std::string output = readFile(log);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77 || output.find("unshare:") != std::string::npos) {
        GTEST_SKIP() << "this machine does not let the test mount a tmpfs: " << output;
    }
    ASSERT_NE(WEXITSTATUS(status), 78) << "the first run could not save: " << output;
    EXPECT_NE(output.find("exit 0"), std::string::npos) << output;
    EXPECT_NE(output.find("does not take a save"), std::string::npos) << output;
    EXPECT_NE(output.find("save intact"), std::string::npos) << output;
}
