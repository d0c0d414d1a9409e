#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Quelvo/Models/Authenticate/VatInfor.hpp"
#include "platform/foundation/Coding.hpp"

namespace quelvo {

// The customer as the module knows it: from the host's dictionary or a sign-in answer.
struct UserData {
    std::optional<int64_t> ID{};
    std::optional<std::string> Phone{};
    std::optional<std::string> Email{};
    std::optional<std::string> Avatar{};
    std::optional<std::string> FirstName{};
    std::optional<std::string> LastName{};
    std::optional<std::string> FullName{};
    std::optional<int64_t> Province{};
    std::optional<std::string> ProvinceName{};
    std::optional<int64_t> District{};
    std::optional<std::string> DistrictName{};
    std::optional<int64_t> Ward{};
    std::optional<std::string> WardName{};
    std::optional<std::string> Address{};
    std::optional<std::string> BirdthDay{};
    std::optional<int64_t> Gender{};
    std::optional<bool> EmailVerified{};
    std::optional<bool> PhoneVerified{};
    std::optional<std::string> Token{};
    std::optional<bool> IsVAT{};
    std::optional<::quelvo::VatInfor> VatInfor{};
    std::optional<std::string> Message{};

    FOUNDATION_RECORD(UserData, ID, Phone, Email, Avatar, FirstName, LastName, FullName, Province, ProvinceName,
                      District, DistrictName, Ward, WardName, Address, BirdthDay, Gender, EmailVerified,
                      PhoneVerified, Token, IsVAT, VatInfor, Message)

    bool operator==(const UserData&) const = default;

    // Each gives its field's text, or the empty text when it is unset.
    std::string getPhone() const { return Phone.value_or(""); }
    std::string getEmail() const { return Email.value_or(""); }
    std::string getToken() const { return Token.value_or(""); }
    std::string getMessage() const { return Message.value_or(""); }

    // An answer carrying a Message, even an empty one, is a refused request.
    bool isRequestErrorWith() const { return Message.has_value(); }
};

}  // namespace quelvo
