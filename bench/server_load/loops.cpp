/*
 * Carries many TLS client links over a few threads, each with its own event loop. Connect posts
 * the making of a channel to the chosen loop, and the channel's timers and handlers then run
 * there, so its state needs no lock. Close and Abort both pass through End, which stops the ticks
 * and silences the handlers.
 */
#include "loops.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <thread>
#include <vector>

#include "wire/codec.h"
#include "wire/tls/tls_channel.h"

namespace {

using asio::ip::tcp;

class ClientChannel : public wire::TlsChannel, public LoadLink {
public:
    ClientChannel(asio::io_context& io, asio::ssl::context& context, LinkHandlers handlers)
        : TlsChannel(tcp::socket(io), context, wire::kLargestReply), handlers_(std::move(handlers)) {}

    void Dial(std::uint16_t port) {
        const tcp::endpoint server(asio::ip::address_v4::loopback(), port);
        socket_.async_connect(server, Then([this] {
                                  ShakeHands(Side::client, [this] {
                                      Open();
                                      handlers_.opened(*this);
                                  });
                              }));
    }

    void Send(std::string message) override { TlsChannel::Send(std::move(message)); }

    void Every(std::chrono::nanoseconds first, std::chrono::nanoseconds period, std::function<void()> tick) override {
        if (ended_) return;
        // Each ticker has its own allocation, because the pending waits refer to it and the vector
        // may move its elements as it grows.
        Ticker& ticker = *tickers_.emplace_back(
            std::make_unique<Ticker>(asio::steady_timer(socket_.get_executor()), period, std::move(tick)));
        ticker.timer.expires_after(first);
        Await(ticker);
    }

    void Close() override {
        // Marked as ended first, so that nothing the closing leads to is reported as a failure.
        End();
        TlsChannel::Close();
    }

    void Abort(const std::string& reason) override {
        // Reports the first failure alone, and none after Close, since both leave `ended_` set.
        if (!ended_ && handlers_.failed) handlers_.failed(reason);
        End();
        TlsChannel::Abort(reason);
    }

private:
    struct Ticker {
        asio::steady_timer timer;
        std::chrono::nanoseconds period;
        std::function<void()> tick;
    };

    void Await(Ticker& ticker) {
        // Holding `self` keeps the channel, and with it the ticker, alive until the wait is over.
        ticker.timer.async_wait([self = shared_from_this(), this, &ticker](const asio::error_code& canceled) {
            // A wait that had already expired when it was canceled arrives without an error, so
            // the flag is checked too.
            if (canceled || ended_) return;
            ticker.tick();
            // Counts from the moment the tick was due, not from now. With a period of 4 ms, a tick
            // due at 8 ms that runs at 17 ms is followed at once by those due at 12 and 16, and
            // the next waits for 20.
            ticker.timer.expires_at(ticker.timer.expiry() + ticker.period);
            Await(ticker);
        });
    }

    void End() {
        ended_ = true;
        for (const auto& ticker : tickers_) ticker->timer.cancel();
    }

    void OnMessage(std::string message) override {
        if (!ended_) handlers_.received(std::move(message));
    }
    void OnOversized() override { Abort("its message is too large"); }

    LinkHandlers handlers_;
    std::vector<std::unique_ptr<Ticker>> tickers_;
    bool ended_ = false;
};

}  // namespace

struct Loops::Inside {
    struct Loop {
        asio::io_context io{1};
        // Keeps run() from returning while the loop has no links.
        asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(io);
        std::thread thread;
    };

    // The load program trusts the server that it started itself.
    asio::ssl::context context{asio::ssl::context::tlsv13_client};
    std::vector<std::unique_ptr<Loop>> loops;
};

Loops::Loops(int threads, const std::string& groups) : inside_(std::make_unique<Inside>()) {
    // Checked before any thread starts: a constructor that throws does not run the destructor that
    // would join them.
    if (!groups.empty() && !SSL_CTX_set1_groups_list(inside_->context.native_handle(), groups.c_str())) {
        throw std::invalid_argument("these key exchanges are unknown: " + groups);
    }
    for (int made = 0; made < threads; ++made) {
        Inside::Loop& loop = *inside_->loops.emplace_back(std::make_unique<Inside::Loop>());
        loop.thread = std::thread([&loop] { loop.io.run(); });
    }
}

Loops::~Loops() {
    // All loops are told to stop before the first join, so that they wind down together.
    for (const auto& loop : inside_->loops) loop->io.stop();
    for (const auto& loop : inside_->loops) loop->thread.join();
}

void Loops::Connect(std::uint16_t port, std::size_t thread, LinkHandlers handlers) {
    // With 8 threads, a `thread` of 10 lands on loop 2.
    asio::io_context& io = inside_->loops[thread % inside_->loops.size()]->io;
    asio::post(io, [this, &io, port, handlers = std::move(handlers)]() mutable {
        std::make_shared<ClientChannel>(io, inside_->context, std::move(handlers))->Dial(port);
    });
}
