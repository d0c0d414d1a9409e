#pragma once

#include "Quelvo/API/ResponseOTP.hpp"
#include "Quelvo/ViewControllers/Authenticate/OTPPresenter.hpp"
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
class StackView;
class TextField;
}  // namespace ui

namespace quelvo {

class PaddingLabel;

// The sign-up's code popup: a white card along the bottom over a dimmed screen, with a row of four
// boxes over an invisible field that takes the typing. The code goes to the server by itself as
// soon as the fourth character is in; a confirmed code closes the popup and then tells the caller
// true; a refused one leaves the popup as it is and shows the server's text in an alert.
class PopUpOtpView : public AppNavigationVC, public OTPView {
    struct Key {};

public:
    using Completion = std::function<void(std::optional<bool>)>;

    // The only way to show the popup: over the screen on top, on a later turn. With no screen on
    // top nothing shows and the completion is never called. The completion is called at most once,
    // with true, after the popup has gone; closing the popup calls nothing.
    static void showPopup(const std::optional<ResponseOTP>& with, Completion completion);

    // Made only by showPopup (the key is private).
    PopUpOtpView(Key, std::optional<ResponseOTP> otpData, Completion completion);
    // Never archived.
    explicit PopUpOtpView(const ui::Coder& coder);

    // Each built on first use.
    virtual const std::shared_ptr<PaddingLabel>& labelTitle();
    virtual const std::shared_ptr<ui::Button>& cancelButton();
    virtual const std::shared_ptr<ui::View>& contentAlertView();
    // A tap on it closes the popup; the card lies above it.
    virtual const std::shared_ptr<ui::View>& dimmedBackgroundView();
    virtual const std::shared_ptr<ui::Label>& labelOTP_1();
    virtual const std::shared_ptr<ui::Label>& labelOTP_2();
    virtual const std::shared_ptr<ui::Label>& labelOTP_3();
    virtual const std::shared_ptr<ui::Label>& labelOTP_4();
    virtual const std::shared_ptr<ui::StackView>& OTPStackView();
    virtual const std::shared_ptr<ui::TextField>& textFieldOTPCode();
    const std::shared_ptr<OTPPresenter>& presenter() const { return presenter_; }
    // Four, whatever length the challenge names: the popup has four boxes.
    int otpLength() const { return otpLength_; }
    const std::optional<ResponseOTP>& otpData() const { return otpData_; }

    void viewDidLoad() override;
    virtual void initLayout();
    virtual void didCancel(ui::Button& sender);
    virtual void textFieldOtpEdittingChanged();

    void onVerifyOTPSuccess() override;
    void onVerifyOTPFailed(const std::string& with) override;

private:
    void didTapView();
    const std::shared_ptr<ui::Label>& box(std::shared_ptr<ui::Label>& label);

    std::shared_ptr<PaddingLabel> labelTitle_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::View> contentAlertView_;
    std::shared_ptr<ui::View> dimmedBackgroundView_;
    std::array<std::shared_ptr<ui::Label>, 4> labelOTP_;
    std::shared_ptr<ui::StackView> OTPStackView_;
    std::shared_ptr<ui::TextField> textFieldOTPCode_;
    std::shared_ptr<OTPPresenter> presenter_;
    int otpLength_ = 4;
    std::optional<ResponseOTP> otpData_;
    Completion completion_;
};

}  // namespace quelvo
