/*
 * Drives sessions in the same process, with no network between. A Caller plays the connection: it
 * encodes a request, hands it to its Session and keeps the decoded reply, while the tests look
 * into the backend's tree and store directly to see what a request really changed. They cover who
 * may read and write what, the rules for leaderboard rows, commits that fail or grow too large,
 * and the request budget. The last two tests load configuration files instead.
 */
#include "backend/session.h"

#include <gmock/gmock.h>

#include <fstream>

#include "backend/store/sqlite_file.h"
#include "backend/store/sqlite_store.h"
#include "platform/device.h"
#include "platform/text_format.h"
#include "support/stage.h"
#include "wire/bounds.h"
#include "wire/codec.h"
#include "wire/data_json.h"
#include "wire/secrets.h"

namespace backend {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A connection that says whatever the test likes.
struct Caller : wire::Peer {
    explicit Caller(Backend& backend) : session(backend, *this) {}

    // Only the latest message is kept. Ask reads it as soon as Receive returns, so the reply has
    // to arrive within that call.
    void Send(std::string message) override { answer = wire::Decode<wire::Reply>(message).answer; }
    void Close() override { closed = true; }

    // The reason for its refusal, or nothing.
    std::string Ask(wire::Ask ask) {
        session.Receive(wire::Encode(wire::Request{1, std::move(ask)}));
        // If no message came back, this still judges the answer to the request before.
        const auto* refusal = std::get_if<wire::Refusal>(&answer);
        return refusal ? refusal->reason : "";
    }
    std::string Prove(const std::string& name) {
        // The secret comes from the name, so proving "Ann" on another Caller reaches the same
        // player. A refusal makes the std::get below throw.
        Ask(wire::Prove{wire::Sha256(name), name});
        id = std::get<wire::Proven>(answer).player.userId;
        return std::get<wire::Proven>(answer).code;
    }
    std::vector<std::string> Commit(std::vector<wire::Write> writes) {
        // Each commit takes the next sequence number, the first being 1. The result has one entry
        // per write, in order, and an accepted write has an empty one.
        Ask(wire::Commit{id, "run", ++sequence, std::move(writes)});
        return std::get<wire::Committed>(answer).refusals;
    }

    Session session;
    wire::Answer answer;
    std::string id;
    std::int64_t sequence = 0;
    bool closed = false;
};

DataNode Row(int victories, int defeats = 0) {
    return ParseJson(Text(R"({"country": "FR", "victory": )", victories, R"(, "defeat": )", defeats, '}'));
}

class SessionTest : public testing::Test {
protected:
    // Members are built in the order of their declaration, so the folder, the backend on it and
    // the caller exist by now. Prove runs first, as its code is the argument of the sign-in.
    SessionTest() { ann.Ask(wire::SignIn{ann.Prove("Ann")}); }

    TemporaryFolder folder;
    Backend backend{{.version = "1",
                     .boards = {"Board"},
                     .computerNames = {"Robot"},
                     .news = ParseJson(R"({"a": {"title": "Buds", "text": "Spring"}})")},
                    OpenSqliteStore(folder.Path())};
    Caller ann{backend};
    const DataNode one{std::int64_t{1}};
};

TEST_F(SessionTest, NothingOfAPlayersIsOpenWithoutTheirSession) {
    Caller bob(backend), thief(backend);
    const wire::Commit theft{ann.id, "run", 1, {{{"users", ann.id, "n"}, one}}};
    const std::string code = bob.Prove("Bob");
    // Bob has proved who he is but has not signed in, which is not yet enough for any of these.
    for (const wire::Ask& ask : std::vector<wire::Ask>{
             wire::Read{{"version"}}, wire::Listen{{{"users", ann.id}}}, theft, wire::ReportProgress{"a", 100},
             wire::LoadUnlocked{}, wire::ReportScore{"b", 1}, wire::LoadScores{"b"}, wire::LogEvent{"e"}}) {
        EXPECT_EQ(bob.Ask(ask), "nobody is signed in") << ask.index();
    }
    // The code belongs to the session that asked for it: the thief's is refused, while Bob's own
    // sign-in with the same code succeeds below.
    EXPECT_THAT(thief.Ask(wire::SignIn{code}), HasSubstr("unknown"));
    EXPECT_THAT(thief.Ask(wire::SignInAs{ann.id}), HasSubstr("built-in"));
    EXPECT_THAT(thief.Ask(wire::Prove{"", "Thief"}), HasSubstr("secret"));
    EXPECT_THAT(thief.Ask(wire::Hello{wire::kProtocol + 1}), HasSubstr("protocol"));

    EXPECT_EQ(bob.Ask(wire::SignIn{code}), "");
    EXPECT_THAT(bob.Ask(theft), HasSubstr("another player's"));
    for (const DataPath& path : std::vector<DataPath>{{}, {"users"}, {"users", ann.id}, {"other"}}) {
        EXPECT_THAT(bob.Ask(wire::Read{path}), HasSubstr("reads only"));
        EXPECT_THAT(bob.Ask(wire::Listen{{path}}), HasSubstr("reads only"));
    }
    EXPECT_EQ(bob.Ask(wire::Read{{"version"}}), "");
    EXPECT_EQ(std::get<DataNode>(bob.answer).AsText(), "1");
    EXPECT_EQ(bob.Ask(wire::Read{{"news"}}), "");
    EXPECT_EQ(std::get<DataNode>(bob.answer)["a"]["title"].AsText(), "Buds");
}

TEST_F(SessionTest, TheRulesDropEachForbiddenWriteAlone) {
    // The first two of the 17 keys become the player's own path, so the depth is all that is wrong
    // with it.
    DataPath deep(17, "k");
    std::ranges::copy(DataPath{"users", ann.id}, deep.begin());
    const std::pair<wire::Write, const char*> cases[] = {
        {{{}, {}}, "only their own"},
        {{{"users"}, {}}, "only their own"},
        {{{"users", "other", "n"}, one}, "only their own"},
        {{{"version"}, one}, "only their own"},
        {{{"news", "a"}, one}, "only their own"},
        {{{"Board"}, {}}, "only their own"},
        {{{"NoBoard", "Ann"}, Row(1)}, "only their own"},
        {{{"users", ann.id, ""}, one}, "empty"},
        {{deep, one}, "deep"},
        {{{"Board", "Bob"}, Row(1)}, "another player's"},
        {{{"Board", "Ann"}, Row(-1)}, "a row holds"},
        {{{"Board", "Ann", "cheat"}, one}, "a row holds"},
        {{{"Board", "Ann", "country"}, one}, "a row holds"},
        {{{"Board", "Ann", "victory"}, {}}, "a row holds"},
        {{{"Board", "Ann", "victory"}, one}, "all its fields"},
    };
    for (const auto& [write, reason] : cases) {
        // The sequence number before the commit differs from case to case: 0 in the first, 1 in
        // the second. Finding it in the tree proves that the allowed write of this very commit
        // took effect beside the refused one.
        const DataNode mark(ann.sequence);
        EXPECT_THAT(ann.Commit({write, {{"users", ann.id, "n"}, mark}}), testing::ElementsAre(HasSubstr(reason), ""));
        EXPECT_EQ(backend.tree.Read({"users", ann.id}).Children(), (DataNode::Entries{{"n", mark}}));
        EXPECT_FALSE(backend.tree.Read({"Board"}).Exists());
    }
    for (const std::string name : {"Ann", "Robot"}) {
        // Three writes of single fields make a whole row together. A lone victory was refused
        // above, so the row is judged as the commit leaves it and not write by write.
        ann.Commit({{{"Board", name, "country"}, Row(0)["country"]},
                    {{"Board", name, "victory"}, one},
                    {{"Board", name, "defeat"}, one}});
        EXPECT_EQ(backend.tree.Read({"Board", name}), Row(1, 1));
    }
    // The computer's row, which every player writes, never falls nor leaps over the others.
    for (const auto& [row, reason] : {std::pair{Row(0, 1), "never fall"}, {Row(INT32_MAX, 1), "never fall"}}) {
        EXPECT_THAT(ann.Commit({{{"Board", "Robot"}, row}}), testing::ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(backend.tree.Read({"Board", "Robot"}), Row(1, 1));
    }
    // From 1 victory to 40 is a step the computer's row may take. The limit on leaps does not hold
    // for the player's own row below.
    EXPECT_THAT(ann.Commit({{{"Board", "Robot"}, Row(40, 3)}}), testing::ElementsAre(""));
    EXPECT_THAT(ann.Commit({{{"Board", "Ann"}, Row(INT32_MAX, 0)}}), testing::ElementsAre("")) << "one's own row";
}

TEST_F(SessionTest, OnlyRowsOutsideTheBestTwentyCanBeDeleted) {
    // Saved straight to the store, past the rules for players. Nineteen rows have 9 victories and
    // three have 5, which makes 22.
    for (int row = 0; row < 19; ++row) backend.store->Save("Board", Text("top", row), Row(9));
    backend.store->Save("Board", "b twentieth", Row(5, 1));
    backend.store->Save("Board", "c tied", Row(5, 1));
    backend.store->Save("Board", "a more defeats", Row(5, 2));
    std::vector<wire::Write> wipe;
    // The loop keeps its own copy of the board, since the rows must outlive the expression that
    // read them.
    for (const DataNode rows = backend.tree.Read({"Board"}); const auto& [name, row] : rows.Children()) {
        wipe.push_back({{"Board", name}, {}});
    }
    ann.Commit(wipe);
    const DataNode left = backend.tree.Read({"Board"});
    EXPECT_EQ(left.Children().size(), 20u);
    // For the twentieth place, fewer defeats beat the name: "a more defeats" comes first by name
    // but has 2 defeats. Between the two rows with 1 defeat the name decides, so "b twentieth"
    // stays ahead of "c tied".
    EXPECT_TRUE(left["b twentieth"].Exists());
}

TEST_F(SessionTest, ACommitThatFailsHalfWayLeavesNothingAndCanBeSentAgain) {
    SqliteFile file(folder.Path() / kSqliteFileName);
    // A second connection to the same database plants a fault that strikes at the row for Ann, the
    // second write of the commit. The first write must then be undone too.
    file.RunScript(
        "CREATE TRIGGER fault BEFORE INSERT ON documents WHEN new.key = 'Ann' BEGIN SELECT raise(ABORT, 'fault'); END");
    const wire::Commit commit{ann.id, "run", 1, {{{"users", ann.id, "n"}, one}, {{"Board", "Ann"}, Row(1)}}};
    EXPECT_THAT(ann.Ask(commit), HasSubstr("fault"));
    EXPECT_TRUE(ann.closed);
    EXPECT_FALSE(backend.tree.Read({"users", ann.id}).Exists());

    file.RunScript("DROP TRIGGER fault");
    Caller again(backend);
    again.Ask(wire::SignIn{again.Prove("Ann")});
    // The same run and sequence number as before. As the failed attempt left nothing, it must not
    // be mistaken for a repeat and has to be applied now.
    again.Ask(commit);
    EXPECT_EQ(backend.tree.Read({"users", ann.id, "n"}), one);
}

TEST_F(SessionTest, ACommitThatWouldMakeThePlayersNodeTooLargeIsRefusedWhole) {
    // Each within one request.
    const DataNode part(std::string(wire::kLargestOwnNode / 5, 'x'));
    for (const auto* key : {"a", "b", "c", "d"})
        EXPECT_THAT(ann.Commit({{{"users", ann.id, key}, part}}), ElementsAre(""));
    const auto refusals =
        ann.Commit({{{"users", ann.id, "n"}, one}, {{"users", ann.id, "e"}, part}, {{"Board", "Ann"}, Row(1)}});
    // Even the small write and the leaderboard row are refused, although only "e" is what makes
    // the node too large.
    EXPECT_THAT(refusals, testing::Each(HasSubstr("more than 256 KiB")));
    EXPECT_EQ(backend.tree.Read({"users", ann.id}).Children().size(), 4u);
    EXPECT_FALSE(backend.tree.Read({"Board"}).Exists());
    // Deleting one part makes room for another in the same commit, so what counts is the size
    // afterwards.
    EXPECT_THAT(ann.Commit({{{"users", ann.id, "a"}, {}}, {{"users", ann.id, "e"}, part}}), ElementsAre("", ""));
}

TEST(SessionBudget, RequestsBeyondTheBudgetAreRefusedUntilItFillsAndTheRoomsKeepTheirOwn) {
    const TemporaryFolder folder;
    std::int64_t now = 0;
    // The test's own clock stands still until it is moved, so the budget cannot refill while it is
    // being used up.
    Backend backend{.config = {}, .store = OpenSqliteStore(folder.Path()), .now = [&] { return now; }};
    Caller ann(backend);
    ann.Ask(wire::SignIn{ann.Prove("Ann")});
    ann.Ask(wire::EnterRooms{"ann"});
    // Prove, SignIn and EnterRooms have already been charged. The Hello that is refused ends the
    // loop uncounted.
    int passed = 3;
    while (ann.Ask(wire::Hello{}).empty()) ++passed;
    EXPECT_EQ(passed, wire::kRequestsAtOnce);
    EXPECT_THAT(ann.Ask(wire::Read{{"version"}}), HasSubstr("too many requests"));
    EXPECT_FALSE(ann.closed);
    // Room requests are still answered when the general budget is empty.
    EXPECT_EQ(ann.Ask(wire::JoinLobby{}), "");
    // One second gives back exactly kRequestsPerSecond requests, and the next one is refused
    // again.
    now += 1000;
    for (int request = 0; request < wire::kRequestsPerSecond; ++request) EXPECT_EQ(ann.Ask(wire::Hello{}), "");
    EXPECT_THAT(ann.Ask(wire::Hello{}), HasSubstr("too many requests"));
}

TEST(BackendConfig, TheShippedOneAdmitsThisVersionAndHoldsEveryValue) {
    const auto config = BackendConfig::Load(InstalledAssets() / BackendConfig::kShippedAsset);
    EXPECT_EQ(config.version, Device::AppVersion());
    const auto expectRising = [&](const std::string& card, const char* bonus, int firstLevel, int lastLevel) {
        for (int level = firstLevel, before = 0; level <= lastLevel; ++level) {
            const std::string key = Text(card, "_lvl", level, bonus, "_config");
            // A missing or non-numeric value becomes -1 and fails the check below, since before
            // starts at 0. Equal neighbours pass, and 255 is the most allowed. The first key is
            // "arrowTree_lvl2BonusDmg_config".
            const int value = config.remote[key].AsInt().value_or(-1);
            EXPECT_TRUE(value >= before && value <= UINT8_MAX) << key;
            before = value;
        }
    };
    for (const auto* tree : {"arrowTree", "saberTree", "canonTree", "manaTree"}) expectRising(tree, "BonusDmg", 2, 10);
    expectRising("motherTree", "BonusLife", 2, 5);
    for (const auto* warden :
         {"spikeep", "steelant", "spidone", "wosper", "ironcroc", "firebat", "jadetiger", "hipporock"}) {
        expectRising(warden, "BonusLife", 1, 10);
    }
}

TEST(BackendConfig, AFaultNamesTheFileAndTheCause) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() / "config.json";
    // A sound beginning without its closing brace; the cases add the rest, each with a single
    // fault.
    const std::string start = R"({"version": "1", "computerNames": [], )";
    const std::pair<std::string, const char*> cases[] = {
        {"{", "parse error"},
        {R"({"version": 1})", "version"},
        {start + R"("boards": ["users"], "remote": {}})", "users"},
        {start + R"("boards": [], "remote": {"wait": "soon"}})", "wait"},
        {start + R"("boards": [], "remote": {}, "verison": "2"})", "verison"},
        {start + R"("boards": ["news"], "remote": {}})", "news"},
        {start + R"("boards": [], "remote": {}, "news": {"spring": {"title": "Buds"}}})", "spring"},
    };
    for (const auto& [text, cause] : cases) {
        // Opening the file empties it, and the temporary stream closes it before Load reads it.
        std::ofstream(file) << text;
        EXPECT_THAT(ErrorOf([&] { BackendConfig::Load(file); }), testing::AllOf(HasSubstr(file), HasSubstr(cause)));
    }
}

}  // namespace

}  // namespace backend
