#pragma once

#include <filesystem>

#include "wire/tls/tls_endpoint.h"

// Trusts a server that an authority vouches for, or the self-made certificate that it showed at first contact. `file`
// remembers which, so that a server once vouched for is never taken at its own word.
std::optional<wire::Link::Failure> JudgeServer(const std::filesystem::path& file, const wire::Credentials& shown);
