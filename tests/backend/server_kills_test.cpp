/*
 * Kills the server with SIGKILL again and again while a client writes frames, and checks after
 * each kill what the store holds. One round waits for an acknowledged frame, writes on for a
 * random time, kills, checks and restarts, so that these checks read the store while the server is
 * down. A last check follows once the writer has finished. The test runs once for SQLite and once
 * for PostgreSQL.
 */
#include <gmock/gmock.h>

#include <random>

#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_store.h"
#include "support/frame_writer.h"
#include "support/server_process.h"
#include "support/store_kind.h"
#include "support/test_database.h"

namespace backend {

namespace {

constexpr int kLongestLifeMs = 400;  // of the server after the game is back, before the next kill

// The long run sets the number: see docs/server.md.
int Kills() {
    // Unset means four kills; text that does not begin with a number makes std::stoi throw.
    const char* count = std::getenv("VERDANQUILL_KILLS");
    return count ? std::stoi(count) : 4;
}

class ServerKills : public testing::TestWithParam<Kind> {};

INSTANTIATE_TEST_SUITE_P(Stores, ServerKills, testing::Values(Kind::sqlite, Kind::postgres), KindName);

TEST_P(ServerKills, EveryAcknowledgedFrameIsThereWholeAndTheGameComesBackByItself) {
    std::optional<TestDatabase> database;
    if (GetParam() == Kind::postgres) {
        TestDatabase::Require();
        if (IsSkipped() || HasFatalFailure()) return;
        database.emplace();
    }
    ServerProcess server(database ? std::vector<std::string>{"--database", database->Address()}
                                  : std::vector<std::string>{});
    Client game({.server = server.Address()});
    const std::string userId = game.SignIn().userId;
    // Read behind the server's back, as a new server would find it.
    const auto check = [&](const FrameWriter& writer) {
        // A store opened anew for each check cannot answer from what an earlier check loaded.
        const auto store = database ? OpenPostgresStore(database->Address()) : OpenSqliteStore(server.DataDir());
        writer.Check(store->Load("users", userId));
    };
    FrameWriter writer(game);
    // The fixed seed repeats the same series of delays on each run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> life(0, kLongestLifeMs);
    for (int kill = 0; kill < Kills(); ++kill) {
        ASSERT_TRUE(WriteUntilAcknowledged({&writer})) << "the game does not come back";
        WriteFor({&writer}, std::chrono::milliseconds(life(random)));
        server.Stop(SIGKILL);
        check(writer);
        server.Start();
    }
    ASSERT_TRUE(Finish({&writer})) << "the game does not come back";
    check(writer);
    // With four kills, at least five frames are needed.
    EXPECT_GT(writer.Frames(), Kills()) << "too few frames to tell";
    EXPECT_EQ(server.Stop(), 0) << server.Output();
}

}  // namespace

}  // namespace backend
