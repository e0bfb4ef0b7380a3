/*
 * Keeps the reminders in a JSON file, guarded by a separate lock file, and posts the ones that are
 * due. The deliverer opens the same book as the game, so neither reads while the other is writing.
 */
#include "platform/engine/notifications/reminder_book.h"

#include <fcntl.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/notifications/desktop_notices.h"

namespace Notifications {
// Reading needs each field listed here: once a name is added, files written without it count as
// unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Channel, id, name, description, importance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, title, text, icon, fireTime)
}  // namespace Notifications
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ReminderBook::Entry, notification, channelId, delivered, desktopId)

ReminderBook::ReminderBook(const std::filesystem::path& dataDir)
    : file_(dataDir / "reminders.json"), lock_(dataDir / "reminders.lock", O_CREAT | O_RDWR) {
    // Locked before the first look at the file, which another holder may be replacing.
    lock_.Lock();
    if (!exists(file_)) return;
    try {
        const auto stored = nlohmann::json::parse(std::ifstream(file_));
        stored.at("channels").get_to(channels);
        stored.at("lastId").get_to(lastId);
        stored.at("entries").get_to(entries);
    } catch (const nlohmann::json::exception& error) {
        problem = file_.string() + " is unreadable: " + error.what();
    }
}

void ReminderBook::Save() const {
    ReplaceFile(file_, nlohmann::json{{"channels", channels}, {"lastId", lastId}, {"entries", entries}}.dump(1));
}

void DeliverReminders(const std::filesystem::path& dataDir, std::int64_t unixMilliseconds) {
    // The lock file could not be created in a missing folder.
    if (!exists(dataDir)) return;
    ReminderBook book(dataDir);
    if (!book.problem.empty()) throw std::runtime_error(book.problem);
    for (auto& [id, entry] : book.entries) {
        // A reminder for 1000 is due at 1000, not at 999.
        if (entry.delivered || entry.notification.fireTime > unixMilliseconds) continue;
        entry.desktopId = PostToDesktop(entry.notification, book.channels[entry.channelId]);
        entry.delivered = true;
        // Saved after each post, so a later one that throws does not make this one appear again.
        book.Save();
    }
}
