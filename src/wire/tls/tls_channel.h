#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>

#include "wire/link.h"

namespace wire {

// Messages over TLS, each behind its length. A subclass shakes hands, then calls `Open`. It lives for as long as it
// has something to wait for. Asio's headers are slow to compile, so only the two subclasses include this one.
class TlsChannel : public Peer, public std::enable_shared_from_this<TlsChannel> {
public:
    void Send(std::string message) override;
    void Close() override;
    // Hangs up at once.
    virtual void Abort(const std::string& reason);
    // Bytes that the other end has not taken yet.
    std::size_t Unsent() const { return queued_.size() + writing_.size(); }

protected:
    TlsChannel(asio::ip::tcp::socket socket, asio::ssl::context& context, std::size_t largestMessage);

    // With Nagle's algorithm off already, so that no flight of the handshake waits for the other end's delayed
    // acknowledgement; then `next`.
    void ShakeHands(asio::ssl::stream_base::handshake_type side, auto next) {
        asio::error_code ignored;
        stream_.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
        stream_.async_handshake(side, Then(next));
    }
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

    asio::ssl::stream<asio::ip::tcp::socket> stream_;

private:
    void ReadMore();
    void DeliverWholeMessages();
    void WriteMore();

    const std::size_t largestMessage_;
    std::array<char, 2048> chunk_;
    std::string received_;
    std::string queued_;
    std::string writing_;
    bool open_ = false;
    bool flushing_ = false;  // a write is on its way once the running handlers end
    bool closing_ = false;
    bool aborted_ = false;
};

}  // namespace wire
