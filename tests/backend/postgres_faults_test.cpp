#include <gmock/gmock.h>

#include <future>
#include <random>

#include "backend/store/postgres_connection.h"
#include "backend/store/postgres_store.h"
#include "platform/text_format.h"
#include "support/frame_writer.h"
#include "support/server_process.h"
#include "support/test_cluster.h"

namespace backend {

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr int kLongestWriteMs = 400;  // between the games' return and the next restart

// The long run sets the number: see docs/server.md.
int Restarts() {
    const char* count = std::getenv("VERDANQUILL_DATABASE_RESTARTS");
    return count ? std::stoi(count) : 2;
}

class PostgresFaults : public testing::Test {
protected:
    void SetUp() override {
        TestCluster::Require();
        if (IsSkipped() || HasFatalFailure()) return;
        cluster.emplace();
    }

    std::vector<std::string> OnTheDatabase() const { return {"--database", cluster->Address()}; }

    std::optional<TestCluster> cluster;
};

TEST_F(PostgresFaults, ARestartUnderWritesLosesNoneAndTheServersAndGamesGoOnByThemselves) {
    ServerProcess near(OnTheDatabase()), far(OnTheDatabase());
    Client ann({.name = "Ann", .server = near.Address()}), bob({.name = "Bob", .server = far.Address()});
    const std::string annId = ann.SignIn().userId, bobId = bob.SignIn().userId;
    FrameWriter annFrames(ann), bobFrames(bob);
    const std::vector<FrameWriter*> writers{&annFrames, &bobFrames};
    std::mt19937 random(5);
    std::uniform_int_distribution<int> pause(0, kLongestWriteMs);
    for (int restart = 0; restart < Restarts(); ++restart) {
        ASSERT_TRUE(WriteUntilAcknowledged(writers)) << "a game does not come back after restart " << restart;
        WriteFor(writers, std::chrono::milliseconds(pause(random)));
        // The games keep writing while it goes down and comes up.
        auto restarted = std::async(std::launch::async, [&] { cluster->Restart(); });
        EXPECT_TRUE(WriteTogetherUntil(writers, [&] { return restarted.wait_for(0s) == std::future_status::ready; }));
        restarted.get();
    }
    ASSERT_TRUE(Finish(writers)) << "a game does not come back";
    const auto store = OpenPostgresStore(cluster->Address());
    annFrames.Check(store->Load("users", annId));
    bobFrames.Check(store->Load("users", bobId));
    for (const FrameWriter* writer : writers) EXPECT_GT(writer->Frames(), Restarts()) << "too few frames to tell";
    for (ServerProcess* server : {&near, &far}) {
        EXPECT_THAT(server->Output(), HasSubstr("the database failed"));
        EXPECT_EQ(server->Stop(), 0) << server->Output();
    }
}

// A text that PostgreSQL cannot compress, so that it takes new pages of the documents' large values.
std::string Unpacked(std::size_t size) {
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";
    std::mt19937 random(3);
    std::string text;
    for (std::size_t at = 0; at < size; ++at) text += kDigits[random() % kDigits.size()];
    return text;
}

// Sets the size past which no file can grow for the processes that serve the server's connections; PostgreSQL ignores
// SIGXFSZ, so such a write fails as on a full disk. The database runs prlimit itself, as the owner of those processes,
// which needs no privilege of the test's.
void LimitFileSize(PostgresConnection& admin, const std::string& size) {
    std::vector<std::int64_t> backends;
    admin.Run("SELECT pid FROM pg_stat_activity WHERE application_name = 'verdanquill' AND pid <> pg_backend_pid()", {},
              [&](const SqlDatabase::Row& row) { backends.push_back(row.Integer(0)); });
    ASSERT_FALSE(backends.empty()) << "the server has no connection to the database";
    for (const std::int64_t backend : backends) {
        admin.RunScript(Text("COPY (SELECT) TO PROGRAM 'prlimit --pid ", backend, " --fsize=", size, ":'"));
    }
}

TEST_F(PostgresFaults, AFullDiskDelaysWritesAndLosesNone) {
    ServerProcess server(OnTheDatabase());
    Client game({.server = server.Address()});
    const std::string userId = game.SignIn().userId;
    game.Put("old", "1");

    // The limit lies past the end of every file of the write-ahead log, which must never fail, and before the end of
    // the documents' large values, which the filler pushes past it. A player's large value has to grow that file.
    PostgresConnection admin(cluster->Address());
    std::int64_t limit = 0, filled = 0;
    admin.Run("SELECT pg_size_bytes(current_setting('wal_segment_size'))", {},
              [&](const SqlDatabase::Row& row) { limit = row.Integer(0); });
    constexpr std::int64_t kFillerRow = 600 * 88;  // bytes of base64, which PostgreSQL cannot compress
    admin.Run(
        "INSERT INTO documents SELECT 'filler', g::text, "
        "(SELECT string_agg(encode(sha512((g * 1000 + h)::text::bytea), 'base64'), '') "
        "FROM generate_series(1, 600) h) FROM generate_series(1, ?) g",
        {limit / kFillerRow * 5 / 4});
    admin.Run("SELECT pg_relation_size(reltoastrelid) FROM pg_class WHERE relname = 'documents'", {},
              [&](const SqlDatabase::Row& row) { filled = row.Integer(0); });
    ASSERT_GT(filled, limit);

    LimitFileSize(admin, Text(limit));
    if (HasFatalFailure()) return;
    const std::string large = Unpacked(40'000);
    const auto write = Database::Write(game.Own("new"), DataNode(large));
    EXPECT_TRUE(Meets(game, BackendLink::Trouble::storage));
    EXPECT_THAT(server.Output(), HasSubstr("could not extend file"));
    game.Run(1);
    EXPECT_FALSE(write.Done()) << "a write is acknowledged while the disk is full";

    LimitFileSize(admin, "unlimited");
    EXPECT_FALSE(game.Await(write).Failed());
    EXPECT_EQ(game.Db("").Children(), (DataNode::Entries{{"new", DataNode(large)}, {"old", Number(1)}}));
    EXPECT_EQ(OpenPostgresStore(cluster->Address())->Load("users", userId)["new"], DataNode(large));
    EXPECT_EQ(server.Stop(), 0) << server.Output();
}

}  // namespace

}  // namespace backend
