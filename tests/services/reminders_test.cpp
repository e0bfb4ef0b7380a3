/*
 * Launches games on a temporary data folder, has their reminders delivered as if hours had passed,
 * and reads what was posted from a log written by two small shell scripts that take the place of
 * the desktop's programs. Calls empties that log, so an expectation sees just what came after the
 * previous one.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/device.h"
#include "platform/engine/notifications/reminder_book.h"
#include "platform/text_format.h"
#include "support/environment_variable.h"
#include "support/game.h"
#include "support/program.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr double kHour = 3600;

// A desktop whose programs only write down how they were called.
class Reminders : public testing::Test {
protected:
    Reminders() {
        // The printed 41 serves as the notification's id, which the game has to name when it
        // closes that notification.
        StandIn("notify-send", "echo 41");
        StandIn("dbus-send", "");
    }

    void StandIn(const std::string& program, const std::string& ending) const {
        // Streaming a path puts it in quotes, so the shell takes it as one word. The ending comes
        // last, so its exit status is the script's.
        std::ofstream(desktop.Path() / program) << "#!/bin/sh\necho \"$*\" >>" << desktop.Path() / "calls" << '\n'
                                                << ending;
        permissions(desktop.Path() / program, std::filesystem::perms::owner_all);
    }

    // Those since it was last asked.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        std::ifstream file(desktop.Path() / "calls");
        for (std::string call; std::getline(file, call);) calls.push_back(call);
        remove(desktop.Path() / "calls");
        return calls;
    }

    std::vector<std::string> PostedIn(double hours) const {
        DeliverReminders(device.Path(), Device::UnixMilliseconds() + std::llround(hours * kHour * 1000));
        return Calls();
    }

    Outcome RunDeliverer() const {
        return RunProgram("env -u DISPLAY -u SDL_VIDEODRIVER ./verdanquill --deliver-reminders --data-dir " +
                          device.Path().string());
    }

    TemporaryFolder desktop, device;
    // Uses desktop, so it must be declared after it. That folder comes first in PATH, so the
    // scripts are found before the real programs.
    EnvironmentVariable path{"PATH", Text(desktop.Path().string(), ':', std::getenv("PATH"))};
};

TEST_F(Reminders, EachLaunchSchedulesTwoAfreshAndEachIsPostedOnce) {
    std::ignore = Game({.dataDir = device.Path()});
    const Game game({.dataDir = device.Path(), .clockAhead = 10 * kHour});
    // Had the first launch's reminders stayed, one would be due 26 hours after the second launch.
    EXPECT_THAT(PostedIn(35.9), ElementsAre());
    EXPECT_THAT(PostedIn(36.1),
                ElementsAre(EndsWith("Unleash your wrath! Gather your troops and be ready for the war")));
    EXPECT_THAT(PostedIn(71.9), ElementsAre());
    EXPECT_THAT(PostedIn(500), ElementsAre(HasSubstr("Mother tree needs you")));
}

TEST_F(Reminders, APausePutsTheCallToArmsOffAndTakesAShownOneAway) {
    Game game({.dataDir = device.Path()});
    game.Run(60);
    Device::OnPauseOrResume().Raise();
    // Without the pause the call would be due 36 hours after the launch, about 35.983 hours from
    // here, and would show up in this list.
    EXPECT_THAT(PostedIn(35.99), ElementsAre());
    EXPECT_THAT(PostedIn(36.01), ElementsAre(EndsWith("for the war!")));
    Device::OnPauseOrResume().Raise();
    Device::OnPauseOrResume().Raise();
    EXPECT_THAT(Calls(), ElementsAre(EndsWith("CloseNotification uint32:41")));
    // 71 hours lies past another 36 but before the second reminder, so the empty list means that a
    // call once shown is not scheduled again.
    EXPECT_THAT(PostedIn(71), ElementsAre());
}

TEST_F(Reminders, TheCommandPostsWhatIsDueWhileTheGameRunsAndKeepsWhatTheDesktopRefuses) {
    const Game game({.dataDir = device.Path()});
    Notifications::CancelAllScheduled();
    const std::int64_t now = Device::SystemMilliseconds();
    // The leading dash and the $(false) have to arrive as plain text, neither read as an option
    // nor run by a shell.
    Notifications::Schedule({"-due", "$(false)", "", now - 1000}, "channel_default");
    Notifications::Schedule({"later", "", "", now + 3600'000}, "channel_default");

    StandIn("notify-send", "exit 1");
    const Outcome refused = RunDeliverer();
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output, HasSubstr("notify-send"));
    // Drops the refused call, so that the list below holds the retry alone.
    Calls();

    StandIn("notify-send", "echo 41");
    EXPECT_THAT(RunDeliverer(), testing::FieldsAre(0, ""));
    EXPECT_THAT(Calls(), ElementsAre(EndsWith("-- -due $(false)")));
}

TEST_F(Reminders, ADamagedScheduleIsReportedAndTheNextLaunchWritesItAfresh) {
    std::ofstream(device.Path() / "reminders.json") << "{\"entries\": [";
    EXPECT_THAT(RunDeliverer(), testing::FieldsAre(1, HasSubstr("reminders.json is unreadable")));
    const Game game({.dataDir = device.Path()});
    EXPECT_EQ(PostedIn(500).size(), 2);
}

}  // namespace
