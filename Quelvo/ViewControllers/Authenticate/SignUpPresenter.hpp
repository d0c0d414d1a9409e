#pragma once

#include "Quelvo/API/ResponseOTP.hpp"
#include "Quelvo/ViewControllers/Authenticate/SignUpParam.hpp"

#include <memory>
#include <optional>
#include <string>

namespace quelvo {

// What the sign-up presenter tells its screen.
class SignUpView {
public:
    virtual ~SignUpView() = default;
    // The server took the form and sent a code; the challenge may be absent.
    virtual void onShowOtp(const std::optional<ResponseOTP>& with) = 0;
    virtual void onCheckSignUpFailed(const std::string& with) = 0;
};

class SignUpViewPresenter {
public:
    virtual ~SignUpViewPresenter() = default;
    virtual void requestSignUp(const SignUpParam& with) = 0;
};

// Holds its screen weakly, like the sign-in presenter.
class SignUpPresenter : public SignUpViewPresenter {
public:
    explicit SignUpPresenter(std::weak_ptr<SignUpView> view) : view(std::move(view)) {}

    std::weak_ptr<SignUpView> view;

    void requestSignUp(const SignUpParam& with) override;
};

}  // namespace quelvo
