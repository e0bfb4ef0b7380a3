/*
 * Carries out the game's reminder calls on the ReminderBook in the data folder. Each call opens
 * the book, reads or changes it, saves it if it was a change, and lets it go, so nothing is
 * remembered here between calls. Scheduling just writes an entry down; DeliverReminders posts it
 * later.
 */
#include "platform/notifications.h"

#include "platform/engine/engine.h"
#include "platform/engine/notifications/desktop_notices.h"
#include "platform/engine/notifications/reminder_book.h"
#include "platform/log.h"

namespace {

enum class Access { read, write };

// The game goes on without its reminders when the disk will not have them.
void WithBook(Access access, const std::function<void(ReminderBook&)>& use) {
    try {
        // The book holds its lock until the end of this block, so reading, changing and saving are
        // one turn.
        ReminderBook book(Engine::Current().Options().dataDir);
        if (!book.problem.empty()) Log::Warning(book.problem);
        use(book);
        if (access == Access::write) book.Save();
    } catch (const std::system_error& error) {
        Log::Error("The reminders cannot be kept: ", error.what());
    }
}

// Entries that were posted under a known desktop id also disappear from the desktop; the rest are
// just erased.
void CancelWhere(const std::function<bool(int id, bool delivered)>& chosen) {
    WithBook(Access::write, [&](ReminderBook& book) {
        std::erase_if(book.entries, [&](const auto& numbered) {
            const auto& [id, entry] = numbered;
            if (!chosen(id, entry.delivered)) return false;
            if (entry.desktopId > 0) WithdrawFromDesktop(entry.desktopId);
            return true;
        });
    });
}

}  // namespace

void Notifications::RegisterChannel(const Channel& channel) {
    WithBook(Access::write, [&](ReminderBook& book) { book.channels[channel.id] = channel; });
}

int Notifications::Schedule(const Notification& notification, const std::string& channelId) {
    int id = 0;
    // The counter is saved with the book, so cancelling frees no id: after 1, 2 and 3, cancelling
    // 3 still makes the next one 4.
    WithBook(Access::write, [&](ReminderBook& book) { book.entries[id = ++book.lastId] = {notification, channelId}; });
    return id;
}

void Notifications::Replace(int id, const Notification& notification, const std::string& channelId) {
    // The fresh entry is undelivered, so a reminder that was already posted becomes scheduled
    // again.
    WithBook(Access::write, [&](ReminderBook& book) { book.entries[id] = {notification, channelId}; });
}

Notifications::Status Notifications::StatusOf(int id) {
    Status status = Status::unknown;
    WithBook(Access::read, [&](ReminderBook& book) {
        // Looked up first, because the index operator would add an entry for an unknown id.
        if (book.entries.contains(id)) status = book.entries[id].delivered ? Status::delivered : Status::scheduled;
    });
    return status;
}

void Notifications::Cancel(int id) {
    CancelWhere([id](int other, bool) { return other == id; });
}

void Notifications::CancelAllDisplayed() {
    CancelWhere([](int, bool delivered) { return delivered; });
}

void Notifications::CancelAllScheduled() {
    CancelWhere([](int, bool delivered) { return !delivered; });
}
