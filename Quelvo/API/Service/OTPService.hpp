#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quelvo {

// Verification of the code sent after a sign-up.
class OTPService {
public:
    OTPService() = delete;

    static void requestVerify(const std::string& code, const std::string& refKey,
                              std::function<void(std::optional<bool>, std::optional<std::string>)> completion);
};

}  // namespace quelvo
