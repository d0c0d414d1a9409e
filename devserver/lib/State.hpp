#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/lib/BookingState.hpp"
#include "devserver/lib/ShopState.hpp"

namespace devserver {

// A customer account: the record as the API shows it (PascalCase keys, never the password) and the
// password's salted hash.
struct Customer {
    nlohmann::json record;
    std::string passwordSalt;
    std::string passwordHash;
    int64_t id() const { return record.value("ID", int64_t{0}); }
};

// A one-time code "sent" by SMS, waiting for its reference key to come back.
struct OtpChallenge {
    enum class Purpose { signUp, resetPassword };
    Purpose purpose = Purpose::signUp;
    std::string phone;
    std::string otp;
    Customer pending;  // sign-up: the account made once the code is verified
};

// The server's in-memory data, seeded from the JSON fixtures. Handlers run one at a time under the
// server's lock, so this holds no lock of its own.
class State {
public:
    explicit State(std::string dataDirectory);

    // Back to the seeded data: issued tokens, codes and every change are dropped.
    void reset();

    // Reads a fixture file of the data directory; throws with the file's name when it is missing or not JSON.
    nlohmann::json loadFixture(const std::string& fileName) const;

    std::vector<Customer> customers;
    std::map<std::string, int64_t> tokens;          // bearer token → customer ID
    std::map<std::string, OtpChallenge> challenges;  // RefKey → challenge
    std::map<std::string, std::string> lastOtps;     // phone → the last code sent to it
    ShopState shop;                                  // catalogue, addresses, orders
    BookingState booking;                            // hotels and bookings

    Customer* customerByID(int64_t id);
    // A sign-in name is the phone number or the e-mail address (any case).
    Customer* customerByLogin(const std::string& userName);
    Customer* customerByPhone(const std::string& phone);
    Customer* customerByEmail(const std::string& email);
    int64_t nextCustomerID() const;

    std::string issueToken(int64_t customerID);
    void revokeTokens(int64_t customerID);
    // Makes and records a code for the phone; returns the challenge's reference key.
    std::string sendOtp(OtpChallenge challenge);

    static void setPassword(Customer& customer, const std::string& password);
    static bool checkPassword(const Customer& customer, const std::string& password);

    // As the sign-up's code popup has boxes for.
    static constexpr int otpLength = 4;

private:
    std::string dataDirectory_;
};

// Random text for tokens and reference keys, and random digits for codes (OpenSSL's generator).
std::string randomHex(size_t bytes);
std::string randomDigits(size_t count);

}  // namespace devserver
