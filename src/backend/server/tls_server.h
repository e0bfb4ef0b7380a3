#pragma once

#include <filesystem>

#include "backend/backend.h"
#include "wire/address.h"

namespace backend {

struct TlsServerOptions {
    wire::Address address;
    std::filesystem::path certificate;  // PEM, with its chain
    std::filesystem::path key;
};

// Serves `backend` on the calling thread until SIGTERM or SIGINT. `onListening` gets the real port.
void ServeOverTls(Backend& backend, const TlsServerOptions& options,
                  const std::function<void(const wire::Address&, const std::string& fingerprint)>& onListening);

}  // namespace backend
