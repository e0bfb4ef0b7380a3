/*
 * Reads and writes one player's counts in the database and puts each outcome in the label. Each
 * path is built by CountPath, and the answers to reads arrive in callbacks, so a method may return
 * before its result is shown.
 */
#include "services/leaderboards/fb_data.h"

#include "platform/text_format.h"
#include "profile/account/authentificate.h"

namespace {

// For the count "victory" the path is users, then the player's id, then victory.
DataPath CountPath(const std::string& userUniqueID_i, const std::string& count) {
    return {"users", userUniqueID_i, count};
}

}  // namespace

void FBData::UpdateCloudDB(const std::string& userUniqueID_i, int victoryNumb_i) {
    Database::Write(CountPath(userUniqueID_i, "victory"), {std::int64_t{victoryNumb_i}});
}

void FBData::RetrieveData(const std::string& userUniqueID_i) {
    Database::Read(CountPath(userUniqueID_i, "victory")).Then(this, [this](const Task<DataNode>& read) {
        FBData_ValueChanged(read);
    });
}

void FBData::FBData_ValueChanged(const Task<DataNode>& change) {
    if (change.Failed()) return Show(change.Error());
    // A node that holds no text is shown as "nothing", which keeps it apart from a failed read,
    // shown by its error.
    Show(change.Result().AsText().value_or("nothing"));
}

void FBData::Increment(const std::string& userUniqueID_i, const std::string& count) {
    Show("Reading the " + count + " count…");
    const DataPath path = CountPath(userUniqueID_i, count);
    Database::Read(path).Then(this, [this, path, count](const Task<DataNode>& read) {
        if (read.Failed()) return Show("The " + count + " count cannot be read: " + read.Error());
        // A stored 4 becomes 5; a count that does not read as a number is taken as 0 and becomes
        // 1. A failed read has returned by now, since taking it for 0 would overwrite a good
        // count.
        const int next = read.Result().AsInt().value_or(0) + 1;
        Database::Write(path, {std::int64_t{next}});
        Show(Text("The ", count, " count is now ", next));
    });
}

// The caller gets a task that the read settles later. Being signed out and a failed read both fail
// the task; a missing count is an ordinary answer, false.
Task<bool> FBData::SaveExist() {
    Task<bool> answer;
    const std::string me = Authentificate::authentificate ? Authentificate::authentificate->userUniqueID : "";
    if (me.empty()) {
        answer.Fail("nobody is signed in");
        return answer;
    }
    Database::Read(CountPath(me, "victory")).Then(this, [answer](const Task<DataNode>& read) {
        read.Failed() ? answer.Fail(read.Error()) : answer.Succeed(read.Result().Exists());
    });
    return answer;
}

void FBData::Show(const std::string& text) {
    if (dataTxt) dataTxt->text = text;
}
