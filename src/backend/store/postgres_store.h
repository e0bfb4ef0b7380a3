#pragma once

#include <memory>

#include "backend/store/store.h"

namespace backend {

// The store in the PostgreSQL database at that address, a postgresql:// URL or a libpq connection string. Its tables
// are made if it has none; a database that holds another program's or another version's is left as it is, and the
// `StoreError` says so.
std::unique_ptr<Store> OpenPostgresStore(const std::string& address);

}  // namespace backend
