#include "backend/store/postgres_connection.h"

#include <libpq-fe.h>

#include <array>
#include <charconv>
#include <regex>

namespace backend {

namespace {

// The types that the parameters bind to, in the order of their alternatives: bigint, double precision, text.
constexpr std::array<Oid, std::variant_size_v<SqlDatabase::Parameter>> kTypes{20, 701, 25};
constexpr auto kConnectSeconds = "10";
// Any number, the same for every server: the key of the lock that their transactions take turns by.
constexpr std::int64_t kTurnLock = 0x7665'7264'616e'7175;

// As libpq reads it, and as the URL spells it: libpq quotes a URL that it cannot read.
std::vector<std::string> PasswordsIn(const std::string& address) {
    std::vector<std::string> passwords;
    char* error = nullptr;
    if (PQconninfoOption* options = PQconninfoParse(address.c_str(), &error)) {
        for (const PQconninfoOption* option = options; option->keyword; ++option) {
            if (option->val && *option->val && std::string_view(option->keyword) == "password") {
                passwords.emplace_back(option->val);
            }
        }
        PQconninfoFree(options);
    }
    PQfreemem(error);
    if (const auto scheme = address.find("://"); scheme != address.npos) {
        const std::size_t start = scheme + 3;
        for (const std::size_t at : {address.find_first_of("@/", start), address.rfind('@')}) {
            if (at == address.npos || at < start || address[at] != '@') continue;
            const auto colon = address.find(':', start);
            if (colon < at && colon + 1 < at) passwords.push_back(address.substr(colon + 1, at - colon - 1));
        }
    }
    return passwords;
}

// libpq's messages take several lines.
std::string OneLine(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\s*\n\s*)"), " ");
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// SQLite's `?` and `?N`, as PostgreSQL's `$N`.
std::string Numbered(const std::string& sql) {
    std::string numbered;
    int highest = 0;
    for (std::size_t place = 0; place < sql.size(); ++place) {
        if (sql[place] != '?') {
            numbered += sql[place];
            continue;
        }
        int number = 0;
        const auto [end, error] = std::from_chars(sql.data() + place + 1, sql.data() + sql.size(), number);
        if (error != std::errc()) number = highest + 1;
        highest = std::max(highest, number);
        numbered += '$' + std::to_string(number);
        place = end - sql.data() - 1;
    }
    return numbered;
}

std::string TextOf(const SqlDatabase::Parameter& parameter) {
    if (const auto* whole = std::get_if<std::int64_t>(&parameter)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&parameter)) {
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.begin(), digits.end(), *real).ptr};
    }
    const auto text = std::get<std::string_view>(parameter);
    // It would end the value there.
    if (text.find('\0') != text.npos) throw StoreError("the database failed: PostgreSQL keeps no NUL in a text");
    return std::string(text);
}

// The server's notices, such as that a transaction is not open, are nobody's business.
void Ignore(void*, const char*) {}

class ResultRow final : public SqlDatabase::Row {
public:
    ResultRow(const PGresult* result, int row) : result_(result), row_(row) {}

    std::string Text(int column) const override { return PQgetvalue(result_, row_, column); }
    std::int64_t Integer(int column) const override {
        const std::string_view text = PQgetvalue(result_, row_, column);
        std::int64_t value = 0;
        if (std::from_chars(text.begin(), text.end(), value).ec != std::errc()) {
            throw StoreError("the database failed: '" + std::string(text) + "' is not an integer");
        }
        return value;
    }

private:
    const PGresult* result_;
    int row_;
};

}  // namespace

PostgresConnection::PostgresConnection(const std::string& address)
    : connection_(nullptr, PQfinish), passwords_(PasswordsIn(address)) {
    // The address comes last, so that what it says wins.
    const std::array<const char*, 4> keywords{"connect_timeout", "application_name", "dbname", nullptr};
    const std::array<const char*, 4> values{kConnectSeconds, "verdanquill", address.c_str(), nullptr};
    connection_.reset(PQconnectdbParams(keywords.data(), values.data(), 1));
    if (!connection_) throw StoreError("the database failed: out of memory");
    if (PQstatus(connection_.get()) != CONNECTION_OK) Fail("");
    PQsetNoticeProcessor(connection_.get(), Ignore, nullptr);
    process_ = PQbackendPID(connection_.get());
}

PostgresConnection::~PostgresConnection() = default;

void PostgresConnection::Fail(const char* context) const {
    std::string text = OneLine(PQerrorMessage(connection_.get()));
    for (const std::string& password : passwords_) {
        for (std::size_t at; (at = text.find(password)) != text.npos;) text.replace(at, password.size(), "***");
    }
    throw StoreError(context + text);
}

PostgresConnection::Result PostgresConnection::Checked(PGresult* result) const {
    Result kept(result, PQclear);
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail();
    return kept;
}

// What a transaction had done is gone with the connection, so a new one must not carry on in its place.
void PostgresConnection::Reopen() {
    if (PQstatus(connection_.get()) == CONNECTION_OK) return;
    if (depth_ > 0) throw StoreError("the database failed: the connection was lost during the transaction");
    statements_.clear();
    PQreset(connection_.get());
    if (PQstatus(connection_.get()) != CONNECTION_OK) Fail();
    process_ = PQbackendPID(connection_.get());
}

const std::string& PostgresConnection::Prepared(const std::string& sql, const std::vector<Parameter>& parameters) {
    if (const auto kept = statements_.find(sql); kept != statements_.end()) return kept->second;
    std::vector<Oid> types;
    for (const Parameter& parameter : parameters) types.push_back(kTypes[parameter.index()]);
    const std::string name = "statement_" + std::to_string(statements_.size());
    Checked(PQprepare(connection_.get(), name.c_str(), Numbered(sql).c_str(), static_cast<int>(types.size()),
                      types.data()));
    return statements_[sql] = name;
}

PostgresConnection::Result PostgresConnection::Execute(const std::string& sql,
                                                       const std::vector<Parameter>& parameters) {
    Reopen();
    if (parameters.empty()) return Checked(PQexec(connection_.get(), sql.c_str()));
    std::vector<std::string> texts;
    for (const Parameter& parameter : parameters) texts.push_back(TextOf(parameter));
    std::vector<const char*> values;
    for (const std::string& text : texts) values.push_back(text.c_str());
    const std::string& name = Prepared(sql, parameters);
    return Checked(PQexecPrepared(connection_.get(), name.c_str(), static_cast<int>(values.size()), values.data(),
                                  nullptr, nullptr, 0));
}

void PostgresConnection::RunScript(const std::string& sql) {
    Execute(sql, {});
}

void PostgresConnection::Run(const std::string& sql, const std::vector<Parameter>& parameters,
                             const std::function<void(const Row&)>& onRow) {
    const Result result = Execute(sql, parameters);
    for (int row = 0; onRow && row < PQntuples(result.get()); ++row) onRow(ResultRow(result.get(), row));
}

void PostgresConnection::Transact(const std::function<void()>& work) {
    const int depth = depth_;
    const std::string savepoint = depth == 0 ? "" : "level_" + std::to_string(depth);
    RunScript(depth == 0 ? "BEGIN" : "SAVEPOINT " + savepoint);
    ++depth_;
    try {
        // Like SQLite's writers, those of several servers on one database never interleave.
        if (depth == 0) Run("SELECT pg_advisory_xact_lock(?)", {kTurnLock});
        work();
        // Still deeper, so that a lost connection is not made again only to commit nothing.
        if (depth > 0) {
            RunScript("RELEASE SAVEPOINT " + savepoint);
        } else if (std::string_view(PQcmdStatus(Execute("COMMIT", {}).get())) != "COMMIT") {
            throw StoreError("the database failed: the transaction was rolled back");
        }
    } catch (...) {
        depth_ = depth;
        Undo(savepoint);
        throw;
    }
    depth_ = depth;
}

// Back to where the transaction or the savepoint began, when the connection still holds it. A failure here would only
// hide the one that brought us.
void PostgresConnection::Undo(const std::string& savepoint) {
    const auto status = PQtransactionStatus(connection_.get());
    if (status != PQTRANS_INTRANS && status != PQTRANS_INERROR) return;
    try {
        RunScript(savepoint.empty() ? "ROLLBACK"
                                    : "ROLLBACK TO SAVEPOINT " + savepoint + "; RELEASE SAVEPOINT " + savepoint);
    } catch (const StoreError&) {
    }
}

int PostgresConnection::Socket() const {
    return PQsocket(connection_.get());
}

std::vector<PostgresConnection::Notice> PostgresConnection::TakeNotices() {
    if (!PQconsumeInput(connection_.get()) || PQstatus(connection_.get()) != CONNECTION_OK) {
        Fail();
    }
    std::vector<Notice> notices;
    while (PGnotify* notice = PQnotifies(connection_.get())) {
        notices.push_back({notice->be_pid, notice->extra});
        PQfreemem(notice);
    }
    return notices;
}

}  // namespace backend
