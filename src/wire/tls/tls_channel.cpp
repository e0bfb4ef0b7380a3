/*
 * Drives OpenSSL over a non-blocking socket and cuts the decrypted stream into messages. `Pump` is
 * the centre: it goes on with the handshake until that is done, and after `Open` it reads,
 * delivers and writes until the socket blocks. `Await` then arranges for `Pump` to run again when
 * the socket is ready. `Send` only queues and has the write posted, while `Close` lets the queue
 * drain and `Abort` drops it. The object must be owned by a `shared_ptr`, since pending handlers
 * keep it alive.
 */
#include "wire/tls/tls_channel.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <asio/post.hpp>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace wire {
namespace {

constexpr std::size_t kLengthBytes = 4;

// What OpenSSL's last failure on this thread was, in its own words.
std::string Failure(int error) {
    if (error == SSL_ERROR_ZERO_RETURN) return "the other end closed the connection";
    if (const unsigned long reason = ERR_get_error()) {
        const char* text = ERR_reason_error_string(reason);
        return text ? text : "the TLS library failed";
    }
    return errno ? std::strerror(errno) : "the other end closed the connection";
}

// OpenSSL's own socket BIO writes with write(), which raises SIGPIPE in a game whose server has gone; this one sends
// with MSG_NOSIGNAL. Its data is the socket's descriptor.
int SocketIo(BIO* bio, char* data, int size, bool sending) {
    // `SSL_get_error` reads these flags, so a stale one would make a real failure look like a
    // socket that is merely not ready.
    BIO_clear_retry_flags(bio);
    const int socket = static_cast<int>(reinterpret_cast<std::intptr_t>(BIO_get_data(bio)));
    const ssize_t done = sending ? send(socket, data, size, MSG_NOSIGNAL) : recv(socket, data, size, 0);
    if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        sending ? BIO_set_retry_write(bio) : BIO_set_retry_read(bio);
    }
    return static_cast<int>(done);
}

BIO_METHOD* SocketMethod() {
    // Made once, at first use, and shared by the channels from then on.
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "game socket");
        BIO_meth_set_write(made, [](BIO* bio, const char* data, int size) {
            return SocketIo(bio, const_cast<char*>(data), size, true);
        });
        BIO_meth_set_read(made, [](BIO* bio, char* data, int size) { return SocketIo(bio, data, size, false); });
        // Nothing is buffered here, so a flush succeeds at once. OpenSSL flushes during the
        // handshake and takes 0 for a failure.
        BIO_meth_set_ctrl(made, [](BIO*, int command, long, void*) -> long { return command == BIO_CTRL_FLUSH; });
        BIO_meth_set_create(made, [](BIO* bio) {
            BIO_set_init(bio, 1);
            return 1;
        });
        return made;
    }();
    return method;
}

}  // namespace

TlsChannel::TlsChannel(asio::ip::tcp::socket socket, asio::ssl::context& context, std::size_t largestMessage)
    : socket_(std::move(socket)), ssl_(SSL_new(context.native_handle()), SSL_free), largestMessage_(largestMessage) {
    if (!ssl_) throw std::runtime_error("the TLS library cannot make a connection");
    // A blocked write is tried again from `outgoing_`, which may have grown and moved in memory
    // meanwhile; OpenSSL refuses that without the moving-buffer mode.
    SSL_set_mode(ssl_.get(),
                 SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    // One read of the socket takes every record that has come.
    SSL_set_read_ahead(ssl_.get(), 1);
}

TlsChannel::~TlsChannel() = default;

void TlsChannel::ShakeHands(Side side, std::function<void()> next) {
    asio::error_code error;
    socket_.set_option(asio::ip::tcp::no_delay(true), error);
    if (!error) socket_.non_blocking(true, error);
    BIO* bio = error ? nullptr : BIO_new(SocketMethod());
    // A null `bio` also stands for a failed socket option. `next` is never called then.
    if (!bio) return Abort("the socket cannot take TLS");
    BIO_set_data(bio, reinterpret_cast<void*>(static_cast<std::intptr_t>(socket_.native_handle())));
    // Passing the same BIO for both directions hands over one reference, which the SSL object
    // frees.
    SSL_set_bio(ssl_.get(), bio, bio);
    side == Side::client ? SSL_set_connect_state(ssl_.get()) : SSL_set_accept_state(ssl_.get());
    shaken_ = std::move(next);
    Pump();
}

void TlsChannel::Open() {
    open_ = true;
    Pump();
}

void TlsChannel::Send(std::string message) {
    if (closing_ || aborted_) return;
    // Highest byte first: a size of 300 goes out as 0, 0, 1, 44.
    for (std::size_t byte = kLengthBytes; byte-- > 0;) outgoing_ += static_cast<char>(message.size() >> 8 * byte);
    outgoing_ += message;
    // What else the handlers that run now send goes out in the same write.
    if (!open_ || awaitingWrite_ || std::exchange(flushing_, true)) return;
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
        self->flushing_ = false;
        if (!self->aborted_) self->WriteMore();
    });
}

void TlsChannel::Close() {
    closing_ = true;
    // Before `Open` nothing is written; the `Pump` there sends the queue and then hangs up.
    if (open_) WriteMore();
}

void TlsChannel::Abort(const std::string&) {
    // Set before the socket closes, so that the waits this cancels find it and do nothing.
    aborted_ = true;
    // The swap gives the memory back, which `clear` need not do. `sent_` must follow to 0, or
    // `Unsent` would wrap around.
    std::string().swap(outgoing_);
    sent_ = 0;
    asio::error_code ignored;
    socket_.close(ignored);
}

void TlsChannel::Pump() {
    if (aborted_) return;
    if (shaken_) {
        ERR_clear_error();
        const int result = SSL_do_handshake(ssl_.get());
        if (result != 1) {
            AwaitSocket(result);
            return;
        }
        // Emptied before the call, because `next` may call `Open`, whose `Pump` must no longer see
        // a handshake.
        std::exchange(shaken_, nullptr)();
        return;
    }
    if (!open_) return;
    ReadAll();
    // Both directions are tried after any wake, as TLS may need to write in order to read, and the
    // reverse. A message handler may have aborted in between.
    if (!aborted_) WriteMore();
}

// It reads on while closing: a socket closed with bytes unread is reset, and the last message could be lost.
void TlsChannel::ReadAll() {
    for (;;) {
        ERR_clear_error();
        const int size = SSL_read(ssl_.get(), chunk_.data(), static_cast<int>(chunk_.size()));
        if (size > 0) {
            if (!closing_) received_.append(chunk_.data(), size);
            continue;
        }
        // The messages that came before the end are still heard.
        const int error = SSL_get_error(ssl_.get(), size);
        // Taken before the messages are delivered: their handlers may use OpenSSL or the system
        // and so overwrite the error queue and `errno`.
        const std::string failure = Blocked(error) ? "" : Failure(error);
        DeliverWholeMessages();
        failure.empty() ? Await(error) : Abort(failure);
        return;
    }
}

void TlsChannel::DeliverWholeMessages() {
    std::size_t begin = 0;
    // `OnMessage` may close or abort, so both flags are checked again before the next message.
    while (!closing_ && !aborted_ && received_.size() - begin >= kLengthBytes) {
        std::size_t length = 0;
        for (std::size_t byte = 0; byte < kLengthBytes; ++byte) {
            length = length << 8 | static_cast<unsigned char>(received_[begin + byte]);
        }
        // Judged by the length alone, before the body has to be complete.
        if (length > largestMessage_) return OnOversized();
        if (received_.size() - begin < kLengthBytes + length) break;
        std::string message = received_.substr(begin + kLengthBytes, length);
        begin += kLengthBytes + length;
        OnMessage(std::move(message));
    }
    // One erase for the whole batch. From 0, 0, 0, 2, 'h', 'i', 0, 0 it delivers "hi" and keeps
    // the last two bytes for the next read.
    received_.erase(0, begin);
}

void TlsChannel::WriteMore() {
    while (sent_ < outgoing_.size()) {
        ERR_clear_error();
        const int size = SSL_write(ssl_.get(), outgoing_.data() + sent_,
                                   static_cast<int>(std::min<std::size_t>(outgoing_.size() - sent_, INT_MAX)));
        if (size <= 0) {
            AwaitSocket(size);
            return;
        }
        // Moves only past what OpenSSL has accepted, so a retry starts at the same byte.
        sent_ += size;
    }
    outgoing_.clear();
    sent_ = 0;
    asio::error_code ignored;
    // Reached only with the queue empty. It ends just the sending side, so `ReadAll` can go on.
    if (closing_) socket_.shutdown(asio::socket_base::shutdown_send, ignored);
}

bool TlsChannel::Blocked(int error) {
    return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
}

void TlsChannel::AwaitSocket(int result) {
    const int error = SSL_get_error(ssl_.get(), result);
    Blocked(error) ? Await(error) : Abort(Failure(error));
}

void TlsChannel::Await(int error) {
    Await(error == SSL_ERROR_WANT_READ ? asio::socket_base::wait_read : asio::socket_base::wait_write);
}

void TlsChannel::Await(asio::socket_base::wait_type wait) {
    bool& awaiting = wait == asio::socket_base::wait_read ? awaitingRead_ : awaitingWrite_;
    // At most one wait is pending in each direction, however often `Pump` blocks.
    if (std::exchange(awaiting, true)) return;
    // `awaiting` refers to a member, which stays valid because `Then` holds the channel. It is
    // cleared before `Pump`, which may need to wait again.
    socket_.async_wait(wait, Then([this, &awaiting] {
                           awaiting = false;
                           Pump();
                       }));
}

}  // namespace wire
