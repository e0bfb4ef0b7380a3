/*
 * Checks that preferences survive restarts, damaged files, failed writes, sudden death and a
 * second copy of the program. Every PreferencesTest has one temporary folder, and each Launch
 * starts an engine on it, so a second Launch after the first Stage has ended stands for the next
 * run. Frames and the end of a Stage both bring changes to disk, and the tests read the files
 * directly to see what got there.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/engine/host/data_folder.h"
#include "platform/text_format.h"
#include "support/environment_variable.h"
#include "support/stage.h"

namespace {

using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    Stage Launch() {
        return Stage([] {}, {.dataDir = folder.Path()});
    }
    // A file that is missing reads as an empty string, the same as an empty one.
    std::string Content(const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(folder.Path() / file).rdbuf();
        return text.str();
    }

    TemporaryFolder folder;
};

TEST_F(PreferencesTest, ValuesAndDeletionsOutliveTheRun) {
    {
        Stage stage = Launch();
        Preferences::SetInt("lowest", INT32_MIN);
        Preferences::SetInt("gone", 1);
        stage.Frames();
        // The key has to be on disk first, so that the deletion is seen to remove it from the
        // file.
        EXPECT_THAT(Content("preferences.json"), HasSubstr("gone"));
        Preferences::DeleteKey("gone");
        Preferences::SetString("name", "숲 \"Лес\"\n");
        Preferences::SetString("not UTF-8", "\xff");
    }
    {
        Stage stage = Launch();
        EXPECT_EQ(Preferences::GetInt("lowest"), INT32_MIN);
        EXPECT_EQ(Preferences::GetString("name"), "숲 \"Лес\"\n");
        // Reading a value as the wrong type gives the default: 7 here, and an empty string below.
        EXPECT_EQ(Preferences::GetInt("name", 7), 7);
        EXPECT_EQ(Preferences::GetString("lowest"), "");
        EXPECT_FALSE(Preferences::HasKey("gone"));
        Preferences::DeleteAll();
    }
    Stage stage = Launch();
    EXPECT_FALSE(Preferences::Find("name"));
}

TEST_F(PreferencesTest, EachUnreadableFileIsKeptUnderItsOwnName) {
    // Cut short, empty, not an object, a fraction, and one more than the largest 32-bit int. Where
    // "a" itself is sound it must still not load, as a file is taken whole or not at all.
    const std::vector<std::string> damaged{R"({"a": 1, "b)", "", "[1]", R"({"a": 1, "b": 2.5})",
                                           R"({"a": 1, "b": 2147483648})"};
    for (const std::string& content : damaged) {
        std::ofstream(folder.Path() / "preferences.json") << content;
        Stage stage = Launch();
        EXPECT_FALSE(Preferences::HasKey("a")) << content;
        // Saved when the Stage ends, so a good file is written after the damaged one has been set
        // aside.
        Preferences::SetInt("a", 2);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(Content(Text("preferences.json.unreadable-", i + 1)), damaged[i]);
    }
}

TEST_F(PreferencesTest, FailedWriteIsLoggedAndTriedAgain) {
    Stage stage = Launch();
    Preferences::SetString("word", "old");
    stage.Frames();
    // A write to /dev/full fails for lack of space. The new content goes to this side file first,
    // so the old preferences stay whole.
    create_symlink("/dev/full", folder.Path() / "preferences.json.new");
    Preferences::SetString("word", "new");
    stage.Run(1);
    EXPECT_THAT(Content("verdanquill.log"), HasSubstr("No space left"));
    EXPECT_THAT(Content("preferences.json"), HasSubstr("old"));

    remove(folder.Path() / "preferences.json.new");
    // No value is set again, so the new word can reach the disk only by a retry.
    stage.Run(5);
    EXPECT_THAT(Content("preferences.json"), HasSubstr("new"));
}

TEST_F(PreferencesTest, KillAtAnyMomentLeavesAWholeFrame) {
    // The page follows from the number, 27 giving all "b", so a file that mixed two frames would
    // show.
    const auto pageOf = [](int number) { return std::string(200'000, static_cast<char>('a' + number % 26)); };
    std::minstd_rand random;
    int reached = 0;
    for (int round = 0; round < 25; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Engine engine({.dataDir = folder.Path(), .scenes = {{0, "Empty", [] {}}}});
            for (int number = reached + 1;; ++number) {
                Preferences::SetInt("number", number);
                Preferences::SetString("page", pageOf(number));
                engine.Step(0);
                // Closing the pipe tells the parent that one frame is saved. Later rounds close
                // -1, which does nothing.
                close(std::exchange(saved[1], -1));
            }
        }
        // The parent must close its own write end, or the read below would never see the end of
        // the pipe.
        close(saved[1]);
        char none;
        EXPECT_EQ(read(saved[0], &none, 1), 0);
        close(saved[0]);
        usleep(random() % 10'000);
        kill(writer, SIGKILL);
        // Waits until the writer is gone, since a launch is refused while another process uses the
        // folder.
        waitpid(writer, nullptr, 0);

        Stage stage = Launch();
        ASSERT_GT(Preferences::GetInt("number"), reached);
        reached = Preferences::GetInt("number");
        ASSERT_TRUE(Preferences::GetString("page") == pageOf(reached));
    }
}

TEST_F(PreferencesTest, SecondCopyIsRefusedAndTouchesNothing) {
    Stage first = Launch();
    // Written after the first launch has read its preferences. A second copy that got as far as
    // reading would set this file aside.
    std::ofstream(folder.Path() / "preferences.json") << "damaged";
    const std::string log = Content("verdanquill.log");

    EXPECT_THAT(ErrorOf([&] { Launch(); }), HasSubstr("already using the data folder " + folder.Path().string()));
    EXPECT_EQ(Content("preferences.json"), "damaged");
    EXPECT_EQ(Content("verdanquill.log"), log);
    EXPECT_EQ(&Engine::Current(), &first.engine);
}

TEST(DataFolder, FollowsXdgAndIgnoresARelativeOne) {
    const EnvironmentVariable home("HOME", "/home/fern");
    const EnvironmentVariable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DefaultDataFolder(), "/data/verdanquill");
    // Set while the absolute value is still in force, so the result shows that a relative path
    // falls back to HOME.
    const EnvironmentVariable relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(DefaultDataFolder(), "/home/fern/.local/share/verdanquill");
}

}  // namespace
