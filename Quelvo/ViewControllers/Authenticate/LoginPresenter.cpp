/*
 * Sends the typed credentials through the sign-in service and reports the outcome to the weakly
 * held screen. Building a presenter also starts the province fetch.
 */
#include "Quelvo/ViewControllers/Authenticate/LoginPresenter.hpp"

#include "Quelvo/API/Service/Common/CommonApiService.hpp"
#include "Quelvo/API/Service/LoginService.hpp"

#include <optional>

namespace quelvo {

namespace {
constexpr const char* wrongCredentials = "Tên đăng nhập hoặc mật khẩu không đúng";
}  // namespace

LoginPresenter::LoginPresenter(std::weak_ptr<LoginView> view) : view(std::move(view)) { requestProvinceData(); }

void LoginPresenter::requestProvinceData() { CommonAPIService::getProvinceData([](std::optional<bool>) {}); }

void LoginPresenter::requestLogin(const std::string& with, const std::string& and_) {
    LoginService::requestLogin(with, and_, [view = view](std::optional<bool> success, std::optional<std::string> text) {
        auto screen = view.lock();
        if (!screen) return;
        // A server text is shown only alongside a definite answer. For example, success false with
        // text "X" shows "X", while no answer at all (nullopt) shows the wrong-credentials line
        // even if a text came back.
        if (success == true)
            screen->onCheckLoginSuccess();
        else
            screen->onCheckLoginFailed(success && text ? *text : wrongCredentials);
    });
}

}  // namespace quelvo
