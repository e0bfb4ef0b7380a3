#pragma once

#include <filesystem>
#include <map>

#include "platform/engine/host/file_descriptor.h"
#include "platform/notifications.h"

// The schedule in a data folder. The game and the deliverer take turns: it is locked for as long as this lives.
class ReminderBook {
public:
    struct Entry {
        Notifications::Notification notification;
        std::string channelId;
        bool delivered = false;
        std::int64_t desktopId = 0;
    };

    // An unreadable schedule counts as empty, since each launch writes it afresh; `problem` then says why.
    explicit ReminderBook(const std::filesystem::path& dataDir);
    void Save() const;

    std::map<std::string, Notifications::Channel> channels;
    std::map<int, Entry> entries;
    int lastId = 0;
    std::string problem;

private:
    std::filesystem::path file_;
    FileDescriptor lock_;
};

// Posts each reminder that is due, once. Throws when the schedule is unreadable or the desktop refuses.
void DeliverReminders(const std::filesystem::path& dataDir, std::int64_t unixMilliseconds);
