// The desktop program run as a player or a script runs it: exit codes, messages, the save, and the
// screenshot, with no display (the dummy video driver).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string output; // standard output and error together
};

ProgramRun runProgram(const std::string& arguments) {
    const fs::path log =
        fs::temp_directory_path() / ("plumewing_program_" + std::to_string(::getpid()) + ".log");
    const std::string command = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                std::string(PLUMEWING_PROGRAM) + " " + arguments + " >" + log.string() +
                                " 2>&1";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    {
        std::ifstream in(log);
        run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove(log);
    return run;
}

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto be32 = [&header](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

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

TEST_F(ProgramTest, WithoutADisplayAWindowedStartSaysSoInOneLineAndExitsWithTwo) {
    const ProgramRun run = runProgram("--data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("no display available"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "UserDefault.xml"));
}

TEST_F(ProgramTest, AHeadlessRunSavesOnTheWayOut) {
    const ProgramRun run = runProgram("--headless --fast --seconds 5 --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(folder / "UserDefault.xml"));
}

TEST_F(ProgramTest, AScreenshotWithNoDisplayIsTheFullDesignSize) {
    const fs::path shot = folder / "first.png";
    const ProgramRun run =
        runProgram("--screenshot " + shot.string() + " --after 2 --data-dir " + folder.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_EQ(pngSize(shot), std::make_pair(1136, 640));

    const fs::path small = folder / "small.png";
    EXPECT_EQ(
        runProgram("--screenshot " + small.string() + " --windowed 568x320 --data-dir " + folder.string())
            .exitCode,
        0);
    EXPECT_EQ(pngSize(small), std::make_pair(568, 320));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ProgramTest, SigintAndSigtermSaveAndEndWithZero) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        const fs::path saveFolder = folder / std::to_string(signal);
        const fs::path save = saveFolder / "UserDefault.xml";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string dataDir = saveFolder.string();
            ::execl(PLUMEWING_PROGRAM, PLUMEWING_PROGRAM, "--headless", "--fast", "--data-dir",
                    dataDir.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        // The game writes its first save while it starts, after the program's handlers are in place;
        // only then is the signal sure to be the program's to handle.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(save) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const std::string atStart = readFile(save);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_FALSE(atStart.empty()) << "the program never saved while starting";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, without saving";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(readFile(save), atStart) << "the way out did not save";
    }
}

TEST_F(ProgramTest, ASaveFolderThatCannotBeMadeIsNamedAndTheExitCodeIsOne) {
    std::ofstream(folder / "plain_file") << "not a folder";
    const fs::path impossible = folder / "plain_file" / "save";
    const ProgramRun run = runProgram("--headless --seconds 1 --data-dir " + impossible.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(impossible.string()), std::string::npos) << run.output;
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenFailsWithOne) {
    const ProgramRun run = runProgram("--screenshot " + (folder / "missing" / "shot.png").string() +
                                      " --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("screenshot"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, ARunThatEndsBeforeItsScreenshotFailsWithOne) {
    const fs::path shot = folder / "never.png";
    const ProgramRun run =
        runProgram("--screenshot " + shot.string() + " --after 3 --seconds 1 --data-dir " + folder.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("before the screenshot"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(shot));
}

} // namespace
