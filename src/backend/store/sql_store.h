/*
 * Splits the store into two layers: SqlDatabase runs single statements and transactions on some
 * database, and SqlStore expresses the store's operations in SQL that goes through it. A new kind
 * of database has to implement the first layer and provide tables with the same columns in the
 * same order. SqlStore owns its database and hands transactions straight on to it.
 */
#pragma once

#include <memory>
#include <variant>

#include "backend/store/store.h"

namespace backend {

// A SQL database as the store speaks to it: `?` and `?N` stand for the parameters. Failures throw `StoreError`.
class SqlDatabase {
public:
    using Parameter = std::variant<std::int64_t, double, std::string_view>;

    // The current row of a result, with columns counted from 0 in the order of the SELECT. Read it
    // inside the callback and keep the values, not the row, which may be a temporary.
    class Row {
    public:
        virtual std::string Text(int column) const = 0;
        virtual std::int64_t Integer(int column) const = 0;

    protected:
        // Protected and not virtual, so a row cannot be deleted through this interface.
        ~Row() = default;
    };

    virtual ~SqlDatabase() = default;

    // Calls `onRow` once for each row; leave it out only for statements that return none. Text
    // parameters are views, so their strings must live until the call returns.
    virtual void Run(const std::string& sql, const std::vector<Parameter>& parameters = {},
                     const std::function<void(const Row&)>& onRow = {}) = 0;
    virtual void Transact(const std::function<void()>& work) = 0;
};

// Both kinds of database record it beside their tables.
inline constexpr std::int64_t kSchemaVersion = 1;

// The store on the tables that every kind of database holds alike, to the column.
class SqlStore : public Store {
public:
    explicit SqlStore(std::unique_ptr<SqlDatabase> database) : database_(std::move(database)) {}

    void Transact(const std::function<void()>& work) override { database_->Transact(work); }

    std::optional<wire::Player> FindAccount(const std::string& secretHash) override;
    void AddAccount(const wire::Player& player, const std::string& secretHash, std::int64_t now) override;

    DataNode Load(const std::string& collection, const std::string& key) override;
    DataNode LoadCollection(const std::string& collection) override;
    void Save(const std::string& collection, const std::string& key, const DataNode& document) override;

    std::int64_t LastSequence(const std::string& userId, const std::string& writer) override;
    void SetLastSequence(const std::string& userId, const std::string& writer, std::int64_t sequence) override;

    void RaiseProgress(const std::string& userId, const std::string& achievement, double percent) override;
    std::vector<std::string> UnlockedAchievements(const std::string& userId) override;

    void RaiseScore(const wire::Player& player, const std::string& leaderboard, std::int64_t score,
                    std::int64_t now) override;
    wire::Scores BestScores(const std::string& leaderboard, int count, const std::string& userId) override;

    void AddEvent(const std::string& userId, const std::string& name, const DataNode& parameters,
                  std::int64_t now) override;

protected:
    // For derived stores that need statements beyond the shared ones.
    SqlDatabase& Database() { return *database_; }

private:
    std::unique_ptr<SqlDatabase> database_;
};

}  // namespace backend
