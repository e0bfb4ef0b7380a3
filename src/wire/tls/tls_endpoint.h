#pragma once

#include <functional>

#include "wire/address.h"
#include "wire/link.h"

namespace wire {

// What a server showed in the handshake.
struct Credentials {
    std::string fingerprint;
    bool vouchedFor;  // by one of the system's authorities, for the host that was dialled
    bool selfMade;
};

// Sees the credentials before anything is sent, and gives a failure to refuse them.
using Judge = std::function<std::optional<Link::Failure>(const Endpoint&, const Credentials&)>;

// A server, over TLS. Its links make their progress within their own calls, on the caller's thread.
std::shared_ptr<Endpoint> MakeTlsEndpoint(Address address, Judge judge);

}  // namespace wire
