#pragma once

#include <cstdint>
#include <memory>

// A TLS server on a thread of its own that sends every message straight back: what a round trip costs with no backend
// behind it. It listens on the loopback until it is destroyed.
class EchoServer {
public:
    EchoServer();
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;
    ~EchoServer();

    std::uint16_t Port() const;

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
};
