#pragma once

#include <memory>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace devserver {

// A throw-away certificate authority and one server certificate it signed, made in memory at start-up.
class Certificates {
public:
    // The server certificate is valid for these DNS names and for the loopback addresses.
    explicit Certificates(const std::vector<std::string>& hostNames);
    ~Certificates();
    Certificates(const Certificates&) = delete;
    Certificates& operator=(const Certificates&) = delete;

    X509* serverCertificate() const { return serverCertificate_; }
    EVP_PKEY* serverKey() const { return serverKey_; }
    // The authority's certificate as PEM text, for a client to trust.
    std::string authorityPEM() const;

private:
    EVP_PKEY* authorityKey_ = nullptr;
    X509* authorityCertificate_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCertificate_ = nullptr;
};

}  // namespace devserver
