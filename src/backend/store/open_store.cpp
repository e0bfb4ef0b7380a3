/*
 * Chooses the store by the form of the database string, and refuses an unrecognised form before
 * any connection is tried.
 */
#include "backend/store/open_store.h"

#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_store.h"

namespace backend {

std::unique_ptr<Store> OpenStore(const std::string& database, const std::filesystem::path& dataDir) {
    if (database.empty()) return OpenSqliteStore(dataDir);
    // An equals sign marks a connection string: `dbname=game` passes, a bare `game` throws.
    const bool named = database.starts_with("postgresql://") || database.starts_with("postgres://") ||
                       database.find('=') != database.npos;
    if (!named) throw StoreError("the database must be a postgresql:// URL or a libpq connection string");
    return OpenPostgresStore(database);
}

}  // namespace backend
