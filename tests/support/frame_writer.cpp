/*
 * Checks that the database neither loses nor tears writes. Each writer puts a rising frame number
 * into two fields of a slot and remembers the highest one acknowledged there; Check then compares
 * that with what is stored. The free functions run several writers' games together until a
 * condition holds.
 */
#include "support/frame_writer.h"

#include <gtest/gtest.h>

#include "platform/text_format.h"

namespace {

constexpr std::size_t kInFlight = 16;  // frames written and not yet acknowledged, at most

std::vector<Driver*> GamesOf(const std::vector<FrameWriter*>& writers) {
    std::vector<Driver*> games;
    for (FrameWriter* writer : writers) games.push_back(&writer->Game());
    return games;
}

}  // namespace

// Settles first, as that makes room for a new write. With 16 frames pending it writes nothing.
void FrameWriter::Step() {
    Settle();
    if (pending_.size() < kInFlight) Write();
}

void FrameWriter::Write() {
    game_.engine.MakeCurrent();
    const std::int64_t frame = next_++;
    DataPath path = game_.Own("f");
    // The slots are reused in turn, so a later frame overwrites an earlier one.
    path.push_back(Text(frame % kSlots));
    const auto put = [&](const char* key) {
        DataPath field = path;
        field.push_back(key);
        return Database::Write(field, DataNode(frame));
    };
    // Only the task for "a" is followed; "b" is written right after it, and Check compares the
    // two.
    pending_.emplace_back(frame, put("a"));
    put("b");
}

void FrameWriter::Settle() {
    std::erase_if(pending_, [this](const auto& entry) {
        const auto& [frame, task] = entry;
        if (!task.Done()) return false;
        EXPECT_FALSE(task.Failed()) << task.Error();
        auto& best = acknowledged_[frame % kSlots];
        // Keeps the highest number even if an older frame of the slot settles later.
        best = std::max(best, frame);
        return true;
    });
}

void FrameWriter::Check(const DataNode& node) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const DataNode& stored = node["f"][Text(slot)];
        EXPECT_EQ(stored["a"], stored["b"]) << "the frame in slot " << slot << " is half applied";
        // The stored frame may be newer than the last acknowledged one, but not older. An empty
        // slot counts as 0.
        EXPECT_GE(stored["a"].AsLong().value_or(0), acknowledged_[slot]) << "an acknowledged frame is lost";
    }
}

bool WriteTogetherUntil(const std::vector<FrameWriter*>& writers, const std::function<bool()>& done, double seconds) {
    return RunTogetherUntil(
        GamesOf(writers),
        [&] {
            for (FrameWriter* writer : writers) writer->Step();
            return done();
        },
        seconds);
}

bool WriteUntilAcknowledged(const std::vector<FrameWriter*>& writers) {
    std::vector<std::int64_t> before;
    for (const FrameWriter* writer : writers) before.push_back(writer->Acknowledged());
    return WriteTogetherUntil(writers, [&] {
        // Every writer has to pass its own earlier mark; progress of one does not stand for the
        // others.
        for (std::size_t index = 0; index < writers.size(); ++index) {
            if (writers[index]->Acknowledged() <= before[index]) return false;
        }
        return true;
    });
}

void WriteFor(const std::vector<FrameWriter*>& writers, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    std::ignore = WriteTogetherUntil(writers, [&] { return std::chrono::steady_clock::now() >= end; });
}

bool Finish(const std::vector<FrameWriter*>& writers) {
    return RunTogetherUntil(
        GamesOf(writers),
        [&] {
            // Settles without writing, so the pending frames can only become fewer.
            return std::ranges::all_of(writers,
                                       [](FrameWriter* writer) { return writer->Settle(), writer->Settled(); });
        },
        30);
}
