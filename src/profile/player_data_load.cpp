/*
 * Loads the signed-in player's cloud data as a chain of routines, where each step starts the next
 * after its own database answer has arrived. InitCloud opens the chain, which goes through the
 * user's node, the profile, the required version and a fresh server stamp, and the last step sets
 * `cloudConnected`. A step that fails records the reason in `loadProblem` and starts nothing more.
 * Beside the chain, a listener on the stamp keeps VirtualTimeStamp on the server's time.
 */
#include "platform/device.h"
#include "platform/log.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/profile_reader.h"
#include "profile/virtual_time_stamp.h"

namespace {

const std::string& UserId() {
    return Authentificate::authentificate->userUniqueID;
}

DataPath StampPath() {
    return {"users", UserId(), "currentTimeStamp"};
}

// Writes the children that ReadProfile requires of every profile, so the load that follows does
// not find a new player's node damaged. Decks, hearts, cards and quests are left out because the
// reader accepts their absence.
void CreateProfile(const std::string& userId) {
    PlayerDATA::UpdateDB(userId, "soulQty", 1);
    for (const char* counter : {"seedQty", "waterQty", "victoryNumb", "defeatNumb"})
        PlayerDATA::UpdateDB(userId, counter, 0);
    PlayerDATA::UpdateDBBool(userId, "Story/GrowSeed", PlayerDATA::ValueKind::boolean, "false");
    Database::Write({"users", userId, "appVersion"}, {Device::AppVersion()});
}

}  // namespace

void PlayerDATA::InitCloud() {
    loadProblem = LoadProblem::none;
    Database::CheckDependencies().Then(this, [this](const Task<>& check) {
        if (check.Failed()) {
            loadProblem = LoadProblem::deviceStorage;
            return;
        }
        Log::Info("The database is ready for ", UserId());
        StartRoutine(VirtualTimeStamp::virtualTimeStamp->GetTimeStamp());
        StartRoutine(CheckFirstConnectionV2(UserId()));
        // A repeated InitCloud runs the whole chain again, but `exchange` then returns true and no
        // second listener is added.
        if (std::exchange(listening_, true)) return;
        Database::Listen(StampPath(), this, [this](const DataNode& stamp) { HandleTimeStampChange(stamp); });
    });
}

bool PlayerDATA::StopsChain(const Task<DataNode>& read) {
    if (Failed(read)) loadProblem = LoadProblem::backend;
    return read.Failed();
}

// The id is taken by value because the routine goes on using it after the await, when a referenced
// argument might be gone.
Routine PlayerDATA::CheckFirstConnectionV2(std::string userUniqueID_i) {
    const auto read = Database::Read({"users", userUniqueID_i});
    co_await Until(read);
    if (StopsChain(read)) co_return;
    if (!read.Result().Exists()) CreateProfile(userUniqueID_i);
    StartRoutine(GetAllDatas(userUniqueID_i));
}

// Reads the node again, since the copy that CheckFirstConnectionV2 got was taken before
// CreateProfile wrote to it.
Routine PlayerDATA::GetAllDatas(std::string userUniqueID_i) {
    const auto read = Database::Read({"users", userUniqueID_i});
    co_await Until(read);
    if (StopsChain(read)) co_return;
    // A value here is the path of the first bad child. The chain then ends with the sign-in flag
    // not set, though fields read before that child keep their new values.
    if (const auto damaged = ReadProfile(read.Result(), *this)) {
        Log::Error("The profile's ", *damaged, " is missing or malformed");
        loadProblem = LoadProblem::damagedProfile;
        damagedNode = *damaged;
        co_return;
    }
    Authentificate::authentificate->authentificateSucess = true;
    Log::Info("PlayerData is loaded");
    StartRoutine(GetGameVersion());
}

Routine PlayerDATA::GetGameVersion() {
    Log::Info("trying to get the gameVersion");
    const auto read = Database::Read(DataPath{"version"});
    co_await Until(read);
    if (StopsChain(read)) co_return;
    // A version that is absent or not text becomes an empty string, so it ends in `noVersion` just
    // as a stored empty one does.
    version = read.Result().AsText().value_or("");
    if (version.empty()) {
        loadProblem = LoadProblem::noVersion;
        co_return;
    }
    Authentificate::authentificate->SetVersionCode(version);
    Log::Info("The required version is loaded: ", version);
    StartRoutine(UpdateServerTimeStamp());
}

Routine PlayerDATA::UpdateServerTimeStamp() {
    // This write must be finished before CheckAndUpdateItemList reads the same path, or that step
    // could take an earlier session's stamp for the present time.
    const auto write = Database::Write(StampPath(), {DataNode::ServerTime{}});
    co_await Until(write);
    if (write.Failed()) {
        loadProblem = LoadProblem::backend;
        co_return;
    }
    StartRoutine(CheckAndUpdateItemList());
}

Routine PlayerDATA::CheckAndUpdateItemList() {
    const auto stamp = GetTimeStamp();
    co_await Until(stamp);
    if (stamp.Failed()) {
        loadProblem = LoadProblem::backend;
        co_return;
    }
    currentTimeStamp = stamp.Result();
    // The clock gets its base before `cloudConnected` turns true, so code that waits for the flag
    // finds the clock set.
    VirtualTimeStamp::virtualTimeStamp->SetBase(currentTimeStamp);
    cloudConnected = true;
}

// Returns at once with a task that the read completes later through the captured copy. A stamp
// that is absent or not a whole number fails the task, as a failed read does.
Task<std::int64_t> PlayerDATA::GetTimeStamp() {
    const Task<std::int64_t> answer;
    Database::Read(StampPath()).Then(this, [answer](const Task<DataNode>& read) {
        if (Failed(read)) return answer.Fail(read.Error());
        const auto stamp = read.Result().AsLong();
        stamp ? answer.Succeed(*stamp) : answer.Fail("no time stamp is stored");
    });
    return answer;
}

// After a lost link the listener hears the old stamp again, which must not turn the clock back.
void PlayerDATA::HandleTimeStampChange(const DataNode& stamp) {
    const auto time = stamp.AsLong();
    // SetBase also zeroes the elapsed time. With a base of 1000000 and 30 seconds run, the clock
    // shows 1030000, and setting the same base again would drop it to 1000000.
    if (time && *time != VirtualTimeStamp::virtualTimeStamp->baseTimeStamp)
        VirtualTimeStamp::virtualTimeStamp->SetBase(*time);
}
