/*
 * Checks that slow or failing storage holds up only the requests that need it, and that a
 * session's answers keep their order. Requests enter a Session on the test's thread, the worker
 * lane makes their store calls on its own thread, and its answers queue in Relay until RunUntil
 * runs them back on the test's thread. HeldStore stands between the lane and a real SQLite store
 * to stop or refuse transactions at a chosen moment. The tests rely on a fixed order of Hold, one
 * commit, Waits, further requests and Release, so that the further requests pile up behind the
 * first.
 */
#include "backend/storage_lane.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <deque>
#include <latch>

#include "backend/session.h"
#include "backend/store/sqlite_file.h"
#include "backend/store/sqlite_store.h"
#include "platform/engine/host/temporary_folder.h"
#include "support/room_guest.h"
#include "wire/codec.h"
#include "wire/secrets.h"

namespace backend {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A store whose calls wait, while it is held, until the test lets them go on.
class HeldStore : public Store {
public:
    explicit HeldStore(std::unique_ptr<Store> store) : store_(std::move(store)) {}

    void Hold() { held_ = true; }
    void Release() {
        // The latch opens once and never closes again, so a HeldStore can stop calls for a single
        // Hold. The exchange lets only the first Release after it count down: the fixture's
        // destructor calls Release again, and counting a latch of 1 down twice is undefined
        // behaviour.
        if (held_.exchange(false)) gate_.count_down();
    }
    // True once a call waits.
    bool Waits() const {
        for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            // The flag is never reset, so it tells that a call has reached the gate at some time,
            // not that one stands there now.
            if (waiting_) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Until then, no transaction begins, as when the database is out of reach.
    void CutOff(bool cut) { cut_ = cut; }

    // Only transactions are held or cut; the other calls go straight to the wrapped store. The cut
    // is looked at before the gate, so a call already waiting when CutOff(true) comes still goes
    // on to the wrapped store, and the cut meets the Transact calls that start later.
    void Transact(const std::function<void()>& work) override {
        if (cut_) throw StoreError("the database cannot be reached");
        if (held_) {
            // Set before the wait, or Waits could not see the call until the gate had opened.
            waiting_ = true;
            gate_.wait();
        }
        store_->Transact(work);
    }
    std::optional<wire::Player> FindAccount(const std::string& secretHash) override {
        return store_->FindAccount(secretHash);
    }
    void AddAccount(const wire::Player& player, const std::string& secretHash, std::int64_t now) override {
        store_->AddAccount(player, secretHash, now);
    }
    DataNode Load(const std::string& collection, const std::string& key) override {
        return store_->Load(collection, key);
    }
    DataNode LoadCollection(const std::string& collection) override { return store_->LoadCollection(collection); }
    void Save(const std::string& collection, const std::string& key, const DataNode& document) override {
        store_->Save(collection, key, document);
    }
    std::int64_t LastSequence(const std::string& userId, const std::string& writer) override {
        return store_->LastSequence(userId, writer);
    }
    void SetLastSequence(const std::string& userId, const std::string& writer, std::int64_t sequence) override {
        store_->SetLastSequence(userId, writer, sequence);
    }
    void RaiseProgress(const std::string& userId, const std::string& achievement, double percent) override {
        store_->RaiseProgress(userId, achievement, percent);
    }
    std::vector<std::string> UnlockedAchievements(const std::string& userId) override {
        return store_->UnlockedAchievements(userId);
    }
    void RaiseScore(const wire::Player& player, const std::string& leaderboard, std::int64_t score,
                    std::int64_t now) override {
        store_->RaiseScore(player, leaderboard, score, now);
    }
    wire::Scores BestScores(const std::string& leaderboard, int count, const std::string& userId) override {
        return store_->BestScores(leaderboard, count, userId);
    }
    void AddEvent(const std::string& userId, const std::string& name, const DataNode& parameters,
                  std::int64_t now) override {
        store_->AddEvent(userId, name, parameters, now);
    }

private:
    std::unique_ptr<Store> store_;
    // Atomic because the test's thread and the lane's thread both use these flags without a lock.
    std::atomic<bool> held_ = false;
    std::atomic<bool> waiting_ = false;
    std::atomic<bool> cut_ = false;
    std::latch gate_{1};
};

// The backend's thread, which is the test's: the storage lane's answers wait here until the test runs them.
class Relay {
public:
    StorageLane::Post Post() {
        // Called by the lane, it only queues the answer, which then runs on the thread that calls
        // RunUntil. It keeps a pointer to this Relay, so the Relay has to outlive the lane.
        return [this](std::function<void()> answer) {
            const std::lock_guard lock(mutex_);
            posted_.push_back(std::move(answer));
            arrived_.notify_one();
        };
    }

    // Runs the answers as they come until `done` holds, for at most five seconds.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is checked before the first wait and after each answer, so answers left
        // over once it holds stay queued for the next call. The deadline limits the waiting only:
        // an answer already queued when it passes is still run.
        for (const auto end = std::chrono::steady_clock::now() + 5s; !done();) {
            std::unique_lock lock(mutex_);
            if (!arrived_.wait_until(lock, end, [this] { return !posted_.empty(); })) return false;
            const auto answer = std::move(posted_.front());
            posted_.pop_front();
            // Unlocked first so that the lane can go on posting while the answer runs, and so that
            // the answer may itself lead to a post.
            lock.unlock();
            answer();
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    std::condition_variable arrived_;
};

// A connection that writes down every reply, in the order they come.
struct Guest : wire::Peer {
    explicit Guest(Backend& backend) : session(backend, *this) {}

    void Send(std::string message) override { replies.push_back(wire::Decode<wire::Reply>(message)); }
    void Close() override { closed = true; }

    std::int64_t Ask(wire::Ask ask) {
        // Numbers start at 1. What the session answers at once is in `replies` before Ask returns;
        // what needs the lane comes only while the relay runs.
        session.Receive(wire::Encode(wire::Request{++requests, std::move(ask)}));
        return requests;
    }
    const wire::Answer* AnswerTo(std::int64_t request) const {
        // Finds the first reply only, though EnterRooms and Listen can be answered several times
        // under one number. The pointer leads into `replies`, so another Send or a clear may leave
        // it dangling.
        const auto reply = std::ranges::find(replies, request, &wire::Reply::id);
        return reply == replies.end() ? nullptr : &reply->answer;
    }
    std::vector<std::int64_t> Answered() const {
        std::vector<std::int64_t> requests;
        for (const wire::Reply& reply : replies) requests.push_back(reply.id);
        return requests;
    }
    void SignIn(Relay& relay, const std::string& name) {
        const std::int64_t prove = Ask(wire::Prove{wire::Sha256(name), name});
        // A failed ASSERT leaves only this function; the caller goes on with an empty `id`.
        ASSERT_TRUE(relay.RunUntil([&] { return AnswerTo(prove); }));
        const auto& proven = std::get<wire::Proven>(*AnswerTo(prove));
        id = proven.player.userId;
        Ask(wire::SignIn{proven.code});
        // Drops the sign-in's replies, so that Answered lists only what a test asks for
        // afterwards.
        replies.clear();
    }
    std::int64_t Commit(std::int64_t sequence, const std::string& key, DataNode value) {
        return Ask(wire::Commit{id, "run", sequence, {{{"users", id, key}, std::move(value)}}});
    }

    Session session;
    std::vector<wire::Reply> replies;
    std::int64_t requests = 0;
    std::string id;
    bool closed = false;
};

// Members are destroyed in reverse order: the guests before the backend their sessions refer to,
// the backend with its lane before the relay it posts to, and the folder last.
class StorageLaneTest : public testing::Test {
protected:
    StorageLaneTest() {
        // The lane has to be in place before the sign-ins, whose proofs are answered through the
        // relay.
        backend.lane = MakeWorkerLane(store, relay.Post());
        ann.SignIn(relay, "Ann");
        bob.SignIn(relay, "Bob");
    }
    // The lane's thread must not be left waiting.
    ~StorageLaneTest() override { store.Release(); }

    // As another connection to the database finds it, while the lane's thread may be using its own.
    DataNode OnDisk(const std::string& userId) const { return OpenSqliteStore(folder.Path())->Load("users", userId); }

    TemporaryFolder folder;
    Relay relay;
    Backend backend{{}, std::make_unique<HeldStore>(OpenSqliteStore(folder.Path()))};
    // The cast holds because the line above puts a HeldStore there; replacing backend.store would
    // leave this reference dangling.
    HeldStore& store = static_cast<HeldStore&>(*backend.store);
    Guest ann{backend}, bob{backend};
    const DataNode one{std::int64_t{1}};
};

TEST_F(StorageLaneTest, ARoomsEventsPassWhileTheStoreIsHeldAndTheHeldWritesAreAnsweredOnceOnDisk) {
    const std::int64_t stream = ann.Ask(wire::EnterRooms{"ann"});
    bob.Ask(wire::EnterRooms{"bob"});
    ann.Ask(wire::CreateRoom{"R", {}});
    bob.Ask(wire::JoinRoom{"R"});
    // On the heap, so that it can be destroyed while its commit is still held.
    auto gone = std::make_unique<Guest>(backend);
    gone->SignIn(relay, "Gone");
    const std::string goneId = gone->id;

    store.Hold();
    gone->Commit(1, "n", one);
    ASSERT_TRUE(store.Waits());
    gone.reset();
    const std::int64_t commit = ann.Commit(1, "n", one);
    // Without the news of entering and joining, the first reply left under `stream` is the event
    // itself.
    ann.replies.clear();
    bob.Ask(wire::RaiseEvent{7, {wire::Int{3}}});
    const std::int64_t hello = ann.Ask(wire::Hello{});
    // Both replies came without the relay running. The commit's number is missing because its
    // answer is still held back.
    EXPECT_EQ(ann.Answered(), (std::vector{stream, hello}));
    EXPECT_EQ(Describe(std::get<wire::RoomNews>(*ann.AnswerTo(stream))), "event 7 from 2 [i3]");

    store.Release();
    // The vanished guest's commit entered the lane first, so it is on disk by the time Ann's is
    // answered.
    ASSERT_TRUE(relay.RunUntil([&] { return ann.AnswerTo(commit); }));
    EXPECT_THAT(std::get<wire::Committed>(*ann.AnswerTo(commit)).refusals, ElementsAre(""));
    EXPECT_EQ(OnDisk(ann.id)["n"], one);
    EXPECT_EQ(OnDisk(goneId)["n"], one) << "a session that has gone still has its writes kept";
}

TEST_F(StorageLaneTest, ASessionsJobsAnswerInOrderAndNoneOvertakesAFailedCommit) {
    // Set through a second connection, the trigger makes the database itself refuse a document
    // whose JSON contains "fault" and lets the others through.
    SqliteFile(folder.Path() / kSqliteFileName)
        .RunScript(
            "CREATE TRIGGER fault BEFORE INSERT ON documents WHEN new.json LIKE '%fault%' "
            "BEGIN SELECT raise(ABORT, 'fault'); END");
    store.Hold();
    const std::int64_t first = ann.Commit(1, "n", one);
    ASSERT_TRUE(store.Waits());
    // These wait together, and run in one transaction.
    const std::int64_t read = ann.Ask(wire::Read{{"users", ann.id}});
    const std::int64_t failed = ann.Commit(2, "n", DataNode("fault"));
    ann.Commit(3, "m", one);
    const std::int64_t other = bob.Commit(1, "n", one);
    const std::int64_t listen = bob.Ask(wire::Listen{{{"users", bob.id}}});
    store.Release();

    ASSERT_TRUE(relay.RunUntil([&] { return ann.closed && bob.AnswerTo(listen); }));
    // Commit 3 gets no answer and, as the check on disk shows, leaves no "m": the failure of
    // commit 2 ends Ann's session. Bob's jobs from the same wait still succeed.
    EXPECT_EQ(ann.Answered(), (std::vector{first, read, failed}));
    EXPECT_EQ(std::get<DataNode>(*ann.AnswerTo(read)), DataNode(DataNode::Entries{{"n", one}}));
    const auto& refusal = std::get<wire::Refusal>(*ann.AnswerTo(failed));
    EXPECT_EQ(refusal.cause, wire::Refusal::Cause::storage);
    EXPECT_THAT(refusal.reason, HasSubstr("fault"));
    EXPECT_EQ(OnDisk(ann.id), DataNode(DataNode::Entries{{"n", one}}));

    EXPECT_EQ(bob.Answered(), (std::vector{other, listen}));
    EXPECT_EQ(std::get<DataNode>(*bob.AnswerTo(listen))["n"], one);
    const DataNode two("two");
    bob.Commit(2, "n", two);
    EXPECT_TRUE(relay.RunUntil([&] {
        // The change comes as one more reply under the Listen's number. The last reply may also be
        // the commit's own answer, which holds another type, hence get_if.
        const wire::Reply& last = bob.replies.back();
        const auto* value = std::get_if<DataNode>(&last.answer);
        return last.id == listen && value && (*value)["n"] == two;
    })) << "a listener reads the change again";
}

TEST_F(StorageLaneTest, WhenNoTransactionBeginsEveryWaitingJobFailsAndTheNextBatchRuns) {
    store.Hold();
    const std::int64_t first = ann.Commit(1, "n", one);
    ASSERT_TRUE(store.Waits());
    ann.Commit(2, "m", one);
    const std::int64_t read = bob.Ask(wire::Read{{"users", bob.id}});
    // Cut before the release; the other way round, the waiting jobs could run before the cut.
    store.CutOff(true);
    store.Release();
    ASSERT_TRUE(relay.RunUntil([&] { return ann.closed && bob.closed; }));
    EXPECT_EQ(ann.Answered(), (std::vector{first}));
    EXPECT_EQ(std::get<wire::Refusal>(*ann.AnswerTo(first)).cause, wire::Refusal::Cause::storage);
    EXPECT_EQ(bob.Answered(), (std::vector{read}));

    store.CutOff(false);
    // Ann's and Bob's sessions are closed by now, so a new guest has to show that the lane still
    // works.
    Guest cyd{backend};
    cyd.SignIn(relay, "Cyd");
    const std::int64_t later = cyd.Commit(1, "n", one);
    ASSERT_TRUE(relay.RunUntil([&] { return cyd.AnswerTo(later); }));
    EXPECT_EQ(OnDisk(cyd.id)["n"], one);
    EXPECT_EQ(OnDisk(ann.id), DataNode()) << "the failed commits left nothing";
}

}  // namespace

}  // namespace backend
