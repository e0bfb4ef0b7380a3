#include "wire/tls/tls_channel.h"

#include <asio/write.hpp>

namespace wire {
namespace {

constexpr std::size_t kLengthBytes = 4;

}  // namespace

TlsChannel::TlsChannel(asio::ip::tcp::socket socket, asio::ssl::context& context, std::size_t largestMessage)
    : stream_(std::move(socket), context), largestMessage_(largestMessage) {}

void TlsChannel::Open() {
    asio::error_code ignored;
    stream_.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
    open_ = true;
    ReadMore();
    WriteMore();
}

void TlsChannel::Send(std::string message) {
    if (closing_ || aborted_) return;
    for (std::size_t byte = kLengthBytes; byte-- > 0;) queued_ += static_cast<char>(message.size() >> 8 * byte);
    queued_ += message;
    WriteMore();
}

void TlsChannel::Close() {
    closing_ = true;
    WriteMore();
}

void TlsChannel::Abort(const std::string&) {
    aborted_ = true;
    std::string().swap(queued_);
    asio::error_code ignored;
    stream_.next_layer().close(ignored);
}

// It reads on while closing: a socket closed with bytes unread is reset, and the last message could be lost.
void TlsChannel::ReadMore() {
    stream_.async_read_some(asio::buffer(chunk_), Then([this](std::size_t size) {
                                if (!closing_) received_.append(chunk_.data(), size);
                                DeliverWholeMessages();
                                ReadMore();
                            }));
}

void TlsChannel::DeliverWholeMessages() {
    while (!closing_ && !aborted_ && received_.size() >= kLengthBytes) {
        std::size_t length = 0;
        for (const unsigned char byte : received_.substr(0, kLengthBytes)) length = length << 8 | byte;
        if (length > largestMessage_) return OnOversized();
        if (received_.size() < kLengthBytes + length) return;
        std::string message = received_.substr(kLengthBytes, length);
        received_.erase(0, kLengthBytes + length);
        OnMessage(std::move(message));
    }
}

void TlsChannel::WriteMore() {
    if (!open_ || !writing_.empty()) return;
    if (queued_.empty()) {
        asio::error_code ignored;
        if (closing_) stream_.next_layer().shutdown(asio::socket_base::shutdown_send, ignored);
        return;
    }
    writing_.swap(queued_);
    asio::async_write(stream_, asio::buffer(writing_), Then([this](std::size_t) {
                          writing_.clear();
                          WriteMore();
                      }));
}

}  // namespace wire
