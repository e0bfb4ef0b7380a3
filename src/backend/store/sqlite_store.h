#pragma once

#include <filesystem>
#include <memory>

#include "backend/store/store.h"

namespace backend {

inline constexpr auto kSqliteFileName = "backend.sqlite";

// The store in that folder, made if there is none. A file that is not a sound one is left as it is, and the
// `StoreError` names it.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& folder);

}  // namespace backend
