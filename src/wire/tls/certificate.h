#pragma once

#include <string>

struct x509_st;

namespace wire {

// A new private key and a certificate for `name` that is signed with it, as PEM.
std::string MakeCertificate(const std::string& name);

// The SHA-256 of the certificate, in hexadecimal.
std::string Fingerprint(const x509_st* certificate);

}  // namespace wire
