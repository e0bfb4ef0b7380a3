/*
 * Posts and closes desktop notifications by running notify-send and dbus-send as child processes.
 * OutputOf starts the program, collects its standard output through a pipe and waits for it to
 * end. Posting reads the notification's id from that output; withdrawing hands the id back and
 * ignores the result.
 */
#include "platform/engine/notifications/desktop_notices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/engine.h"
#include "platform/text_format.h"

namespace {

// What the program wrote, or nothing when it failed. No shell is involved.
std::optional<std::string> OutputOf(std::vector<std::string> words) {
    // These pointers lead into `words`, which must stay unchanged until the spawn; the null ends
    // the list.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the pipe's own ends out of the child; the copy made by dup2 stays open
    // there.
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, the read below would never see the end of the output.
    close(ends[1]);

    std::string output;
    char buffer[256];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    close(ends[0]);
    int status = 0;
    // The output is drained before this wait, so the child cannot hang on a full pipe. A nonzero
    // status covers both a failing exit and death by a signal.
    if (!started || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
    return output;
}

}  // namespace

std::int64_t PostToDesktop(const Notifications::Notification& notification, const Notifications::Channel& channel) {
    const std::string icon = notification.icon.empty() ? "" : (InstalledAssets() / "art/app_icon.svg").string();
    const auto output = OutputOf({"notify-send", "--print-id", "--app-name=Verdanquill", "--icon=" + icon,
                                  channel.importance < 3 ? "--urgency=low" : "--urgency=normal", "--",
                                  notification.title, notification.text});
    if (!output) throw std::runtime_error("notify-send could not post the reminder (is a desktop running?)");
    // "42\n" gives 42. Output that is no number gives 0, which cancelling takes as nothing to
    // withdraw.
    return ParseInteger(output->substr(0, output->find('\n'))).value_or(0);
}

void WithdrawFromDesktop(std::int64_t desktopId) {
    OutputOf({"dbus-send", "--session", "--type=method_call", "--dest=org.freedesktop.Notifications",
              "/org/freedesktop/Notifications", "org.freedesktop.Notifications.CloseNotification",
              Text("uint32:", desktopId)});
}
