#include "wire/tls/tls_channel.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace wire {
namespace {

constexpr std::size_t kLengthBytes = 4;

}  // namespace

TlsChannel::TlsChannel(asio::ip::tcp::socket socket, asio::ssl::context& context, std::size_t largestMessage)
    : stream_(std::move(socket), context), largestMessage_(largestMessage) {}

void TlsChannel::Open() {
    open_ = true;
    ReadMore();
    WriteMore();
}

void TlsChannel::Send(std::string message) {
    if (closing_ || aborted_) return;
    for (std::size_t byte = kLengthBytes; byte-- > 0;) queued_ += static_cast<char>(message.size() >> 8 * byte);
    queued_ += message;
    // What else the handlers that run now send goes out in the same write.
    if (!open_ || !writing_.empty() || std::exchange(flushing_, true)) return;
    asio::post(stream_.get_executor(), [self = shared_from_this()] {
        self->flushing_ = false;
        self->WriteMore();
    });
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
    std::size_t begin = 0;
    while (!closing_ && !aborted_ && received_.size() - begin >= kLengthBytes) {
        std::size_t length = 0;
        for (std::size_t byte = 0; byte < kLengthBytes; ++byte) {
            length = length << 8 | static_cast<unsigned char>(received_[begin + byte]);
        }
        if (length > largestMessage_) return OnOversized();
        if (received_.size() - begin < kLengthBytes + length) break;
        std::string message = received_.substr(begin + kLengthBytes, length);
        begin += kLengthBytes + length;
        OnMessage(std::move(message));
    }
    received_.erase(0, begin);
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
