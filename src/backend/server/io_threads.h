#pragma once

#include <asio/any_io_executor.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace backend {

class ServerChannel;
class SessionLink;

// What one thread hands another, once a turn: the first item of a turn asks its own thread to send the whole batch
// when its running handlers end, so that a busy thread hands over and wakes the other once for many.
template <class Item>
class Handover {
public:
    Handover(asio::any_io_executor from, asio::any_io_executor to) : from_(std::move(from)), to_(std::move(to)) {}
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;

    // On the thread of `from` alone.
    void Give(Item item) {
        batch_.push_back(std::move(item));
        if (batch_.size() > 1) return;
        asio::post(from_, [this] {
            asio::post(to_, [batch = std::exchange(batch_, {})]() mutable {
                for (Item& item : batch) item.Deliver();
            });
        });
    }

private:
    const asio::any_io_executor from_, to_;
    std::vector<Item> batch_;
};

// What the relay thread tells a connection, and what a connection gives its session there.
struct ToChannel {
    enum class What { send, close, signedIn };
    std::weak_ptr<ServerChannel> channel;
    What what;
    std::string message;
    void Deliver();
};
struct ToSession {
    std::shared_ptr<SessionLink> link;
    std::optional<std::string> message;  // none for one too large to read
    void Deliver();
};

// A thread that carries connections' sockets and TLS, so that the relay thread, which holds the sessions and the rooms,
// only reads and writes messages. Each connection stays on the thread it is given.
struct IoThread {
    explicit IoThread(const asio::any_io_executor& relay)
        : toChannels(relay, io.get_executor()), toRelay(io.get_executor(), relay) {}
    ~IoThread() {
        io.stop();
        thread.join();
    }

    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(io);
    // Once the relay thread has stopped: the sessions that end after it tell the connections nothing more.
    const std::shared_ptr<bool> ended = std::make_shared<bool>(false);
    Handover<ToChannel> toChannels;  // from the relay thread
    Handover<ToSession> toRelay;     // from this one
    std::thread thread{[this] { io.run(); }};
};

// The IoThreads, each given a connection in turn.
class IoThreads {
public:
    IoThreads(unsigned count, const asio::any_io_executor& relay) {
        for (unsigned made = 0; made < count; ++made) threads_.push_back(std::make_unique<IoThread>(relay));
    }
    IoThread& Next() { return *threads_[next_++ % threads_.size()]; }
    void End() {
        for (const auto& thread : threads_) *thread->ended = true;
    }

private:
    std::vector<std::unique_ptr<IoThread>> threads_;
    std::size_t next_ = 0;
};

}  // namespace backend
