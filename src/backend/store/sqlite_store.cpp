/*
 * Opens the SQLite store in a folder, creating the database file first if it is absent. A new file
 * is built under a draft name and renamed once its tables are in place. An existing file has its
 * version and soundness checked before any setting is changed, and is then wrapped as an
 * SqlDatabase for SqlStore. Failures along the way are rethrown with the file's path in the
 * message.
 */
#include "backend/store/sqlite_store.h"

#include <fstream>

#include "backend/store/sql_store.h"
#include "backend/store/sqlite_file.h"

namespace backend {

namespace {

namespace fs = std::filesystem;

// The column order matters, because SqlStore inserts most rows without naming columns. The
// user_version set here must equal kSchemaVersion, or the file is refused as soon as it is opened.
// The writers' id is SQLite's row id, which is assigned on insert.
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
    // Opening the stream makes the draft, or empties one left by an interrupted attempt, so the
    // schema starts from nothing. SqliteFile itself opens only existing files.
    if (!std::ofstream(draft)) throw StoreError("it cannot be made");
    // Access is narrowed to the owner before the database has any content.
    permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    // The temporary closes the database at the end of this statement, before the rename.
    SqliteFile(draft).RunScript(kSchema);
    rename(draft, file);
}

// A sound file of this version, as the store speaks to it.
class SqliteDatabase : public SqlDatabase {
public:
    explicit SqliteDatabase(const fs::path& file) : file_(file) {
        // Comes before the journal setting below, which would alter another program's file.
        file_.Run("PRAGMA user_version", {}, [](SqliteFile::Row row) {
            if (row.Integer(0) != kSchemaVersion) throw StoreError("it is another program's, or another version's");
        });
        // The check yields the single row "ok", or else the first problem found.
        file_.Run("PRAGMA quick_check(1)", {}, [](SqliteFile::Row row) {
            if (row.Text(0) != "ok") throw StoreError("it is damaged");
        });
        // In WAL mode, FULL syncs the log at each commit, which keeps the store's promise that a
        // change is on disk when the call returns.
        file_.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }

    void Run(const std::string& sql, const std::vector<Parameter>& parameters,
             const std::function<void(const Row&)>& onRow) override {
        file_.Run(sql, parameters, [&](SqliteFile::Row row) { onRow(FileRow(row)); });
    }

    void Transact(const std::function<void()>& work) override { file_.Transact(work); }

private:
    // Adapts SqliteFile's row to the interface; it lives just for one callback.
    class FileRow final : public Row {
    public:
        explicit FileRow(SqliteFile::Row row) : row_(row) {}
        std::string Text(int column) const override { return row_.Text(column); }
        std::int64_t Integer(int column) const override { return row_.Integer(column); }

    private:
        SqliteFile::Row row_;
    };

    SqliteFile file_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const fs::path& folder) {
    const fs::path file = folder / kSqliteFileName;
    try {
        if (!exists(file)) Create(file);
        // SQLite would take it for a new database, and delete the log beside it.
        if (fs::is_empty(file)) throw StoreError("it is empty");
        return std::make_unique<SqlStore>(std::make_unique<SqliteDatabase>(file));
    } catch (const std::runtime_error& error) {
        // Filesystem errors are runtime errors too, so a failed rename or a folder that cannot be
        // made also ends up here.
        throw StoreError("cannot use " + file.string() + ": " + error.what());
    }
}

}  // namespace backend
