/*
 * Answers path requests in order through its PathAgent, in a later frame than the one they were
 * made in.
 */
#include "platform/game_time.h"
#include "platform/pathfinding.h"

void PathRequester::StartPath(Vec2 from, Vec2 to, const Object* owner, std::function<void(const Path&)> done) {
    requests_.push_back({from, to, owner, std::move(done), Time::FrameCount()});
}

void PathRequester::Update() {
    while (Running() && !requests_.empty() && requests_.front().frame < Time::FrameCount()) {
        // Taken off the queue before the callback, which may itself ask for another path; that one
        // waits for a later frame.
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        if (!request.owner) continue;
        const Ref<PathAgent> agent = Get<PathAgent>();
        agent->Plan(request.from, request.to);
        if (request.done) request.done(agent->path_);
    }
}
