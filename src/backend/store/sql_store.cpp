/*
 * Carries out the store's operations as SQL that is run through an SqlDatabase, with values bound
 * as parameters and results gathered row by row in callbacks. A query without rows leaves the
 * result at its starting value, such as an empty optional or 0. Raising a score or a percentage is
 * left to one upsert with a condition, so no separate read comes before the write. The inserts
 * mostly name no columns and so depend on the column order of the tables.
 */
#include "backend/store/sql_store.h"

#include "wire/data_json.h"

namespace backend {

namespace {

using Row = SqlDatabase::Row;

constexpr std::int64_t kWritersRemembered = 32;

// Turns the parser's exception into a StoreError, so that a damaged row is reported and not
// mistaken for a missing one.
DataNode Document(const std::string& json) {
    try {
        return ParseJson(json);
    } catch (const std::invalid_argument&) {
        throw StoreError("the database holds a damaged document");
    }
}

}  // namespace

// The hash is unique in the table, so at most one row arrives.
std::optional<wire::Player> SqlStore::FindAccount(const std::string& secretHash) {
    std::optional<wire::Player> player;
    database_->Run("SELECT user_id, name FROM accounts WHERE secret_hash = ?", {secretHash}, [&](const Row& row) {
        player = wire::Player{row.Text(0), row.Text(1)};
    });
    return player;
}

void SqlStore::AddAccount(const wire::Player& player, const std::string& secretHash, std::int64_t now) {
    database_->Run("INSERT INTO accounts VALUES(?, ?, ?, ?)", {player.userId, secretHash, player.name, now});
}

DataNode SqlStore::Load(const std::string& collection, const std::string& key) {
    DataNode document;
    database_->Run("SELECT json FROM documents WHERE collection = ? AND key = ?", {collection, key},
                   [&](const Row& row) { document = Document(row.Text(0)); });
    return document;
}

DataNode SqlStore::LoadCollection(const std::string& collection) {
    DataNode documents;
    database_->Run("SELECT key, json FROM documents WHERE collection = ? ORDER BY key", {collection},
                   [&](const Row& row) { documents.Set(DataPath{row.Text(0)}, Document(row.Text(1))); });
    return documents;
}

void SqlStore::Save(const std::string& collection, const std::string& key, const DataNode& document) {
    if (document.Exists()) {
        // Numbered parameters let the same JSON serve both the insert and the update.
        database_->Run("INSERT INTO documents VALUES(?1, ?2, ?3) ON CONFLICT (collection, key) DO UPDATE SET json = ?3",
                       {collection, key, ToJson(document)});
    } else {
        database_->Run("DELETE FROM documents WHERE collection = ? AND key = ?", {collection, key});
    }
}

std::int64_t SqlStore::LastSequence(const std::string& userId, const std::string& writer) {
    std::int64_t sequence = 0;
    database_->Run("SELECT sequence FROM writers WHERE user_id = ? AND writer = ?", {userId, writer},
                   [&](const Row& row) { sequence = row.Integer(0); });
    return sequence;
}

// The writer becomes the latest, with a new id, and the oldest beyond those remembered go.
void SqlStore::SetLastSequence(const std::string& userId, const std::string& writer, std::int64_t sequence) {
    // The old row has to go first, since a user and writer pair is unique in the table.
    database_->Run("DELETE FROM writers WHERE user_id = ? AND writer = ?", {userId, writer});
    database_->Run("INSERT INTO writers(user_id, writer, sequence) VALUES(?, ?, ?)", {userId, writer, sequence});
    // With 33 writers, OFFSET 32 skips the 32 newest and finds the 33rd, which is deleted with
    // anything older. With 32 or fewer the subquery is NULL, the comparison is not true and
    // nothing goes.
    database_->Run(
        "DELETE FROM writers WHERE user_id = ?1 AND id <= "
        "(SELECT id FROM writers WHERE user_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {userId, kWritersRemembered});
}

// The stored percentage never falls: with 40 stored, 30 changes nothing and 60 replaces it. The
// first report is inserted whatever its value.
void SqlStore::RaiseProgress(const std::string& userId, const std::string& achievement, double percent) {
    database_->Run(
        "INSERT INTO achievements VALUES(?1, ?2, ?3) "
        "ON CONFLICT (user_id, achievement) DO UPDATE SET percent = ?3 WHERE achievements.percent < ?3",
        {userId, achievement, percent});
}

std::vector<std::string> SqlStore::UnlockedAchievements(const std::string& userId) {
    std::vector<std::string> unlocked;
    database_->Run("SELECT achievement FROM achievements WHERE user_id = ? AND percent >= 100 ORDER BY 1", {userId},
                   [&](const Row& row) { unlocked.push_back(row.Text(0)); });
    return unlocked;
}

// An equal or lower score changes nothing, so reached_at keeps the time at which the best score
// was first reached. BestScores breaks ties by it.
void SqlStore::RaiseScore(const wire::Player& player, const std::string& leaderboard, std::int64_t score,
                          std::int64_t now) {
    database_->Run(
        "INSERT INTO scores VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (leaderboard, user_id) DO UPDATE SET score = ?4, reached_at = ?5 WHERE scores.score < ?4",
        {leaderboard, player.userId, player.name, score, now});
}

// Places are numbered over the whole leaderboard before the filter, so the player's own place is
// the true one. With a count of 3 and the player seventh, the places returned are 1, 2, 3 and 7;
// with the player second, they are 1, 2 and 3. A player without a score adds no row.
wire::Scores SqlStore::BestScores(const std::string& leaderboard, int count, const std::string& userId) {
    wire::Scores scores;
    // The cast makes the comparison an integer, which Row can read, also where the database has a
    // boolean type.
    database_->Run(
        "SELECT * FROM (SELECT row_number() OVER (ORDER BY score DESC, reached_at, name) AS place, name, score, "
        "CAST(user_id = ?1 AS INTEGER) AS mine FROM scores WHERE leaderboard = ?2) AS ranked "
        "WHERE place <= ?3 OR mine = 1 ORDER BY place",
        {userId, leaderboard, std::int64_t{count}}, [&](const Row& row) {
            scores.push_back({row.Integer(0), row.Text(1), row.Integer(2), row.Integer(3) != 0});
        });
    return scores;
}

void SqlStore::AddEvent(const std::string& userId, const std::string& name, const DataNode& parameters,
                        std::int64_t now) {
    database_->Run("INSERT INTO events VALUES(?, ?, ?, ?)", {now, userId, name, ToJson(parameters)});
}

}  // namespace backend
