/*
 * Keeps the server's changing session data: customers with salted PBKDF2 password hashes, bearer
 * tokens, pending OTP challenges and the last OTP for each phone, plus the shop and booking
 * states. reset rebuilds all of it from the fixtures in the data directory. Customers are loaded
 * first because ShopState::reset reads their avatars. Tokens, keys, salts and codes come from
 * OpenSSL's RAND_bytes, and any failure there throws.
 */
#include "devserver/lib/State.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace devserver {

namespace {

std::string lowercased(std::string text) {
    // The unsigned char cast keeps bytes above 127 from reaching std::tolower as negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string passwordHash(const std::string& password, const std::string& salt) {
    unsigned char hash[32];
    // PBKDF2-HMAC-SHA256 with 1000 iterations, giving 32 raw bytes rather than hex.
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1000,
                      EVP_sha256(), sizeof hash, hash);
    return std::string(reinterpret_cast<const char*>(hash), sizeof hash);
}

}  // namespace

std::string randomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("devserver: no random bytes");
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // Two hex digits per byte, so randomHex(32) gives 64 characters.
    for (unsigned char b : buffer) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::string randomDigits(size_t count) {
    std::string text;
    while (text.size() < count) {
        unsigned char b = 0;
        if (RAND_bytes(&b, 1) != 1) throw std::runtime_error("devserver: no random bytes");
        // Bytes 250 to 255 are dropped, so each digit keeps exactly 25 of the 250 accepted values.
        // Because of this the loop may read more bytes than count.
        if (b < 250) text += static_cast<char>('0' + b % 10);  // 250 keeps the digits uniform
    }
    return text;
}

// Loads every fixture at once, so a missing or malformed fixture makes construction throw.
State::State(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) { reset(); }

nlohmann::json State::loadFixture(const std::string& fileName) const {
    std::string path = dataDirectory_ + "/" + fileName;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("devserver: fixture not found: " + path);
    // With exceptions off, bad JSON yields a discarded value, which is turned into an error that
    // names the path.
    auto value = nlohmann::json::parse(in, nullptr, false);
    if (value.is_discarded()) throw std::runtime_error("devserver: fixture is not JSON: " + path);
    return value;
}

void State::reset() {
    customers.clear();
    tokens.clear();
    challenges.clear();
    lastOtps.clear();
    for (const auto& seed : loadFixture("customers.json")) {
        Customer customer;
        customer.record = seed;
        // The plaintext never stays in the record. A fresh salt is drawn on every reset, and a
        // seed without "Password" gets the hash of an empty password.
        customer.record.erase("Password");
        setPassword(customer, seed.value("Password", ""));
        customers.push_back(std::move(customer));
    }
    shop.reset(*this);
    booking.reset(*this);
}

Customer* State::customerByID(int64_t id) {
    for (auto& customer : customers) {
        if (customer.id() == id) return &customer;
    }
    return nullptr;
}

Customer* State::customerByPhone(const std::string& phone) {
    // An empty phone finds nobody, even though customers without "Phone" read as empty.
    if (phone.empty()) return nullptr;
    for (auto& customer : customers) {
        if (customer.record.value("Phone", "") == phone) return &customer;
    }
    return nullptr;
}

Customer* State::customerByEmail(const std::string& email) {
    if (email.empty()) return nullptr;
    for (auto& customer : customers) {
        // Compared case-insensitively by lowercasing both sides.
        if (lowercased(customer.record.value("Email", "")) == lowercased(email)) return &customer;
    }
    return nullptr;
}

Customer* State::customerByLogin(const std::string& userName) {
    // A phone match wins over an email match.
    if (auto* customer = customerByPhone(userName)) return customer;
    return customerByEmail(userName);
}

int64_t State::nextCustomerID() const {
    int64_t next = 1;
    for (const auto& customer : customers) next = std::max(next, customer.id() + 1);
    return next;
}

std::string State::issueToken(int64_t customerID) {
    std::string token = randomHex(32);
    // Issuing a token leaves the customer's older tokens in place, so a customer may hold several
    // at once.
    tokens[token] = customerID;
    return token;
}

void State::revokeTokens(int64_t customerID) {
    // Removes every token mapped to this customer.
    std::erase_if(tokens, [&](const auto& entry) { return entry.second == customerID; });
}

std::string State::sendOtp(OtpChallenge challenge) {
    challenge.otp = randomDigits(otpLength);
    // lastOtps is keyed by phone only, so a code sent for any purpose overwrites it.
    lastOtps[challenge.phone] = challenge.otp;
    // A new code for the same phone and purpose replaces the earlier one.
    std::erase_if(challenges, [&](const auto& entry) {
        return entry.second.phone == challenge.phone && entry.second.purpose == challenge.purpose;
    });
    std::string refKey = randomHex(8);
    challenges[refKey] = std::move(challenge);
    return refKey;
}

void State::setPassword(Customer& customer, const std::string& password) {
    customer.passwordSalt = randomHex(16);
    customer.passwordHash = passwordHash(password, customer.passwordSalt);
}

bool State::checkPassword(const Customer& customer, const std::string& password) {
    // An empty stored hash never matches, whatever password is given.
    return !customer.passwordHash.empty() && passwordHash(password, customer.passwordSalt) == customer.passwordHash;
}

}  // namespace devserver
