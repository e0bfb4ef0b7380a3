/*
 * Runs the online services of the platform, with sign-in, database, scores, remote values and
 * events, mostly against the built-in backend. Client stands for one device: the tests cut, delay
 * or restore its link, advance its time, and then compare what the calls reported with what the
 * backend stored. Clients that share a folder are the same device after a restart, while those
 * that share a backend are different players. The main rules tested are that writes wait out
 * trouble in their order and are applied once, that reads fail instead of waiting, and that
 * damaged files are reported and left as they are.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "backend/store/sqlite_file.h"
#include "backend/store/sqlite_store.h"
#include "launch/backend_choice.h"
#include "platform/analytics.h"
#include "platform/backend_link.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/online/connection.h"
#include "platform/remote_config.h"
#include "platform/text_format.h"
#include "support/client.h"
#include "support/stage.h"
#include "wire/data_json.h"
#include "wire/link.h"

namespace {

using BackendLink::CurrentTrouble;
using BackendLink::Trouble;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

TEST(Online, FirstSignInAsksForANameAndLaterOnesFindTheAccount) {
    const TemporaryFolder folder;
    // Quotes, path characters and letters beyond ASCII must survive, because the name also serves
    // as a database key.
    const std::string name = "a/b.#$[\"é\"] 숲";
    std::string userId, code;
    {
        Client game({.dataDir = folder.Path(), .name = "", .profile = R"({"soulQty": 7})"});
        GamePlatform::Activate({.requestServerCode = true});
        // Both calls share one attempt, so a single name settles them. The attempt waits for the
        // player and does not run out during the 30 seconds.
        const auto proof = GamePlatform::Authenticate(), shared = GamePlatform::Authenticate();
        game.Run(30);
        ASSERT_TRUE(GamePlatform::NameWanted() && !proof.Done());
        // Blank, one character over twenty, a line break, and bytes that are not UTF-8.
        for (const auto* bad : {"  ", "twenty-one characters", "a\nb", "\xff"})
            EXPECT_FALSE(GamePlatform::GiveName(bad));
        EXPECT_TRUE(GamePlatform::GiveName(' ' + name + ' '));
        EXPECT_FALSE(game.Await(proof).Failed());
        EXPECT_TRUE(shared.Done());
        code = GamePlatform::ServerCode();
        userId = game.Await(Auth::SignInWithCredential({code})).Result().userId;
        EXPECT_EQ(userId.size(), 28u);
        // A server code is good for one sign-in; the same code is refused the second time.
        EXPECT_THAT(game.Await(Auth::SignInWithCredential({code})).Error(), HasSubstr("spent"));

        const DataNode row = ParseJson(R"({"country": "FR", "victory": 1, "defeat": 0})");
        Database::Write({"FullGroundLeaderboard", name}, row);
        EXPECT_EQ(game.Await(Database::Read({"FullGroundLeaderboard"})).Result()[name], row);
    }
    // The same folder means the same account, so the new name and profile are ignored in favour of
    // those stored first.
    Client again({.dataDir = folder.Path(), .name = "Other", .profile = R"({"soulQty": 9})"});
    const Auth::User user = again.SignIn();
    EXPECT_EQ(user.userId, userId);
    EXPECT_EQ(user.displayName, name);
    EXPECT_EQ(again.Db("soulQty"), Number(7));

    const fs::path identity = folder.Path() / "servers/built-in/identity";
    EXPECT_EQ(fs::status(identity).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The identity file starts with the secret in 64 characters. No other file in the folder may
    // contain it, nor the spent code.
    const std::string secret = FileContent(identity).substr(0, 64);
    for (const auto& file : fs::recursive_directory_iterator(folder.Path())) {
        if (!file.is_regular_file() || file == identity) continue;
        const std::string content = FileContent(file);
        EXPECT_TRUE(content.find(secret) == content.npos && content.find(code) == content.npos) << file;
    }
}

TEST(Online, CallsKeepTheirOrderAndARefusedWriteFailsAlone) {
    Client game({.clockAhead = 1000});
    EXPECT_TRUE(game.Await(Database::Write({"users", "x"}, Number(1))).Failed());
    game.SignIn();
    const auto before = Database::Read(game.Own("n"));
    const auto first = Database::Write(game.Own("n"), Number(1));
    // Each is refused for a different reason: a path the player may not write, text that is not
    // UTF-8, and a value that is too large.
    const Task<> refused[] = {Database::Write({"version"}, Number(2)),
                              Database::Write(game.Own("n"), DataNode(std::string("\xff"))),
                              Database::Write(game.Own("n"), DataNode(std::string(70'000, 'x')))};
    Database::Write(game.Own("stamp"), DataNode(DataNode::ServerTime()));
    const auto after = Database::Read(game.Own("n"));
    // Waiting for the last read is enough. Answers come in the order of the calls, so everything
    // placed before it is settled and can be checked without waiting.
    EXPECT_EQ(game.Await(after).Result(), Number(1));
    EXPECT_FALSE(before.Result().Exists());
    EXPECT_TRUE(first.Done() && !first.Failed());
    for (const Task<>& write : refused) EXPECT_TRUE(write.Failed());
    // The device clock runs 1000 seconds ahead, and the built-in backend takes its server time
    // from that same clock.
    EXPECT_NEAR(game.Db("stamp").AsLong().value(), Device::UnixMilliseconds(), 50);
}

TEST(Online, WritesOutliveALostLinkAndARestart) {
    const TemporaryFolder folder;
    {
        Client game({.dataDir = folder.Path()});
        game.SignIn();
        game.NetDown();
        game.Put("n", "1");
        const auto write = Database::Write(game.Own("n"), Number(2));
        // A read without a link is cancelled, whereas a write stays queued until the link is back.
        EXPECT_TRUE(game.Await(Database::Read(game.Own("n"))).Canceled());
        EXPECT_EQ(CurrentTrouble(), Trouble::unreachable);
        EXPECT_FALSE(write.Done() || game.Db("n").Exists());
        game.NetUp();
        EXPECT_FALSE(game.Await(write).Failed());
        EXPECT_EQ(game.Db("n"), Number(2));
        EXPECT_EQ(CurrentTrouble(), Trouble::none);

        game.NetDown();
        game.Put("n", "3");
        // The client closes with both writes unsent. The next one on this folder sends them in
        // order before it answers the read, hence 4 and not 3.
        Database::Write(game.Own("n"), Number(4));
    }
    Client game({.dataDir = folder.Path()});
    game.SignIn();
    EXPECT_EQ(game.Await(Database::Read(game.Own("n"))).Result(), Number(4));
}

TEST(Online, AWriteWhoseAnswerWasLostIsNotAppliedAgain) {
    Client game;
    game.SignIn();
    game.NetDelay(0.5);
    // Server time makes a repeat visible: if the write were applied twice, the second stamp would
    // differ from the first.
    const auto write = Database::Write(game.Own("stamp"), DataNode(DataNode::ServerTime()));
    game.Run(0.4);
    EXPECT_FALSE(game.Db("stamp").Exists());
    // After 0.7 seconds the write has arrived, but its answer needs another half second each way
    // and is still travelling. Cutting the link now loses the answer and not the write.
    game.Run(0.3);
    const DataNode stamp = game.Db("stamp");
    ASSERT_TRUE(stamp.Exists() && !write.Done());
    game.NetDown();
    game.NetUp();
    EXPECT_FALSE(game.Await(write).Failed());
    EXPECT_EQ(game.Db("stamp"), stamp);
}

TEST(Online, AListenerHearsEachChangeOnceUntilItsOwnerGoes) {
    const SharedBackend shared;
    Client ann({.name = "Ann", .backend = &shared}), bob({.name = "Bob", .backend = &shared});
    ann.SignIn();
    bob.SignIn();
    auto owner = std::make_unique<Object>();
    std::vector<std::string> heard;
    Database::Listen({"FullGroundLeaderboard", "Ann", "victory"}, owner.get(),
                     [&](const DataNode& value) { heard.push_back(ToJson(value)); });
    const auto win = [&](int victories) {
        // The order of the clients matters: Ann comes last before the write made in her name, and
        // Bob last afterwards, as he is the one listening.
        RunTogether({&bob, &ann}, 1);
        Database::Write({"FullGroundLeaderboard", "Ann"},
                        ParseJson(Text(R"({"country": "FR", "defeat": 0, "victory": )", victories, '}')));
        RunTogether({&ann, &bob}, 1);
    };
    win(1);
    bob.NetDown();
    bob.NetUp();
    win(2);
    bob.NetDown();
    win(3);
    bob.NetUp();
    bob.Run(1);
    owner.reset();
    win(4);
    // The value at the start is heard first. Reconnecting without a change repeats nothing, the
    // third win is caught up on after the link returns, and the fourth comes after the owner has
    // gone.
    EXPECT_THAT(heard, ElementsAre("null", "1", "2", "3"));
}

TEST(Online, RemoteValuesNeedNoSignInAndComeAfterAFailure) {
    Client game(
        {.assets = {{"balance/backend.json",
                     R"({"version": "2", "boards": [], "computerNames": [], "remote": {"n": 8, "b": true}})"}}});
    const Object owner;
    std::vector<RemoteConfig::Origin> origins;
    RemoteConfig::OnFetchCompleted().Subscribe(&owner,
                                               [&](const auto& response) { origins.push_back(response.origin); });
    game.NetDown();
    RemoteConfig::Fetch({}, {});
    game.Run(30);
    EXPECT_EQ(RemoteConfig::GetInt("n", 5), 5);
    game.NetUp();
    game.Run(1);
    // One call to Fetch yields both responses: first the failure with the defaults, then the
    // remote values as soon as the link is back.
    EXPECT_THAT(origins, ElementsAre(RemoteConfig::Origin::Default, RemoteConfig::Origin::Remote));
    EXPECT_EQ(RemoteConfig::GetInt("n", 5), 8);
    EXPECT_TRUE(RemoteConfig::GetBool("b"));
}

TEST(Online, AchievementsScoresAndEventsAreKept) {
    const SharedBackend shared;
    for (int rival = 1; rival <= 21; ++rival) {
        Client game({.name = Text("Rival", rival), .backend = &shared});
        game.SignIn();
        game.Await(GamePlatform::ReportScore("wins", 100 + rival));
    }
    Client game({.backend = &shared});
    game.SignIn();
    // The best score is kept, not the latest, so 9 stands although 5 follows. Progress likewise
    // does not fall back: 40 after 100 leaves the achievement unlocked.
    for (const int score : {3, 9, 5}) GamePlatform::ReportScore("wins", score);
    for (const double percent : {100, 40}) GamePlatform::ReportProgress("won", percent);
    GamePlatform::ReportProgress("begun", 99);
    Analytics::LogEvent("bought", Analytics::kParameterQuantity, 3);

    EXPECT_THAT(game.Await(GamePlatform::LoadUnlockedAchievements()).Result(), ElementsAre("won"));
    const auto scores = game.Await(GamePlatform::LoadScores("wins")).Result();
    // There are 22 players, and the list holds the best twenty plus the player's own row. It
    // therefore jumps from rank 20, with 102 points, to rank 22.
    ASSERT_EQ(scores.size(), 21u);
    EXPECT_THAT(scores.front(), testing::FieldsAre(1, "Rival21", 121, false));
    EXPECT_THAT(scores.back(), testing::FieldsAre(22, "Tester", 9, true));
    std::string events;
    backend::SqliteFile(shared.folder.Path() / backend::kSqliteFileName)
        .Run("SELECT name || (parameters ->> 'quantity') FROM events", {}, [&](auto row) { events += row.Text(0); });
    EXPECT_EQ(events, "bought3");
}

TEST(Online, TheBuiltInBackendGrantsAnyIdAlsoAfterALostLink) {
    Client game;
    EXPECT_EQ(game.Await(Auth::SignInAs("forced")).Result().userId, "forced");
    game.NetDown();
    game.NetUp();
    game.Put("n", "1");
    // The forced id has to be signed in again on the new link, or reading its own data would be
    // refused.
    EXPECT_EQ(game.Await(Database::Read({"users", "forced", "n"})).Result(), Number(1));
}

TEST(Online, InRealTimeFramesGoOnWhileTheBuiltInBackendWaitsForItsFile) {
    EngineOptions options{.remoteBackend = true};
    UseBuiltInBackend(options);
    Stage game([] {}, options);
    const auto signIn = Auth::SignInAs("forced");
    ASSERT_TRUE(game.RunUntil([&] { return signIn.Done(); }, 20));
    const auto write = Database::Write({"users", "forced", "n"}, Number(1));
    // The transaction holds the file while five frames run. The backend cannot write meanwhile,
    // yet the frames must not wait for it, and the delay is not reported as trouble.
    backend::SqliteFile(game.engine.Options().dataDir / backend::kSqliteFileName).Transact([&] { game.Frames(5); });
    EXPECT_FALSE(write.Done());
    EXPECT_EQ(CurrentTrouble(), Trouble::none);
    EXPECT_EQ(game.Db("n"), Number(1));
}

// Its links never answer: they hang up at once or, when it is mute, stay open.
struct DeadEndpoint : wire::Endpoint {
    struct DeadLink : wire::Link {
        void Send(std::string) override {}
        std::optional<std::string> Receive() override { return std::nullopt; }
        std::optional<Failure> Failed() const override { return failure; }
        std::optional<Failure> failure;
    };
    std::string Name() const override { return "dead"; }
    void Advance(double) override {}
    std::unique_ptr<wire::Link> Connect() override {
        ++attempts;
        auto link = std::make_unique<DeadLink>();
        // An empty failure is enough to make the link count as broken from the start.
        if (!mute) link->failure.emplace();
        return link;
    }
    bool mute = false;
    int attempts = 0;
};

TEST(Online, OutOfReachCallsFailInTimeAndRetriesArePaced) {
    for (const bool mute : {false, true}) {
        const auto endpoint = std::make_shared<DeadEndpoint>();
        endpoint->mute = mute;
        Stage game([] {}, {.openBackend = [&] { return endpoint; }});
        const auto proof = GamePlatform::Authenticate();
        game.Run(1);
        EXPECT_FALSE(proof.Done());
        game.Run(59);
        EXPECT_TRUE(proof.Failed());
        EXPECT_EQ(CurrentTrouble(), Trouble::unreachable);
        // More than 5 attempts in a minute shows that a mute link is given up too, and fewer than
        // 25 that a link which hangs up at once is not retried on each frame.
        EXPECT_THAT(endpoint->attempts, testing::AllOf(testing::Gt(5), testing::Lt(25)));
    }
}

TEST(Online, DamagedFilesAreReportedAndLeftAlone) {
    const TemporaryFolder folder;
    const GameOptions options{.dataDir = folder.Path()};
    // A temporary client creates the files and is closed at the end of the statement, before they
    // are read and damaged.
    Client(options).SignIn();
    const fs::path database = folder.Path() / backend::kSqliteFileName,
                   identity = folder.Path() / "servers/built-in/identity";
    const std::string sound = FileContent(database);
    // The last case keeps the first 4096 bytes and blanks the rest, so the file still begins like
    // a proper database.
    const std::pair<fs::path, std::string> damages[] = {
        {identity, "abc"},
        {database, ""},
        {database, std::string(8192, 'x')},
        {database, sound.substr(0, 4096) + std::string(sound.size() - 4096, '\0')},
    };
    for (const auto& [file, damaged] : damages) {
        const std::string original = FileContent(file);
        std::ofstream(file) << damaged;
        EXPECT_THAT(ErrorOf([&] { Client{options}; }), HasSubstr(file.string()));
        EXPECT_TRUE(FileContent(file) == damaged);
        std::ofstream(file) << original;
    }

    const fs::path outbox = folder.Path() / "servers/built-in/outbox";
    std::ofstream(outbox) << "torn";
    // Unlike the files above, a torn outbox does not stop the client from starting or signing in.
    // It is reported by the check, and later writes do not replace it.
    Client game(options);
    game.SignIn();
    EXPECT_THAT(game.Await(Database::CheckDependencies()).Error(), HasSubstr(outbox.string()));
    EXPECT_EQ(CurrentTrouble(), Trouble::storage);
    game.Put("n", "1");
    EXPECT_EQ(FileContent(outbox), "torn");
}

TEST(Online, ADamagedProfileIsAnErrorAndNotAnEmptyOne) {
    const SharedBackend shared;
    Client game({.profile = R"({"n": 1})", .backend = &shared});
    game.SignIn();
    backend::SqliteFile file(shared.folder.Path() / backend::kSqliteFileName);
    // Leaves the text {"n in place of the document. The statement further down appends the missing
    // end, which makes it {"n": 1} again.
    file.Run("UPDATE documents SET json = '{\"n'");
    EXPECT_THAT(game.Await(Database::Read(game.Own("n"))).Error(), HasSubstr("damaged"));
    const auto write = Database::Write(game.Own("m"), Number(2));
    game.Run(20);
    // The write is neither dropped nor applied to an empty profile; it waits until the document
    // can be read, and then both values are there.
    EXPECT_FALSE(write.Done());
    EXPECT_EQ(CurrentTrouble(), Trouble::storage);

    file.Run("UPDATE documents SET json = json || '\": 1}'");
    game.Await(write);
    EXPECT_EQ(ToJson(game.Db("")), R"({"m":2,"n":1})");
}

TEST(Online, TheCheckFailsWhileWritesCannotBeKeptOnTheDevice) {
    Client game;
    const fs::path obstacle = game.engine.Options().dataDir / "servers/built-in/outbox.new";
    // Writing to /dev/full fails as on a full disk, so whatever is written under this name cannot
    // be kept. Once the link is removed, the same client passes the check.
    fs::create_symlink("/dev/full", obstacle);
    EXPECT_THAT(game.Await(Database::CheckDependencies()).Error(), HasSubstr("No space left"));
    fs::remove(obstacle);
    EXPECT_FALSE(game.Await(Database::CheckDependencies()).Failed());
}

TEST(Online, AStreamIsAnsweredOnItsLinkAloneAndTellsASilentLossFromAFailure) {
    for (const bool silent : {false, true}) {
        Client game;
        game.SignIn();
        Connection& connection = PerEngine<Connection>();
        std::vector<std::string> heard;
        connection.Place({.ask = wire::Listen{{game.Own("n")}},
                          .onAnswer =
                              [&](const wire::Answer& answer) {
                                  const auto* value = std::get_if<DataNode>(&answer);
                                  // An answer is either a value or a refusal, and both go into the
                                  // same list so that their order can be compared.
                                  heard.push_back(value ? ToJson(*value) : std::get<wire::Refusal>(answer).reason);
                              },
                          .kind = Connection::Kind::stream});
        game.Put("n", "1");
        // With a delay of five seconds the link stays open but says nothing; without it the link
        // breaks at once. Either way the six seconds below are enough to end the stream.
        silent ? game.NetDelay(5) : game.NetDown();
        game.Run(6);
        game.NetDelay(0);
        game.NetUp();
        game.Put("n", "2");
        game.Run(1);
        // The stream is not renewed on the next link, so the 2 written after the loss is not
        // heard.
        EXPECT_THAT(heard, ElementsAre("null", "1", HasSubstr("lost")));
        EXPECT_EQ(connection.LostToSilence(), silent);
    }
}

}  // namespace
