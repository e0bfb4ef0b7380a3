#include "backend/store/sqlite_store.h"

#include <fstream>

#include "backend/store/sqlite_file.h"
#include "wire/data_json.h"

namespace {

namespace fs = std::filesystem;
using Row = SqliteFile::Row;

constexpr std::int64_t kSchemaVersion = 1;
constexpr std::int64_t kWritersRemembered = 32;

constexpr auto kSchema = R"(
BEGIN;
CREATE TABLE accounts(user_id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
                      created_at INTEGER NOT NULL);
CREATE TABLE documents(collection TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY(collection, key));
CREATE TABLE writers(id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, writer TEXT NOT NULL, sequence INTEGER NOT NULL,
                     UNIQUE(user_id, writer));
CREATE TABLE achievements(user_id TEXT, achievement TEXT, percent REAL NOT NULL, PRIMARY KEY(user_id, achievement));
CREATE TABLE scores(leaderboard TEXT, user_id TEXT, name TEXT NOT NULL, score INTEGER NOT NULL,
                    reached_at INTEGER NOT NULL, PRIMARY KEY(leaderboard, user_id));
CREATE TABLE events(logged_at INTEGER NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL);
PRAGMA user_version = 1;
COMMIT;
)";

// It gets its name only once it is whole, so a file of that name without the tables is always a damaged one.
void Create(const fs::path& file) {
    const fs::path draft = file.string() + ".new";
    create_directories(file.parent_path());
    if (!std::ofstream(draft)) throw StoreError("it cannot be made");
    permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    SqliteFile(draft).RunScript(kSchema);
    rename(draft, file);
}

DataNode Document(const std::string& json) {
    try {
        return ParseJson(json);
    } catch (const std::invalid_argument&) {
        throw StoreError("the database holds a damaged document");
    }
}

class SqliteStore : public Store {
public:
    explicit SqliteStore(const fs::path& file) : file_(file) {
        file_.Run("PRAGMA user_version", {}, [](Row row) {
            if (row.Integer(0) != kSchemaVersion) throw StoreError("it is another program's, or another version's");
        });
        file_.Run("PRAGMA quick_check(1)", {}, [](Row row) {
            if (row.Text(0) != "ok") throw StoreError("it is damaged");
        });
        file_.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }

    void Transact(const std::function<void()>& work) override { file_.Transact(work); }

    std::optional<wire::Player> FindAccount(const std::string& secretHash) override {
        std::optional<wire::Player> player;
        file_.Run("SELECT user_id, name FROM accounts WHERE secret_hash = ?", {secretHash}, [&](Row row) {
            player = wire::Player{row.Text(0), row.Text(1)};
        });
        return player;
    }

    void AddAccount(const wire::Player& player, const std::string& secretHash, std::int64_t now) override {
        file_.Run("INSERT INTO accounts VALUES(?, ?, ?, ?)", {player.userId, secretHash, player.name, now});
    }

    DataNode Load(const std::string& collection, const std::string& key) override {
        DataNode document;
        file_.Run("SELECT json FROM documents WHERE collection = ? AND key = ?", {collection, key},
                  [&](Row row) { document = Document(row.Text(0)); });
        return document;
    }

    DataNode LoadCollection(const std::string& collection) override {
        DataNode documents;
        file_.Run("SELECT key, json FROM documents WHERE collection = ? ORDER BY key", {collection},
                  [&](Row row) { documents.Set(DataPath{row.Text(0)}, Document(row.Text(1))); });
        return documents;
    }

    void Save(const std::string& collection, const std::string& key, const DataNode& document) override {
        if (document.Exists()) {
            file_.Run("REPLACE INTO documents VALUES(?, ?, ?)", {collection, key, ToJson(document)});
        } else {
            file_.Run("DELETE FROM documents WHERE collection = ? AND key = ?", {collection, key});
        }
    }

    std::int64_t LastSequence(const std::string& userId, const std::string& writer) override {
        std::int64_t sequence = 0;
        file_.Run("SELECT sequence FROM writers WHERE user_id = ? AND writer = ?", {userId, writer},
                  [&](Row row) { sequence = row.Integer(0); });
        return sequence;
    }

    void SetLastSequence(const std::string& userId, const std::string& writer, std::int64_t sequence) override {
        file_.Run("REPLACE INTO writers(user_id, writer, sequence) VALUES(?, ?, ?)", {userId, writer, sequence});
        file_.Run(
            "DELETE FROM writers WHERE id IN "
            "(SELECT id FROM writers WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {userId, kWritersRemembered});
    }

    void RaiseProgress(const std::string& userId, const std::string& achievement, double percent) override {
        file_.Run(
            "INSERT INTO achievements VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET percent = ?3 WHERE percent < ?3",
            {userId, achievement, percent});
    }

    std::vector<std::string> UnlockedAchievements(const std::string& userId) override {
        std::vector<std::string> unlocked;
        file_.Run("SELECT achievement FROM achievements WHERE user_id = ? AND percent >= 100 ORDER BY 1", {userId},
                  [&](Row row) { unlocked.push_back(row.Text(0)); });
        return unlocked;
    }

    void RaiseScore(const wire::Player& player, const std::string& leaderboard, std::int64_t score,
                    std::int64_t now) override {
        file_.Run(
            "INSERT INTO scores VALUES(?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT DO UPDATE SET score = ?4, reached_at = ?5 WHERE score < ?4",
            {leaderboard, player.userId, player.name, score, now});
    }

    wire::Scores BestScores(const std::string& leaderboard, int count, const std::string& userId) override {
        wire::Scores scores;
        file_.Run(
            "SELECT * FROM (SELECT row_number() OVER (ORDER BY score DESC, reached_at, name) AS place, name, score, "
            "user_id = ? AS mine FROM scores WHERE leaderboard = ?) WHERE place <= ? OR mine ORDER BY place",
            {userId, leaderboard, std::int64_t{count}}, [&](Row row) {
                scores.push_back({row.Integer(0), row.Text(1), row.Integer(2), row.Integer(3) != 0});
            });
        return scores;
    }

    void AddEvent(const std::string& userId, const std::string& name, const DataNode& parameters,
                  std::int64_t now) override {
        file_.Run("INSERT INTO events VALUES(?, ?, ?, ?)", {now, userId, name, ToJson(parameters)});
    }

private:
    SqliteFile file_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const fs::path& folder) {
    const fs::path file = folder / kSqliteFileName;
    try {
        if (!exists(file)) Create(file);
        // SQLite would take it for a new database, and delete the log beside it.
        if (fs::is_empty(file)) throw StoreError("it is empty");
        return std::make_unique<SqliteStore>(file);
    } catch (const std::runtime_error& error) {
        throw StoreError("cannot use " + file.string() + ": " + error.what());
    }
}
