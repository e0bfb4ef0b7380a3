#pragma once

#include <filesystem>
#include <future>

#include "platform/task.h"
#include "wire/messages.h"

// The writes that the backend has not acknowledged yet, one commit to a frame, and their file.
class Outbox {
public:
    Outbox();

    // Sends what earlier runs left of this player's, ahead of every other call.
    void Resume(const std::string& userId);
    Task<> Add(wire::Write write);
    void BeginFrame();
    void EndFrame();
    // As the game quits: waits until the file holds every write.
    void Close();

    // Saves the file, and fails when that does or when the file could not be read.
    Task<> Check();
    bool Acknowledged() const { return unanswered_ == 0; }

private:
    using Tasks = std::vector<Task<>>;

    void Load();
    void OpenCommit();
    std::function<void(const wire::Answer&)> Settler(const wire::Commit& commit, std::shared_ptr<Tasks> tasks);
    void CloseCommit();
    void BeginSave();
    void EndSave();

    std::filesystem::path file_;
    std::vector<wire::Commit> kept_;
    int unanswered_ = 0;

    wire::Commit next_;             // without its writes
    wire::Commit* open_ = nullptr;  // this frame's, in its place among the connection's calls
    std::shared_ptr<Tasks> openTasks_;
    std::size_t openBytes_ = 0;

    std::future<void> saving_;
    bool changed_ = false;
    bool unreadable_ = false;  // then nothing may take the file's place
    std::string fault_;
    double nextAttempt_ = 0;
    Tasks checks_;  // for the next save to answer
    Tasks checksUnderWay_;
};
