/*
 * Gathers the writes of a frame into one commit, sends it through the connection and keeps a copy
 * in a file until the backend answers it. The first Add of a frame places the commit in the
 * connection's queue, later ones append to it there, and EndFrame closes it and starts a save on
 * another thread. BeginFrame collects the result of that save and answers the checks that waited
 * for it. An answer settles the commit's tasks and takes it out of kept_, which calls for another
 * save.
 */
#include "platform/online/outbox.h"

#include <fstream>
#include <ranges>

#include "platform/engine/engine.h"
#include "platform/engine/host/file_descriptor.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/online/connection.h"
#include "platform/per_engine.h"
#include "wire/codec.h"
#include "wire/secrets.h"

namespace {

constexpr std::size_t kWriterDigits = 16;
constexpr double kRetrySeconds = 3;

// Throws `wire::Malformed` when no request can carry it.
std::size_t SizeOf(wire::Commit commit) {
    return wire::Encode(wire::Request{0, std::move(commit)}).size();
}

}  // namespace

Outbox::Outbox() {
    const auto* endpoint = PerEngine<Connection>().Endpoint();
    if (!endpoint) return;
    file_ = FolderFor(*endpoint) / "outbox";
    // A new writer for each run: sequence numbers count within a run, so a commit is told apart by
    // writer and sequence together.
    next_.writer = wire::RandomDigits(kWriterDigits);
    if (exists(file_)) Load();
}

void Outbox::Close() {
    // The save under way must end first, since BeginSave overwrites saving_. If it failed, EndSave
    // sets changed_ and the writes get one more attempt here, without the usual delay.
    EndSave();
    CloseCommit();
    if (changed_) BeginSave();
    EndSave();
}

void Outbox::Load() {
    try {
        std::ifstream stream(file_, std::ios::binary);
        kept_ = wire::Decode<std::vector<wire::Commit>>(std::string(std::istreambuf_iterator(stream), {}));
    } catch (const std::exception& error) {
        // kept_ stays empty, BeginSave writes nothing from now on, and fault_ stays set, so each
        // Check fails with this text.
        unreadable_ = true;
        fault_ = Text(file_.string(), " is unreadable (", error.what(), "): restore it, or remove it to go on without");
        Log::Error(fault_);
    }
}

void Outbox::Resume(const std::string& userId) {
    next_.userId = userId;
    // Backwards, because each call goes to the very front: commits 5, 6 and 7 are placed as 7, 6,
    // 5 and leave as 5, 6, 7. Other players' commits stay in kept_ for their own Resume.
    for (const wire::Commit& commit : kept_ | std::views::reverse) {
        if (commit.userId != userId) continue;
        PerEngine<Connection>().PlaceFirst(
            {commit, Settler(commit, std::make_shared<Tasks>(commit.writes.size())), Connection::Kind::lasting});
    }
}

// A commit that the backend cannot read would block all later ones for ever, so each write is tried here first.
Task<> Outbox::Add(wire::Write write) {
    const Task<> task;
    const auto refuse = [&](const std::string& reason) {
        PerEngine<Connection>().Refuse({.onAnswer = [task](const wire::Answer& no) { FailTask(task, no); }}, reason);
        return task;
    };
    if (next_.userId.empty()) return refuse("nobody is signed in");
    try {
        // What the write adds to a commit is the difference between one that holds it and an empty
        // one. The check comes before OpenCommit, so a refused write neither uses up a sequence
        // number nor opens an empty commit.
        const std::size_t bytes = SizeOf({.writes = {write}}) - SizeOf({});
        if (SizeOf(next_) + openBytes_ + bytes > wire::kLargestRequest) throw wire::Malformed("too much in one frame");
        openBytes_ += bytes;
    } catch (const wire::Malformed& error) {
        Log::Warning("A write is refused: ", error.what());
        return refuse(error.what());
    }
    if (!open_) OpenCommit();
    open_->writes.push_back(std::move(write));
    return openTasks_->emplace_back(task);
}

void Outbox::OpenCommit() {
    ++next_.sequence;
    openTasks_ = std::make_shared<Tasks>();
    wire::Ask& ask = PerEngine<Connection>().Place({next_, Settler(next_, openTasks_), Connection::Kind::lasting});
    // Points into the connection's own call, so the entry must stay in place until CloseCommit,
    // within the same frame, copies it and lets go.
    open_ = &std::get<wire::Commit>(ask);
}

void Outbox::CloseCommit() {
    if (!open_) return;
    kept_.push_back(*std::exchange(open_, nullptr));
    openBytes_ = 0;
    changed_ = true;
}

std::function<void(const wire::Answer&)> Outbox::Settler(const wire::Commit& commit, std::shared_ptr<Tasks> tasks) {
    ++unanswered_;
    // Writer and sequence are copied, since the commit passed in may be next_, which changes. The
    // tasks are shared, because Add appends to them after this is made.
    return [this, writer = commit.writer, sequence = commit.sequence, tasks](const wire::Answer& answer) {
        --unanswered_;
        const auto* outcome = std::get_if<wire::Committed>(&answer);
        // Without one verdict for each write nothing can be matched, so all tasks fail and the
        // commit stays in kept_.
        if (!outcome || outcome->refusals.size() != tasks->size()) {
            for (const Task<>& task : *tasks) FailTask(task, answer);
            return;
        }
        std::erase_if(kept_, [&](const auto& kept) { return kept.sequence == sequence && kept.writer == writer; });
        changed_ = true;
        // Verdicts and tasks run in step, and an empty text means accepted: with "" and "full" the
        // first task succeeds and the second fails.
        for (auto task = tasks->begin(); const std::string& refusal : outcome->refusals) {
            if (!refusal.empty()) Log::Warning("A write is refused: ", refusal);
            refusal.empty() ? task->Succeed() : task->Fail(refusal);
            ++task;
        }
    };
}

Task<> Outbox::Check() {
    // Forces a save even when nothing has changed, and the next line cancels any wait after a
    // failure.
    changed_ = true;
    nextAttempt_ = 0;
    return checks_.emplace_back();
}

void Outbox::BeginFrame() {
    if (saving_.valid() && saving_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    EndSave();
    // These checks were asked before the save began. One asked during it sits in checks_ and waits
    // for the next save.
    for (const Task<>& check : std::exchange(checksUnderWay_, {})) {
        if (!fault_.empty()) PerEngine<Connection>().trouble = BackendLink::Trouble::storage;
        fault_.empty() ? check.Succeed() : check.Fail(fault_);
    }
}

void Outbox::EndFrame() {
    CloseCommit();
    if (changed_ && !saving_.valid() && Time::UnscaledSinceLaunch() >= nextAttempt_) BeginSave();
}

void Outbox::BeginSave() {
    // Cleared before the save starts, so that a change made meanwhile asks for another one.
    changed_ = false;
    checksUnderWay_ = std::exchange(checks_, {});
    if (file_.empty() || unreadable_) return;
    // The bytes are encoded here, before the thread starts, so the thread does not touch kept_
    // while the game goes on changing it.
    saving_ = std::async(std::launch::async, [file = file_, bytes = wire::Encode(kept_)] { ReplaceFile(file, bytes); });
    // On virtual time the disk's pace must not show in the run.
    if (Engine::Current().Options().virtualTime) saving_.wait();
}

void Outbox::EndSave() {
    if (!saving_.valid()) return;
    try {
        saving_.get();
        fault_.clear();
    } catch (const std::system_error& error) {
        fault_ = Text("the unsent writes are not saved: ", error.what());
        Log::Error(fault_);
        // The file lacks the latest commits, so a save stays due, but not before three seconds
        // have passed.
        changed_ = true;
        nextAttempt_ = Time::UnscaledSinceLaunch() + kRetrySeconds;
    }
}
