/*
 * Runs a background thread that waits for PostgreSQL notifications and hands the document paths
 * they name to a callback. The constructor issues LISTEN before it starts the thread, and from
 * then on the connection is used on that thread alone. The thread sleeps in poll on two
 * descriptors, the database socket and an eventfd that the destructor writes to, so it can wait
 * without a time limit and still be stopped at once.
 */
#include "backend/store/postgres_watcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace backend {

namespace {

constexpr int kRetryMilliseconds = 1000;
constexpr int kForever = -1;

// A document as a save names it, or nothing for a notice of another kind.
std::optional<DataPath> PathIn(const std::string& payload) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // array test below.
    const auto json = nlohmann::json::parse(payload, nullptr, false);
    const auto isText = [](const nlohmann::json& key) {
        return key.is_string() && !key.get_ref<const std::string&>().empty();
    };
    // ["saves","p1"] gives a path of two keys; ["saves",""] or an array of three gives nothing.
    if (!json.is_array() || json.size() != 2 || !std::ranges::all_of(json, isText)) return std::nullopt;
    return DataPath{json[0].get<std::string>(), json[1].get<std::string>()};
}

std::string ListenStatement() {
    return std::string("LISTEN ") + kDocumentsChannel;
}

}  // namespace

PostgresWatcher::PostgresWatcher(const std::string& address, const PostgresConnection& own, OnChange onChange)
    : connection_(address), own_(own), onChange_(std::move(onChange)), wake_(eventfd(0, EFD_CLOEXEC)) {
    if (wake_ < 0) throw std::system_error(errno, std::generic_category(), "cannot make an eventfd");
    connection_.RunScript(ListenStatement());
    thread_ = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

PostgresWatcher::~PostgresWatcher() {
    thread_.request_stop();
    const std::uint64_t one = 1;
    // Nothing reads the eventfd, so it stays readable and later polls return at once too. The stop
    // is requested first, so the woken loop finds it.
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
    // Joined by hand because the thread still polls the descriptor that is closed next.
    thread_.join();
    close(wake_);
}

void PostgresWatcher::Watch(std::stop_token stop) {
    for (bool listening = true; !stop.stop_requested();) {
        try {
            // LISTEN belongs to a session, so it is repeated after a failure. If this throws as
            // well, the loop pauses and tries again.
            if (!listening) connection_.RunScript(ListenStatement());
            listening = true;
            while (Await(connection_.Socket(), kForever)) Deliver(connection_.TakeNotices());
        } catch (const StoreError&) {
            listening = false;
            // poll skips a negative descriptor, so this is a pause of one second that the
            // destructor can cut short.
            Await(-1, kRetryMilliseconds);
        }
    }
}

bool PostgresWatcher::Await(int socket, int milliseconds) const {
    std::array<pollfd, 2> waited{pollfd{wake_, POLLIN, 0}, pollfd{socket, POLLIN, 0}};
    while (poll(waited.data(), waited.size(), milliseconds) < 0 && errno == EINTR) {
    }
    return !(waited[0].revents & POLLIN);
}

void PostgresWatcher::Deliver(const std::vector<PostgresConnection::Notice>& notices) const {
    std::vector<DataPath> changed;
    for (const PostgresConnection::Notice& notice : notices) {
        // This server's own listeners have heard of it already.
        if (notice.process == own_.Process()) continue;
        if (auto path = PathIn(notice.payload)) changed.push_back(std::move(*path));
    }
    // A batch that held nothing but this server's own saves or other kinds of notice makes no
    // call.
    if (!changed.empty()) onChange_(std::move(changed));
}

}  // namespace backend
