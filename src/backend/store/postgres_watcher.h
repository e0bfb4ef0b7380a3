#pragma once

#include <thread>

#include "backend/store/postgres_connection.h"

namespace backend {

// Where every save tells the other servers on the database which document it changed.
inline constexpr auto kDocumentsChannel = "verdanquill_documents";

// A thread that hears, on a connection of its own, the documents that other connections than `own` save. When the
// database is lost it listens again once it can, and what was saved meanwhile goes unheard.
class PostgresWatcher {
public:
    using OnChange = std::function<void(std::vector<DataPath>)>;

    // Listens before it returns, so that it hears every later save.
    PostgresWatcher(const std::string& address, const PostgresConnection& own, OnChange onChange);
    ~PostgresWatcher();

private:
    void Watch(std::stop_token stop);
    // False when told to stop.
    bool Await(int socket, int milliseconds) const;
    void Deliver(const std::vector<PostgresConnection::Notice>& notices) const;

    PostgresConnection connection_;
    const PostgresConnection& own_;
    const OnChange onChange_;
    const int wake_;  // an eventfd
    std::jthread thread_;
};

}  // namespace backend
