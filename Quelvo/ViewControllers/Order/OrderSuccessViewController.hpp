#pragma once

#include "Quelvo/Commons/PaymentType.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

// "Đặt hàng thành công" after an order paid through the bank's gateway or on receipt. For a
// gateway order it opens the order's payment page once, on its first appearance, so the customer
// who comes back from the page finds the two ways out: "Tiếp tục mua hàng" (to the root of the
// stack) and "Xem đơn hàng" (the order list). Both empty the cart of what was ordered, lines and
// voucher; the back arrow returns to the order screen with the cart as it was.
class OrderSuccessViewController : public BackNavigationVC {
public:
    // No payment type counts as payment on receipt.
    OrderSuccessViewController(int64_t selectedType, std::optional<OrderResponse> orderResponse,
                               std::optional<PaymentType> paymentType);
    explicit OrderSuccessViewController(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::ImageView>& imageContent();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelAddress();
    virtual const std::shared_ptr<ui::Label>& labelTransactionCode();
    virtual const std::shared_ptr<ui::Button>& buttonContinue();
    virtual const std::shared_ptr<ui::Button>& buttonMyOrder();

    int64_t selectedType() const { return selectedType_; }
    const std::optional<OrderResponse>& orderResponse() const { return orderResponse_; }
    PaymentType paymentType() const { return paymentType_; }

    void viewDidLoad() override;
    // The first appearance of a gateway order's screen pushes the payment page on a later turn.
    void viewWillAppear(bool animated) override;

private:
    void setupUI();
    void setupDataUIPickUpInStore();
    void didTapContinue();
    void didTapMyOrder();
    void openPaymentPage();
    std::shared_ptr<ui::Button> makeButton(const char* title, void (OrderSuccessViewController::*action)());

    std::shared_ptr<ui::ImageView> imageContent_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelAddress_;
    std::shared_ptr<ui::Label> labelTransactionCode_;
    std::shared_ptr<ui::Button> buttonContinue_;
    std::shared_ptr<ui::Button> buttonMyOrder_;
    int64_t selectedType_ = 1;
    std::optional<OrderResponse> orderResponse_;
    PaymentType paymentType_ = PaymentType::pickup;
    bool hasAppeared_ = false;
};

}  // namespace quelvo
