/*
 * Declares the sign-up body as a record of optional fields, each listed for the platform's coding,
 * with member-wise equality.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Coding.hpp"

namespace quelvo {

// The body of a new customer's sign-up; only the fields that were set are sent.
struct SignUpParam {
    std::optional<std::string> Phone{};
    std::optional<std::string> Password{};
    // The sign-up screen puts the family name in FirstName and the given name in LastName.
    std::optional<std::string> FirstName{};
    std::optional<std::string> LastName{};
    std::optional<std::string> FullName{};
    std::optional<std::string> Email{};
    // Province, District and Ward come from the picked area; the screen will not send while any of
    // them is unset.
    std::optional<int64_t> Province{};
    std::optional<int64_t> District{};
    std::optional<int64_t> Ward{};
    std::optional<std::string> Address{};
    // Holds the date field's text, in dd/MM/yyyy when set from the picker.
    std::optional<std::string> BirdthDay{};
    // Holds a SexType raw value: 0, 1 or 2.
    std::optional<int64_t> Gender{};
    std::optional<bool> isVAT{};
    std::optional<std::string> VATCompanyName{};
    std::optional<std::string> VATTaxCode{};
    std::optional<std::string> VATEmail{};
    std::optional<std::string> VATAddress{};

    FOUNDATION_RECORD(SignUpParam, Phone, Password, FirstName, LastName, FullName, Email, Province, District, Ward,
                      Address, BirdthDay, Gender, isVAT, VATCompanyName, VATTaxCode, VATEmail, VATAddress)

    bool operator==(const SignUpParam&) const = default;
};

}  // namespace quelvo
