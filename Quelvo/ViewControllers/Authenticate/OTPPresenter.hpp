#pragma once

#include "Quelvo/API/ResponseOTP.hpp"

#include <memory>
#include <optional>
#include <string>

namespace quelvo {

// What the code presenter tells the sign-up's code popup.
class OTPView {
public:
    virtual ~OTPView() = default;
    virtual void onVerifyOTPSuccess() = 0;
    virtual void onVerifyOTPFailed(const std::string& with) = 0;
};

class OTPViewPresenter {
public:
    virtual ~OTPViewPresenter() = default;
    virtual void requestVerify(const std::string& with, const std::optional<ResponseOTP>& OTPData) = 0;
};

// Holds its popup weakly, like the sign-in presenter.
class OTPPresenter : public OTPViewPresenter {
public:
    explicit OTPPresenter(std::weak_ptr<OTPView> view) : view(std::move(view)) {}

    std::weak_ptr<OTPView> view;

    // The typed code with the challenge's reference key (empty without one).
    void requestVerify(const std::string& with, const std::optional<ResponseOTP>& OTPData) override;
};

}  // namespace quelvo
