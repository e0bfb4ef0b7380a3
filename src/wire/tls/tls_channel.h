#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/ssl/context.hpp>
#include <functional>
#include <memory>

#include "wire/link.h"

namespace wire {

// Messages over TLS, each behind its length. A subclass shakes hands, then calls `Open`. It lives for as long as it
// has something to wait for. Asio's headers are slow to compile, so only the two subclasses include this one.
//
// OpenSSL works on the socket itself, and Asio only says when the socket is ready: a quiet connection holds no
// buffers, and one wake reads every record that has come.
class TlsChannel : public Peer, public std::enable_shared_from_this<TlsChannel> {
public:
    ~TlsChannel() override;

    void Send(std::string message) override;
    void Close() override;
    // Hangs up at once.
    virtual void Abort(const std::string& reason);
    // Bytes that the other end has not taken yet.
    std::size_t Unsent() const { return outgoing_.size() - sent_; }

protected:
    enum class Side { client, server };

    TlsChannel(asio::ip::tcp::socket socket, asio::ssl::context& context, std::size_t largestMessage);

    // With Nagle's algorithm off already, so that no flight of the handshake waits for the other end's delayed
    // acknowledgement; then `next`.
    void ShakeHands(Side side, std::function<void()> next);
    void Open();
    virtual void OnMessage(std::string message) = 0;
    virtual void OnOversized() = 0;

    // A completion handler that goes on with `next`, or aborts on an error.
    auto Then(auto next) {
        return [self = shared_from_this(), next](const asio::error_code& error, const auto&... results) -> void {
            if (self->aborted_) return;
            error ? self->Abort(error.message()) : next(results...);
        };
    }

    SSL* Ssl() const { return ssl_.get(); }

    asio::ip::tcp::socket socket_;

private:
    // Whatever the socket lets OpenSSL do now: the handshake, or reading and writing.
    void Pump();
    void ReadAll();
    void WriteMore();
    void DeliverWholeMessages();
    // True for the errors of a call that can go on once the socket is ready.
    static bool Blocked(int error);
    // After a call that did not go through: waits for the socket where OpenSSL wants it, or aborts with the reason.
    void AwaitSocket(int result);
    void Await(int error);
    void Await(asio::socket_base::wait_type wait);

    std::unique_ptr<SSL, void (*)(SSL*)> ssl_;
    const std::size_t largestMessage_;
    std::function<void()> shaken_;  // while the handshake goes on
    std::array<char, 2048> chunk_;
    std::string received_;
    std::string outgoing_;
    std::size_t sent_ = 0;  // of `outgoing_`
    bool open_ = false;
    bool flushing_ = false;  // a write is on its way once the running handlers end
    bool awaitingRead_ = false;
    bool awaitingWrite_ = false;
    bool closing_ = false;
    bool aborted_ = false;
};

}  // namespace wire
