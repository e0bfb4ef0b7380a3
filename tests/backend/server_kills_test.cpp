#include <gmock/gmock.h>

#include <random>

#include "backend/store/sqlite_store.h"
#include "platform/database.h"
#include "platform/text_format.h"
#include "support/client.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSlots = 64;             // frames write to these in turn, so that the node stays small
constexpr std::size_t kInFlight = 16;  // frames written and not yet acknowledged, at most
constexpr int kLongestLifeMs = 400;    // of the server after the game is back, before the next kill

// The long run sets the number: see docs/server.md.
int Kills() {
    const char* count = std::getenv("VERDANQUILL_KILLS");
    return count ? std::stoi(count) : 4;
}

// A game that writes frame after frame, each holding the same number under two keys of one slot.
class Writer {
public:
    explicit Writer(Client& game) : game_(game) {}

    // Until the backend has acknowledged one more frame, so that the link is back.
    bool WriteUntilAcknowledged() {
        const std::int64_t before = Acknowledged();
        return game_.RunUntil([&] { return Step(), Acknowledged() > before; }, 30);
    }
    void WriteFor(std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            Step();
            game_.Frames();
        }
    }
    // Until every frame is acknowledged; false when that takes too long.
    bool Finish() {
        return game_.RunUntil([this] { return Settle(), pending_.empty(); }, 30);
    }

    // Every acknowledged frame is there, and every frame is there whole.
    void Check(const DataNode& node) const {
        for (int slot = 0; slot < kSlots; ++slot) {
            const DataNode& stored = node["f"][Text(slot)];
            EXPECT_EQ(stored["a"], stored["b"]) << "the frame in slot " << slot << " is half applied";
            EXPECT_GE(stored["a"].AsLong().value_or(0), acknowledged_[slot]) << "an acknowledged frame is lost";
        }
    }
    std::int64_t Frames() const { return next_ - 1; }

private:
    void Step() {
        Settle();
        if (pending_.size() < kInFlight) Write();
    }
    std::int64_t Acknowledged() const { return std::ranges::max(acknowledged_); }
    void Write() {
        const std::int64_t frame = next_++;
        const std::string slot = Text(frame % kSlots);
        DataPath path = game_.Own("f");
        path.push_back(slot);
        const auto put = [&](const char* key) {
            DataPath field = path;
            field.push_back(key);
            return Database::Write(field, DataNode(frame));
        };
        pending_.emplace_back(frame, put("a"));
        put("b");
    }
    void Settle() {
        std::erase_if(pending_, [this](const auto& entry) {
            const auto& [frame, task] = entry;
            if (!task.Done()) return false;
            EXPECT_FALSE(task.Failed()) << task.Error();
            auto& best = acknowledged_[frame % kSlots];
            best = std::max(best, frame);
            return true;
        });
    }

    Client& game_;
    std::int64_t next_ = 1;
    std::vector<std::pair<std::int64_t, Task<>>> pending_;
    std::array<std::int64_t, kSlots> acknowledged_{};
};

TEST(ServerKills, EveryAcknowledgedFrameIsThereWholeAndTheGameComesBackByItself) {
    ServerProcess server;
    Client game({.server = server.Address()});
    const std::string userId = game.SignIn().userId;
    Writer writer(game);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> life(0, kLongestLifeMs);
    for (int kill = 0; kill < Kills(); ++kill) {
        ASSERT_TRUE(writer.WriteUntilAcknowledged()) << "the game does not come back";
        writer.WriteFor(std::chrono::milliseconds(life(random)));
        server.Stop(SIGKILL);
        writer.Check(OpenSqliteStore(server.DataDir())->Load("users", userId));
        server.Start();
    }
    ASSERT_TRUE(writer.Finish()) << "the game does not come back";
    writer.Check(OpenSqliteStore(server.DataDir())->Load("users", userId));
    EXPECT_GT(writer.Frames(), Kills()) << "too few frames to tell";
    EXPECT_EQ(server.Stop(), 0) << server.Output();
}

}  // namespace
