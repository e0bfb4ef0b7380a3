/*
 * Runs a TLS server on one thread that answers each message with the same bytes. Accepting, the
 * handshakes and the echoing are all callbacks of one event loop, so nothing here takes a lock.
 */
#include "echo_server.h"

#include <asio/io_context.hpp>
#include <thread>

#include "wire/codec.h"
#include "wire/tls/certificate.h"
#include "wire/tls/tls_channel.h"

namespace {

using asio::ip::tcp;

class EchoChannel : public wire::TlsChannel {
public:
    EchoChannel(tcp::socket socket, asio::ssl::context& context)
        : TlsChannel(std::move(socket), context, wire::kLargestRequest) {}

    void Begin() {
        ShakeHands(Side::server, [this] { Open(); });
    }

private:
    void OnMessage(std::string message) override { Send(std::move(message)); }
    void OnOversized() override { Abort("its message is too large"); }
};

// The same kind of certificate and the same TLS as the server's.
asio::ssl::context SelfMadeContext() {
    // One string holds both the certificate and its key, as both calls below read from it.
    const std::string pem = wire::MakeCertificate("echo");
    asio::ssl::context context(asio::ssl::context::tlsv13_server);
    context.use_certificate_chain(asio::buffer(pem));
    context.use_private_key(asio::buffer(pem), asio::ssl::context::pem);
    SSL_CTX_set_num_tickets(context.native_handle(), 0);
    return context;
}

}  // namespace

struct EchoServer::Inside {
    void Accept() {
        acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            if (error) return;
            std::make_shared<EchoChannel>(std::move(socket), context)->Begin();
            Accept();
        });
    }

    asio::io_context io{1};
    asio::ssl::context context = SelfMadeContext();
    // Port 0 lets the system pick a free port, which Port() reads back.
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    std::thread thread;
};

EchoServer::EchoServer() : inside_(std::make_unique<Inside>()) {
    // The first accept is queued before the thread starts, because run() returns at once when it
    // has no work.
    inside_->Accept();
    inside_->thread = std::thread([this] { inside_->io.run(); });
}

EchoServer::~EchoServer() {
    // An accept is still pending, so run() would not return by itself. The join comes before the
    // members go, since destroying a joinable thread ends the program.
    inside_->io.stop();
    inside_->thread.join();
}

std::uint16_t EchoServer::Port() const {
    return inside_->acceptor.local_endpoint().port();
}
