/*
 * Runs one set of tests against both the SQLite and the PostgreSQL store, so that the two keep the
 * same promises about documents, accounts, transactions, sequences, progress and scores.
 * StorePlace owns the place where the data lives and can open it repeatedly, which lets a test
 * reopen a store, add a second one beside it or change the data from outside. The fixture opens
 * one store before each test's body. A further suite for PostgreSQL alone covers lost connections
 * and what one store hears of another's saves.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_file.h"
#include "backend/store/sqlite_store.h"
#include "platform/text_format.h"
#include "support/stage.h"
#include "support/store_kind.h"
#include "support/test_database.h"
#include "wire/data_json.h"

namespace backend {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Where a store of one kind is kept: a folder of its own, or a database of its own.
class StorePlace {
public:
    explicit StorePlace(Kind kind) : kind_(kind) {
        if (kind == Kind::postgres) database_.emplace();
    }

    // Each call makes another store on the same place, so two can be open side by side.
    std::unique_ptr<Store> Open() const {
        return kind_ == Kind::sqlite ? OpenSqliteStore(folder_.Path()) : OpenPostgresStore(database_->Address());
    }
    // As the database's administrator, behind the store's back.
    void Tamper(const std::string& sql) const {
        if (kind_ == Kind::postgres) return PostgresConnection(database_->Address()).RunScript(sql);
        const auto file = folder_.Path() / kSqliteFileName;
        // Opening for append creates the file where no store has made one yet, as for the foreign
        // place below, and leaves existing contents alone. The stream is a temporary, so it is
        // closed again before SQLite opens the file.
        std::ofstream(file, std::ios::app);
        SqliteFile(file).RunScript(sql.c_str());
    }
    // For a PostgreSQL place only: with SQLite the optional is empty and must not be dereferenced.
    TestDatabase& Database() { return *database_; }

private:
    Kind kind_;
    TemporaryFolder folder_;
    std::optional<TestDatabase> database_;
};

class StoreTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::postgres) TestDatabase::Require();
        // A skip or failure raised inside Require leaves only that function, so it has to be
        // looked for here before a database is made.
        if (IsSkipped() || HasFatalFailure()) return;
        place.emplace(GetParam());
        store = place->Open();
    }

    // SQLite has a number in the file itself for this, while the PostgreSQL store keeps its
    // version in a table.
    std::string VersionSetTo(int version) const {
        return GetParam() == Kind::sqlite ? Text("PRAGMA user_version = ", version)
                                          : Text("UPDATE verdanquill_schema SET version = ", version);
    }

    std::optional<StorePlace> place;
    // Declared after `place` so that it is destroyed first, while its folder or database still
    // exists.
    std::unique_ptr<Store> store;
    const DataNode one{std::int64_t{1}};
};

// The cases that only a database of several servers has.
class PostgresStoreTest : public StoreTest {};

// To gtest a derived fixture is a suite of its own: the shared cases run once for each kind, and
// the PostgreSQL cases run without repeating them.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, testing::Values(Kind::sqlite, Kind::postgres), KindName);
INSTANTIATE_TEST_SUITE_P(Stores, PostgresStoreTest, testing::Values(Kind::postgres), KindName);

// Makes one line of each score, such as "3 Ann 50 mine", so that rank, order and ownership are
// compared together.
std::vector<std::string> Ranked(const wire::Scores& scores) {
    std::vector<std::string> ranked;
    for (const wire::Score& score : scores)
        ranked.push_back(Text(score.rank, ' ', score.name, ' ', score.value, score.mine ? " mine" : ""));
    return ranked;
}

TEST_P(StoreTest, KeepsDocumentsAndAccountsAcrossOpenings) {
    // The quotes, slashes, control character and non-ASCII letter in the value and the key would
    // expose a missing escape in the JSON, the SQL or a joined path.
    const DataNode row = ParseJson(R"({"country": "FR", "victory": 3, "ratio": 0.25, "quote": "\"é/\u0001"})");
    const std::string name = "a/b 'c' é";
    store->Save("Board", name, row);
    store->Save("Board", "Zed", one);
    // The same key in another collection, which has to survive when the "Board" document is
    // removed below.
    store->Save("users", name, one);
    store->AddAccount({"1", "Ann"}, "hash", 5);
    EXPECT_THROW(store->AddAccount({"2", "Bob"}, "hash", 6), StoreError) << "a secret is one account's";

    // The new store is opened before the assignment destroys the old one, so for a moment both are
    // open.
    store = place->Open();
    EXPECT_EQ(store->Load("Board", name), row);
    EXPECT_EQ(store->LoadCollection("Board").Children(), (DataNode::Entries{{"Zed", one}, {name, row}}));
    EXPECT_EQ(store->FindAccount("hash").value().name, "Ann");
    EXPECT_FALSE(store->FindAccount("other"));
    // Saving an empty node removes the document.
    store->Save("Board", name, {});
    EXPECT_FALSE(store->Load("Board", name).Exists());
    EXPECT_EQ(store->Load("users", name), one);
    EXPECT_FALSE(store->LoadCollection("nothing").Exists());
}

TEST_P(StoreTest, ATransactionKeepsAllOrNoneAndAnInnerOneFailsAlone) {
    const auto save = [&](const std::string& key) { store->Save("users", key, one); };
    const auto failing = [&](const std::function<void()>& work) {
        // Throws only after the work is done, so that there is something to undo. The lambda
        // refers to `work` without copying it, and the std::function behind it lives until the end
        // of the calling expression, so the result has to be used at once, not stored.
        return [&] {
            work();
            throw StoreError("fault");
        };
    };
    store->AddAccount({"1", "Ann"}, "hash", 5);
    EXPECT_THROW(store->Transact(failing([&] { save("a"); })), StoreError);
    // Here "b" and "d" stay, and "c" goes with its own inner transaction. PostgreSQL refuses
    // further statements after a failed one until a rollback, so saving "d" shows that the inner
    // failure was rolled back by itself.
    store->Transact([&] {
        save("b");
        EXPECT_THROW(store->Transact(failing([&] { save("c"); })), StoreError);
        // One that the database itself refuses leaves the outer one sound.
        EXPECT_THROW(store->Transact([&] { store->AddAccount({"2", "Bob"}, "hash", 6); }), StoreError);
        store->Transact([&] { store->Transact([&] { save("d"); }); });
    });
    // The inner transaction completes, yet "e" is lost with the outer one.
    EXPECT_THROW(store->Transact(failing([&] { store->Transact([&] { save("e"); }); })), StoreError);

    EXPECT_EQ(store->LoadCollection("users").Children(), (DataNode::Entries{{"b", one}, {"d", one}}));
    EXPECT_EQ(store->FindAccount("hash").value().name, "Ann");
}

TEST_P(StoreTest, RemembersTheLastCommitOfEachOfAPlayersLatestWriters) {
    // These are 33 writers, w0 to w32, with sequences 10 to 42. One more than is kept, so w0 drops
    // out and reads as 0, while w1 still has 11.
    for (int writer = 0; writer <= 32; ++writer) store->SetLastSequence("ann", Text("w", writer), writer + 10);
    store->SetLastSequence("bob", "w0", 7);
    EXPECT_EQ(store->LastSequence("ann", "w0"), 0) << "the 33rd latest is forgotten";
    EXPECT_EQ(store->LastSequence("ann", "w1"), 11);
    EXPECT_EQ(store->LastSequence("bob", "w0"), 7);

    store->SetLastSequence("ann", "w1", 12);
    // After w1 was written again, w2 is the oldest, so the new writer pushes out w2 and not w1.
    store->SetLastSequence("ann", "new", 1);
    EXPECT_EQ(store->LastSequence("ann", "w1"), 12) << "writing again makes it the latest";
    EXPECT_EQ(store->LastSequence("ann", "w2"), 0);
    EXPECT_EQ(store->LastSequence("ann", "w3"), 13);
}

TEST_P(StoreTest, ProgressAndScoresOnlyRise) {
    // The later 20 does not take "b" back, "a" unlocks when it reaches 100, and "c" stays locked
    // at 99.5.
    for (const auto& [achievement, percent] :
         {std::pair{"b", 100.}, {"b", 20.}, {"a", 60.}, {"a", 100.}, {"c", 99.5}, {"c", 1.}}) {
        store->RaiseProgress("ann", achievement, percent);
    }
    store->RaiseProgress("bob", "d", 100);
    EXPECT_THAT(store->UnlockedAchievements("ann"), ElementsAre("a", "b"));

    const wire::Player ann{"1", "Ann"}, bob{"2", "Bob"}, cy{"3", "Cy"}, dee{"4", "Dee"}, zed{"5", "Zed"},
        amy{"6", "amy"};
    store->RaiseScore(ann, "b", 50, 100);
    store->RaiseScore(bob, "b", 50, 90);
    store->RaiseScore(cy, "b", 70, 300);
    store->RaiseScore(cy, "b", 10, 400);
    store->RaiseScore(dee, "b", 5, 10);
    store->RaiseScore(dee, "other", 999, 10);
    store->RaiseScore(zed, "b", 50, 100);
    store->RaiseScore(amy, "b", 50, 100);
    // Asked for two rows, the store adds the player's own as a third. Cy's later 10 does not
    // replace 70, and Bob's 50 at time 90 goes before the 50s at time 100. Dee's 999 is on another
    // leaderboard, so 5 counts here and ranks sixth.
    EXPECT_THAT(Ranked(store->BestScores("b", 2, "4")), ElementsAre("1 Cy 70", "2 Bob 50", "6 Dee 5 mine"));
    // Ann is among the five already, so her row is marked and not added again. A tie order that
    // ignored case would put amy before Ann.
    EXPECT_THAT(Ranked(store->BestScores("b", 5, "1")),
                ElementsAre("1 Cy 70", "2 Bob 50", "3 Ann 50 mine", "4 Zed 50", "5 amy 50"));
    EXPECT_TRUE(store->BestScores("none", 5, "1").empty());
}

TEST_P(StoreTest, WhatCannotBeReadIsAnErrorAndNeverTakenForAbsent) {
    store->Save("users", "1", one);
    store->Save("users", "2", one);
    place->Tamper("UPDATE documents SET json = '{' WHERE key = '1'");
    EXPECT_THAT(ErrorOf([&] { store->Load("users", "1"); }), HasSubstr("damaged"));
    // One damaged document fails the whole collection instead of being left out of it.
    EXPECT_THAT(ErrorOf([&] { store->LoadCollection("users"); }), HasSubstr("damaged"));
    EXPECT_EQ(store->Load("users", "2"), one);
}

TEST_P(StoreTest, ADatabaseOfAnotherVersionOrProgramIsRefusedAndLeftAsItIs) {
    store->Save("users", "1", one);
    store.reset();
    place->Tamper(VersionSetTo(2));
    EXPECT_THAT(ErrorOf([&] { place->Open(); }), HasSubstr("version"));
    place->Tamper(VersionSetTo(1));
    // With the number back at 1 the document is still there, so the refused opening changed
    // nothing.
    EXPECT_EQ(place->Open()->Load("users", "1"), one);

    const StorePlace foreign(GetParam());
    foreign.Tamper("CREATE TABLE notes(text TEXT)");
    EXPECT_THAT(ErrorOf([&] { foreign.Open(); }), HasSubstr("another program's"));
}

TEST_P(PostgresStoreTest, ALostConnectionFailsTheCallThatFindsItAndTheNextMakesItAgain) {
    store->Save("users", "kept", one);
    place->Database().CutConnections();
    // The store does not repeat the failed call by itself; the caller gets the error, and the next
    // call connects again.
    EXPECT_THAT(ErrorOf([&] { store->Load("users", "kept"); }), HasSubstr("the database failed"));
    EXPECT_EQ(store->Load("users", "kept"), one);

    // As a batch of several players' commits does, the work goes on after an inner failure.
    const auto batch = [&] {
        store->Save("users", "1", one);
        try {
            store->Transact([&] {
                place->Database().CutConnections();
                store->Save("users", "2", one);
            });
        } catch (const StoreError&) {
        }
        store->Save("users", "3", one);
    };
    // "3" must not be saved over a new connection while "1" was lost with the old one. The whole
    // transaction therefore has to fail, although the batch caught the inner error.
    EXPECT_THAT(ErrorOf([&] { store->Transact(batch); }), HasSubstr("lost during the transaction"));
    EXPECT_EQ(store->LoadCollection("users").Children(), (DataNode::Entries{{"kept", one}}));
}

// What a watching store hears, on its own thread.
class Heard {
public:
    std::function<void(std::vector<DataPath>)> Callback() {
        return [this](std::vector<DataPath> paths) {
            const std::lock_guard lock(mutex_);
            paths_.insert(paths_.end(), paths.begin(), paths.end());
            grown_.notify_all();
        };
    }
    // Once there are that many, or when the time is up.
    std::vector<DataPath> Until(std::size_t count, std::chrono::milliseconds wait = 5s) {
        // Returns a copy of everything heard so far, which may be more than `count`, or fewer if
        // the time ran out.
        std::unique_lock lock(mutex_);
        grown_.wait_for(lock, wait, [&] { return paths_.size() >= count; });
        return paths_;
    }

private:
    std::mutex mutex_;
    std::condition_variable grown_;
    std::vector<DataPath> paths_;
};

TEST_P(PostgresStoreTest, HearsWhatOthersSaveOnceItIsCommittedAndListensAgainAfterALoss) {
    Heard heard;
    store->Watch(heard.Callback());
    const auto other = place->Open();
    store->Save("users", "own", one);
    EXPECT_THROW(other->Transact([&] {
        other->Save("users", "undone", one);
        throw StoreError("fault");
    }),
                 StoreError);
    const std::string name = "Ann [\"/\"] é";
    other->Transact([&] {
        other->Save("Board", name, one);
        other->Save("users", "2", {});
    });
    // Exactly two, in the order they were saved: neither the store's own save nor the one rolled
    // back is reported, and saving an empty node counts as a change.
    EXPECT_THAT(heard.Until(2), ElementsAre(DataPath{"Board", name}, DataPath{"users", "2"}));

    place->Database().CutConnections();
    // Each save may find its connection lost, or come before the watcher listens again.
    for (int tries = 0; tries < 100 && heard.Until(3, 100ms).size() < 3; ++tries) {
        try {
            other->Save("users", "again", one);
        } catch (const StoreError&) {
        }
    }
    // Several saves of "again" may have been heard, so only the third path is checked; at() throws
    // if none came.
    EXPECT_EQ(heard.Until(3).at(2), (DataPath{"users", "again"}));
}

}  // namespace

}  // namespace backend
