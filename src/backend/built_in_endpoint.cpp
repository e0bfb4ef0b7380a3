/*
 * Links a game to the built-in backend through a pipe, and moves virtual time on with the game's
 * frames. Sending, hanging up and advancing all wake the backend, which in virtual time does its
 * work before the call returns.
 */
#include "backend/built_in_endpoint.h"

#include <cmath>

namespace backend {

namespace {

class PipeLink : public wire::Link {
public:
    PipeLink(BuiltInBackend& backend, std::shared_ptr<wire::Pipe> pipe) : backend_(backend), pipe_(std::move(pipe)) {}
    ~PipeLink() override {
        pipe_->Cut();
        backend_.Wake();
    }

    void Send(std::string message) override {
        pipe_->SendTo(wire::Pipe::backend, std::move(message));
        backend_.Wake();
    }
    std::optional<std::string> Receive() override { return pipe_->ReceiveAt(wire::Pipe::game); }
    std::optional<Failure> Failed() const override {
        if (!pipe_->EndedAt(wire::Pipe::game)) return std::nullopt;
        return Failure{"the built-in backend hung up"};
    }

private:
    BuiltInBackend& backend_;
    std::shared_ptr<wire::Pipe> pipe_;
};

}  // namespace

// Starting from the later of the two clocks lets a game whose clock is behind move the backend's
// time from its first frames.
BuiltInEndpoint::BuiltInEndpoint(std::shared_ptr<BuiltInBackend> backend, std::int64_t deviceTime,
                                 DataNode firstProfile)
    : backend_(std::move(backend)),
      privileges_{.signInAsAnyone = true, .firstProfile = std::move(firstProfile)},
      start_(std::max(deviceTime, backend_->Now())) {}

std::unique_ptr<wire::Link> BuiltInEndpoint::Connect() {
    pipe_ = backend_->Accept(privileges_);
    pipe_->SetDelay(delay_);
    return std::make_unique<PipeLink>(*backend_, pipe_);
}

std::unique_ptr<wire::Link> BuiltInEndpoint::ConnectAside() {
    return std::make_unique<PipeLink>(*backend_, backend_->Accept(privileges_));
}

void BuiltInEndpoint::Advance(double seconds) {
    elapsed_ += seconds;
    // The total is rounded, not each step: 60 frames of 1/60 second make 1000 ms, where steps
    // rounded to 17 would make 1020.
    backend_->Reach(start_ + std::llround(elapsed_ * 1000));
    // Both clocks move before the wake-up, so the backend works at the new time.
    pipe_->Advance(seconds);
    backend_->Wake();
}

void BuiltInEndpoint::SetDelay(double seconds) {
    pipe_->SetDelay(delay_ = seconds);
}

}  // namespace backend
