/*
 * Builds a certificate authority and a server certificate signed by it, each with a fresh P-256
 * key, so a local HTTPS server can present a certificate that clients accept once they import
 * `authorityPEM`. The authority is made first because the server certificate takes its issuer name
 * and authority key identifier from it, and is signed with its key. The class owns the two keys
 * and two certificates and frees them in the destructor. Each OpenSSL step whose result is passed
 * to `check` throws `std::runtime_error` when it fails.
 */
#include "devserver/lib/Certificates.hpp"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace devserver {

namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("devserver: could not make the test certificates (") + what + ")");
}

EVP_PKEY* newKey() {
    // `EVP_EC_gen` creates a key pair on the named curve, or returns null on failure.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    check(key != nullptr, "key");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

X509* newCertificate(EVP_PKEY* key, const std::string& commonName) {
    X509* certificate = X509_new();
    check(certificate != nullptr, "certificate");
    // Version value 2 means X.509 v3, which is needed for the extensions added later.
    X509_set_version(certificate, 2);
    BIGNUM* serial = BN_new();
    // The serial is a random 64-bit number, so certificates made on different runs rarely share
    // one.
    BN_rand(serial, 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(certificate));
    BN_free(serial);
    // The certificate is valid from one day in the past to 30 days ahead; the backdating tolerates
    // a clock that is slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -24L * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 30L * 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Quelvo test server"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return certificate;
}

}  // namespace

Certificates::Certificates(const std::vector<std::string>& hostNames) {
    authorityKey_ = newKey();
    authorityCertificate_ = newCertificate(authorityKey_, "Quelvo test CA");
    // The authority is self-signed: its issuer is its own subject.
    X509_set_issuer_name(authorityCertificate_, X509_get_subject_name(authorityCertificate_));
    addExtension(authorityCertificate_, authorityCertificate_, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(authorityCertificate_, authorityCertificate_, NID_key_usage, "critical,keyCertSign,cRLSign");
    // The subject key identifier must come before the authority key identifier. With
    // "keyid:always", the authority identifier is copied from the issuer's subject key identifier,
    // which here is this same certificate.
    addExtension(authorityCertificate_, authorityCertificate_, NID_subject_key_identifier, "hash");
    addExtension(authorityCertificate_, authorityCertificate_, NID_authority_key_identifier, "keyid:always");
    check(X509_sign(authorityCertificate_, authorityKey_, EVP_sha256()) > 0, "CA signature");

    serverKey_ = newKey();
    // The common name is the first host name, or "localhost" when none is given.
    serverCertificate_ = newCertificate(serverKey_, hostNames.empty() ? "localhost" : hostNames.front());
    X509_set_issuer_name(serverCertificate_, X509_get_subject_name(authorityCertificate_));
    std::string names;
    for (const auto& host : hostNames) names += "DNS:" + host + ",";
    names += "DNS:localhost,IP:127.0.0.1,IP:::1";
    addExtension(serverCertificate_, authorityCertificate_, NID_subject_alt_name, names);
    addExtension(serverCertificate_, authorityCertificate_, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(serverCertificate_, authorityCertificate_, NID_key_usage, "critical,digitalSignature");
    addExtension(serverCertificate_, authorityCertificate_, NID_ext_key_usage, "serverAuth");
    addExtension(serverCertificate_, authorityCertificate_, NID_subject_key_identifier, "hash");
    addExtension(serverCertificate_, authorityCertificate_, NID_authority_key_identifier, "keyid:always");
    check(X509_sign(serverCertificate_, authorityKey_, EVP_sha256()) > 0, "server signature");
}

Certificates::~Certificates() {
    X509_free(serverCertificate_);
    EVP_PKEY_free(serverKey_);
    X509_free(authorityCertificate_);
    EVP_PKEY_free(authorityKey_);
}

std::string Certificates::authorityPEM() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, authorityCertificate_);
    char* data = nullptr;
    // `data` points into the BIO's own buffer, so the string must copy it before `BIO_free`
    // releases that buffer.
    long length = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(length));
    BIO_free(bio);
    return pem;
}

}  // namespace devserver
