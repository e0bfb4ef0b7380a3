#include "wire/tls/tls_endpoint.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <deque>

#include "wire/codec.h"
#include "wire/tls/certificate.h"
#include "wire/tls/tls_channel.h"

namespace wire {
namespace {

using asio::ip::tcp;

struct TlsEndpoint : Endpoint {
    TlsEndpoint(Address server, Judge trust) : address(std::move(server)), judge(std::move(trust)) {
        context.set_default_verify_paths();
    }

    std::string Name() const override { return address.host + '_' + std::to_string(address.port); }
    std::unique_ptr<Link> Connect() override;
    void Advance(double) override { Poll(); }
    void Poll() {
        io.restart();
        io.poll();
    }

    const Address address;
    const Judge judge;
    asio::ssl::context context{asio::ssl::context::tlsv13_client};
    asio::io_context io;
};

class ClientChannel : public TlsChannel {
public:
    explicit ClientChannel(TlsEndpoint& endpoint)
        : TlsChannel(tcp::socket(endpoint.io), endpoint.context, kLargestReply),
          endpoint_(endpoint),
          resolver_(endpoint.io) {}

    void Dial() {
        const auto connect = [this](const tcp::resolver::results_type& places) {
            asio::async_connect(socket_, places, Then([this](const tcp::endpoint&) { ShakeHands(); }));
        };
        resolver_.async_resolve(endpoint_.address.host, std::to_string(endpoint_.address.port), Then(connect));
    }

    void Abort(const std::string& reason) override {
        if (!failure) failure = {endpoint_.address.ToText() + ": " + reason};
        resolver_.cancel();
        TlsChannel::Abort(reason);
    }

    std::deque<std::string> inbox;
    std::optional<Link::Failure> failure;

private:
    // OpenSSL checks the chain and the name but lets the handshake finish; the judge has the last word.
    void ShakeHands() {
        const std::string& host = endpoint_.address.host;
        asio::error_code notNumeric;
        asio::ip::make_address(host, notNumeric);
        if (notNumeric) SSL_set_tlsext_host_name(Ssl(), host.c_str());
        if (!SSL_set1_host(Ssl(), host.c_str())) return Abort("its name cannot be verified");
        TlsChannel::ShakeHands(Side::client, [this] { OpenIfTrusted(); });
    }

    void OpenIfTrusted() {
        X509* certificate = SSL_get0_peer_certificate(Ssl());
        if (!certificate) return Abort("it shows no certificate");
        const Credentials shown{Fingerprint(certificate), SSL_get_verify_result(Ssl()) == X509_V_OK,
                                X509_self_signed(certificate, true) == 1};
        failure = endpoint_.judge(endpoint_, shown);
        failure ? Abort(failure->reason) : Open();
    }

    void OnMessage(std::string message) override { inbox.push_back(std::move(message)); }
    void OnOversized() override { Abort("its message is too large"); }

    TlsEndpoint& endpoint_;
    tcp::resolver resolver_;
};

class TlsLink : public Link {
public:
    explicit TlsLink(TlsEndpoint& endpoint) : endpoint_(endpoint), channel_(std::make_shared<ClientChannel>(endpoint)) {
        channel_->Dial();
    }
    ~TlsLink() override { channel_->Abort("hung up"); }

    void Send(std::string message) override {
        channel_->Send(std::move(message));
        endpoint_.Poll();
    }

    std::optional<std::string> Receive() override {
        auto& inbox = channel_->inbox;
        if (inbox.empty()) endpoint_.Poll();
        if (inbox.empty()) return std::nullopt;
        std::string message = std::move(inbox.front());
        inbox.pop_front();
        return message;
    }

    std::optional<Failure> Failed() const override {
        return channel_->inbox.empty() ? channel_->failure : std::nullopt;
    }

private:
    TlsEndpoint& endpoint_;
    std::shared_ptr<ClientChannel> channel_;
};

std::unique_ptr<Link> TlsEndpoint::Connect() {
    return std::make_unique<TlsLink>(*this);
}

}  // namespace

std::shared_ptr<Endpoint> MakeTlsEndpoint(Address address, Judge judge) {
    return std::make_shared<TlsEndpoint>(std::move(address), std::move(judge));
}

}  // namespace wire
