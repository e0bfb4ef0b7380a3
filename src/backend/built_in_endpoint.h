#pragma once

#include "backend/built_in_backend.h"

namespace backend {

// One game's way to a built-in backend. Its frames move its pipe's time on, and the backend's virtual clock: games
// that take turns frame by frame move that no faster than one does.
class BuiltInEndpoint : public wire::Endpoint {
public:
    // `deviceTime` is the game's clock now, in milliseconds since the epoch.
    BuiltInEndpoint(std::shared_ptr<BuiltInBackend> backend, std::int64_t deviceTime, DataNode firstProfile);

    std::string Name() const override { return "built-in"; }
    std::unique_ptr<wire::Link> Connect() override;
    void Advance(double seconds) override;

    // How long each of the game's messages takes, either way.
    void SetDelay(double seconds);
    // A link beside the game's, on which nothing is delayed.
    std::unique_ptr<wire::Link> ConnectAside();
    const DataNode& FirstProfile() const { return privileges_.firstProfile; }

private:
    std::shared_ptr<BuiltInBackend> backend_;
    Privileges privileges_;
    std::shared_ptr<wire::Pipe> pipe_ = std::make_shared<wire::Pipe>();  // the latest
    std::int64_t start_;
    double elapsed_ = 0;
    double delay_ = 0;
};

}  // namespace backend
