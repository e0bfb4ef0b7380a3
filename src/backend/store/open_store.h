#pragma once

#include <filesystem>
#include <memory>

#include "backend/store/store.h"

namespace backend {

// The PostgreSQL database that `database` names, a postgresql:// URL or a libpq connection string; when it is empty,
// SQLite in `dataDir`.
std::unique_ptr<Store> OpenStore(const std::string& database, const std::filesystem::path& dataDir);

}  // namespace backend
