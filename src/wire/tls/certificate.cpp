/*
 * Makes a self-signed P-256 certificate with its key through OpenSSL, and hashes a certificate so
 * that it can be recognised. OpenSSL's objects sit in smart pointers, so they are freed on a throw
 * too.
 */
#include "wire/tls/certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

#include "wire/secrets.h"

namespace {

// Games pin it, so it must never need renewing.
constexpr int kValidDays = 100 * 365;

}  // namespace

std::string wire::MakeCertificate(const std::string& name) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> owned(X509_new(), X509_free);
    const std::shared_ptr<BIO> pem(BIO_new(BIO_s_mem()), BIO_free);
    X509* certificate = owned.get();
    // The chain stops at the first failure, and its order matters. The issuer is copied from the
    // subject, so the name comes first; the signature covers the other fields, so it comes after
    // them. The key precedes the certificate in the text.
    const bool made = key && certificate && pem && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
                      X509_gmtime_adj(X509_getm_notBefore(certificate), 0) &&
                      X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr) &&
                      X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8,
                                                 reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0) &&
                      X509_set_issuer_name(certificate, X509_get_subject_name(certificate)) &&
                      X509_set_pubkey(certificate, key.get()) && X509_sign(certificate, key.get(), EVP_sha256()) &&
                      PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
                      PEM_write_bio_X509(pem.get(), certificate);
    if (!made) throw std::runtime_error("a certificate cannot be made");
    char* text = nullptr;
    const long size = BIO_get_mem_data(pem.get(), &text);
    // The text still belongs to `pem`, so it is copied before that is freed.
    return std::string(text, size);
}

std::string wire::Fingerprint(const X509* certificate) {
    // Given a null pointer, `i2d_X509` allocates the buffer itself and leaves the caller to free
    // it. The hash is over this DER form, not over the PEM text.
    unsigned char* bytes = nullptr;
    const int size = i2d_X509(certificate, &bytes);
    if (size <= 0) throw std::runtime_error("there is no certificate");
    const std::string encoded(bytes, bytes + size);
    OPENSSL_free(bytes);
    return Sha256(encoded);
}
