#pragma once

#include <memory>
#include <string>

namespace quelvo {

// What the sign-in presenter tells its screen.
class LoginView {
public:
    virtual ~LoginView() = default;
    // The session now holds the signed-in customer.
    virtual void onCheckLoginSuccess() = 0;
    virtual void onCheckLoginFailed(const std::string& with) = 0;
};

class LoginViewPresenter {
public:
    virtual ~LoginViewPresenter() = default;
    virtual void requestLogin(const std::string& with, const std::string& and_) = 0;
};

// The account screens' presenters share one shape: the screen owns its presenter and the
// presenter holds the screen weakly; each request is one service call whose reply goes to at most
// one callback of the screen, and to none once the screen is gone.
class LoginPresenter : public LoginViewPresenter {
public:
    // Also fetches the province list, so the sign-up form's area picker has it even when the shop
    // opens on this screen and the home page never loads.
    explicit LoginPresenter(std::weak_ptr<LoginView> view);

    std::weak_ptr<LoginView> view;

    // The result is not looked at: only the start-up cache is filled.
    void requestProvinceData();
    // Both texts are sent as typed.
    void requestLogin(const std::string& with, const std::string& and_) override;
};

}  // namespace quelvo
