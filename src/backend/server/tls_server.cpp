#include "backend/server/tls_server.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include "backend/session.h"
#include "wire/codec.h"
#include "wire/tls/certificate.h"
#include "wire/tls/tls_channel.h"

namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// One game's connection. It ends when the handshake or the next whole message takes too long, when it has not signed
// in in time, and when it leaves too much unread.
class ServerChannel : public wire::TlsChannel {
public:
    // `waiting` counts the connections that have not signed in.
    ServerChannel(tcp::socket socket, asio::ssl::context& context, Backend& backend,
                  std::shared_ptr<std::size_t> waiting)
        : TlsChannel(std::move(socket), context, wire::kLargestRequest),
          backend_(backend),
          session_(backend, *this),
          silence_(socket_.get_executor()),
          deadline_(socket_.get_executor()),
          waiting_(std::move(waiting)) {
        ++*waiting_;
    }
    ~ServerChannel() override { StopWaiting(); }

    void Begin() {
        AwaitSilence();
        deadline_.expires_after(std::chrono::round<std::chrono::milliseconds>(wire::kSignInSeconds * 1s));
        deadline_.async_wait([self = shared_from_this()](const asio::error_code& canceled) {
            if (!canceled) self->Abort("it has not signed in in time");
        });
        ShakeHands(Side::server, [this] { Open(); });
    }

    void Send(std::string message) override {
        TlsChannel::Send(std::move(message));
        if (Unsent() <= wire::kLargestBacklog || std::exchange(backlogged_, true)) return;
        backend_.report("a connection is hung up: it leaves more than " + std::to_string(wire::kLargestBacklog >> 20) +
                        " MiB unread");
        Abort("it reads too slowly");
    }

    void Abort(const std::string& reason) override {
        silence_.cancel();
        deadline_.cancel();
        TlsChannel::Abort(reason);
    }

private:
    // A message only notes its time, and the timer looks at it when it runs out.
    void AwaitSilence() {
        silence_.expires_at(heard_ + kSilence);
        silence_.async_wait([this, self = shared_from_this()](const asio::error_code& canceled) {
            if (canceled) return;
            if (std::chrono::steady_clock::now() < heard_ + kSilence) return AwaitSilence();
            Abort("it is silent");
        });
    }

    void OnMessage(std::string message) override {
        heard_ = std::chrono::steady_clock::now();
        session_.Receive(message);
        if (waiting_ && session_.SignedIn()) {
            StopWaiting();
            deadline_.cancel();
        }
    }
    void OnOversized() override { session_.RefuseUnread("the message is too large"); }

    void StopWaiting() {
        if (waiting_) --*std::exchange(waiting_, nullptr);
    }

    Backend& backend_;
    Session session_;
    static constexpr auto kSilence = std::chrono::round<std::chrono::milliseconds>(wire::kSilenceSeconds * 1s);
    std::chrono::steady_clock::time_point heard_ = std::chrono::steady_clock::now();  // the last whole message
    asio::steady_timer silence_;
    asio::steady_timer deadline_;  // for signing in
    std::shared_ptr<std::size_t> waiting_;
    bool backlogged_ = false;
};

class Doorway {
public:
    Doorway(asio::io_context& io, const wire::Address& address, asio::ssl::context& context, Backend& backend)
        : context_(context), backend_(backend), acceptor_(io), pause_(io) {
        try {
            acceptor_ =
                tcp::acceptor(io, *tcp::resolver(io).resolve(address.host, std::to_string(address.port)).begin());
        } catch (const asio::system_error& error) {
            throw std::runtime_error("cannot listen on " + address.ToText() + ": " + error.code().message());
        }
        Accept();
    }

    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

private:
    void Accept() {
        acceptor_.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            if (error) return Pause(error);
            if (*waiting_ < wire::kMostWaitingConnections) {
                refusing_ = false;
                std::make_shared<ServerChannel>(std::move(socket), context_, backend_, waiting_)->Begin();
            } else if (!std::exchange(refusing_, true)) {
                backend_.report("connections are closed at once: " + std::to_string(wire::kMostWaitingConnections) +
                                " have not signed in yet");
            }
            Accept();
        });
    }

    // Out of descriptors, most likely: trying again at once would spin.
    void Pause(const asio::error_code& error) {
        backend_.report("cannot accept a connection: " + error.message());
        pause_.expires_after(500ms);
        pause_.async_wait([this](const asio::error_code&) { Accept(); });
    }

    asio::ssl::context& context_;
    Backend& backend_;
    tcp::acceptor acceptor_;
    asio::steady_timer pause_;
    // The connections outlive the doorway when the server stops.
    const std::shared_ptr<std::size_t> waiting_ = std::make_shared<std::size_t>(0);
    bool refusing_ = false;  // since the last connection that was let in
};

asio::ssl::context ContextFor(const TlsServerOptions& options) {
    asio::ssl::context context(asio::ssl::context::tlsv13_server);
    asio::error_code error;
    context.use_certificate_chain_file(options.certificate, error);
    if (error) throw std::runtime_error("no certificate can be read from " + options.certificate.string());
    context.use_private_key_file(options.key, asio::ssl::context::pem, error);
    if (error || !SSL_CTX_check_private_key(context.native_handle())) {
        throw std::runtime_error("the certificate's key cannot be read from " + options.key.string());
    }
    SSL_CTX_set_num_tickets(context.native_handle(), 0);  // games do not resume
    return context;
}

}  // namespace

void ServeOverTls(Backend& backend, const TlsServerOptions& options,
                  const std::function<void(const wire::Address&, const std::string&)>& onListening) {
    asio::ssl::context context = ContextFor(options);
    asio::io_context io;
    asio::signal_set stop(io, SIGTERM, SIGINT);
    stop.async_wait([&](const asio::error_code&, int) { io.stop(); });
    // A slow disk delays the writes, and neither the rooms nor the answers that need no store.
    backend.lane =
        MakeWorkerLane(*backend.store, [&io](std::function<void()> answer) { asio::post(io, std::move(answer)); });
    Doorway doorway(io, options.address, context, backend);
    // The rooms' times run out also while no game says anything.
    asio::steady_timer alarm(io);
    backend.rooms.SetAlarm([&](std::int64_t due) {
        alarm.expires_after(std::chrono::milliseconds(due - backend.now()));
        alarm.async_wait([&](const asio::error_code& canceled) {
            if (!canceled) backend.rooms.Expire();
        });
    });
    // What other servers write to a shared database reaches this one's listeners too.
    backend.store->Watch([&](std::vector<DataPath> paths) {
        asio::post(io, [&backend, paths = std::move(paths)] {
            try {
                backend.listeners.Announce(paths);
            } catch (const StoreError& error) {
                backend.report(error.what());
            }
        });
    });
    onListening({options.address.host, doorway.Port()},
                wire::Fingerprint(SSL_CTX_get0_certificate(context.native_handle())));
    io.run();
    // The connections that end with `io` must not set it, nor the store post to it.
    backend.rooms.SetAlarm(nullptr);
    backend.store->Watch(nullptr);
    backend.lane = MakeInlineLane();
}
