#pragma once

#include <atomic>
#include <map>

#include "backend/store/sql_store.h"

struct pg_conn;
struct pg_result;

namespace backend {

// A connection to a PostgreSQL database, with its prepared statements. Its transactions nest, an inner one being a
// savepoint, and the outermost ones of every connection to the database take turns. A lost connection is made again by
// the next call outside a transaction. Messages never hold the password.
class PostgresConnection : public SqlDatabase {
public:
    struct Notice {
        int process;  // of the connection that sent it
        std::string payload;
    };

    // A postgresql:// URL or a libpq connection string.
    explicit PostgresConnection(const std::string& address);
    ~PostgresConnection() override;

    // Any number of statements, without parameters.
    void RunScript(const std::string& sql);
    void Run(const std::string& sql, const std::vector<Parameter>& parameters = {},
             const std::function<void(const Row&)>& onRow = {}) override;
    void Transact(const std::function<void()>& work) override;

    // The server's process for this connection, which signs its notices. Any thread may ask.
    int Process() const { return process_; }
    // Readable when notices may have come; -1 while the connection is lost.
    int Socket() const;
    std::vector<Notice> TakeNotices();

private:
    using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

    void Reopen();
    Result Execute(const std::string& sql, const std::vector<Parameter>& parameters);
    const std::string& Prepared(const std::string& sql, const std::vector<Parameter>& parameters);
    void Undo(const std::string& savepoint);
    // With libpq's message.
    [[noreturn]] void Fail(const char* context = "the database failed: ") const;
    Result Checked(pg_result* result) const;

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> connection_;
    std::vector<std::string> passwords_;             // as they may appear in a message
    std::map<std::string, std::string> statements_;  // their names, by their text
    int depth_ = 0;                                  // of transactions
    std::atomic<int> process_ = 0;
};

}  // namespace backend
