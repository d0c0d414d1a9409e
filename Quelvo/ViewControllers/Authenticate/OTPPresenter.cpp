/*
 * Sends the typed code and the challenge's reference key to the code service, then reports success
 * or failure to the popup if it still exists.
 */
#include "Quelvo/ViewControllers/Authenticate/OTPPresenter.hpp"

#include "Quelvo/API/Service/OTPService.hpp"

namespace quelvo {

void OTPPresenter::requestVerify(const std::string& with, const std::optional<ResponseOTP>& OTPData) {
    std::string refKey = OTPData && OTPData->RefKey ? *OTPData->RefKey : std::string();
    OTPService::requestVerify(with, refKey, [view = view](std::optional<bool> success, std::optional<std::string> text) {
        auto popup = view.lock();
        if (!popup) return;
        // A missing flag or missing text counts as failure with a fixed message, so success needs
        // both present.
        if (!success || !text) return popup->onVerifyOTPFailed("Lỗi không xác định");
        if (*success)
            popup->onVerifyOTPSuccess();
        else
            popup->onVerifyOTPFailed(*text);
    });
}

}  // namespace quelvo
