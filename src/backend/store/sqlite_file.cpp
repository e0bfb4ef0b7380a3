/*
 * Wraps an SQLite connection so that failures surface as StoreError. Run takes a statement from a
 * cache keyed by its SQL text, binds the parameters, steps through the rows and resets it for the
 * next use. Transact builds on Run and may be nested: the outermost call opens a real transaction,
 * the inner ones savepoints.
 */
#include "backend/store/sqlite_file.h"

#include <sqlite3.h>

#include "backend/store/store.h"

namespace backend {

namespace {

// An operator's query may hold the file for a moment.
constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int place, const SqliteFile::Parameter& parameter) {
    if (const auto* whole = std::get_if<std::int64_t>(&parameter)) return sqlite3_bind_int64(statement, place, *whole);
    if (const auto* real = std::get_if<double>(&parameter)) return sqlite3_bind_double(statement, place, *real);
    const auto text = std::get<std::string_view>(parameter);
    // A view need not end in a zero, hence the explicit size. SQLITE_TRANSIENT makes SQLite copy
    // the text, so the statement holds no pointer into the caller's string.
    return sqlite3_bind_text(statement, place, text.data(), text.size(), SQLITE_TRANSIENT);
}

}  // namespace

std::string SqliteFile::Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // SQL NULL comes back as a null pointer and is read as empty text.
    return text ? text : "";
}

std::int64_t SqliteFile::Row::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

SqliteFile::SqliteFile(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    // Without the create flag, a missing file is an error and not a new database.
    const int status = sqlite3_open_v2(absolute(file).c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
    // it gets closed and Check can read its message.
    database_.reset(database, sqlite3_close);
    Check(status);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
}

void SqliteFile::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw StoreError(std::string("the database failed: ") + sqlite3_errmsg(database_.get()));
}

void SqliteFile::RunScript(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* SqliteFile::Prepared(const std::string& sql) {
    // If preparing throws, the entry stays empty and the next call prepares it again.
    auto& kept = statements_[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
        kept.reset(statement, sqlite3_finalize);
    }
    return kept.get();
}

void SqliteFile::Run(const std::string& sql, const std::vector<Parameter>& parameters,
                     const std::function<void(Row)>& onRow) {
    // The reset also happens when a callback throws, so a half-read query does not keep its lock.
    // `onRow` must not run the same SQL text, as it would get this very statement.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepared(sql), sqlite3_reset);
    int place = 0;
    for (const Parameter& parameter : parameters) Check(Bind(statement.get(), ++place, parameter));
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) onRow({statement.get()});
    Check(status);
}

// Within a transaction, a savepoint, whose changes are undone alone when `work` fails. SQLite finds the latest of a
// name.
void SqliteFile::Transact(const std::function<void()>& work) {
    const bool outermost = sqlite3_get_autocommit(database_.get());
    // IMMEDIATE takes the write lock now, so any wait for another writer comes before `work`
    // starts.
    Run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    try {
        work();
        Run(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        // Some failures have rolled back the whole transaction by themselves.
        if (sqlite3_get_autocommit(database_.get())) throw;
        Run(outermost ? "ROLLBACK" : "ROLLBACK TO nested");
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it is released as well.
        if (!outermost) Run("RELEASE nested");
        throw;
    }
}

}  // namespace backend
