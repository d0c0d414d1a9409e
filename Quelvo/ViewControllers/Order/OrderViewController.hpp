#pragma once

#include "Quelvo/Commons/PaymentType.hpp"
#include "Quelvo/Commons/PaymentTypeData.hpp"
#include "Quelvo/Models/Store/StoreData.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Order/OrderView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class ScrollView;
class StackView;
}  // namespace ui

namespace quelvo {

class CommonButton;
class CustomAddressOrderView;
class OrderInfoView;
class OrderPresenter;
class PaddingLabel;
class PaymentButton;
class TypeOrderView;

// "Xác nhận đơn hàng", the hub of checkout that the cart pushes: how the order is received
// (delivery or pick-up), the receiver or the store, the order summary, and a bar with the payment
// method, the voucher and "Đặt món: " with the amount to pay. From here the customer changes the
// address or the store, picks a voucher and a payment method, opens the delivery policy and the
// VAT form, and places the order.
//
// Before anything is sent the screen refuses an empty cart, a delivery without a default address,
// a pick-up without a store, and an Open Banking order the host cannot take (no review screen or
// no delegate). An accepted order paid by Open Banking empties the cart (lines and voucher), goes
// to the host's delegate as a dictionary and the host's review screen replaces this screen on the
// stack; one paid through the gateway or on receipt opens the success screen above it.
class OrderViewController : public BackNavigationVC, public OrderView {
public:
    // The order types: delivery to the default address, or pick-up at a store.
    static constexpr int64_t deliveryType = 1;
    static constexpr int64_t pickUpType = 2;

    OrderViewController();
    explicit OrderViewController(const ui::Coder& coder);
    ~OrderViewController() override;

    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::ScrollView>& scrollView();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual const std::shared_ptr<PaddingLabel>& labelTypeOrder();
    virtual const std::shared_ptr<TypeOrderView>& typeOrderView();
    virtual const std::shared_ptr<PaddingLabel>& labelInfoCustomer();
    virtual const std::shared_ptr<CustomAddressOrderView>& addressCustomView();
    virtual const std::shared_ptr<PaddingLabel>& labelInfoOrder();
    virtual const std::shared_ptr<OrderInfoView>& orderInfoView();
    virtual const std::shared_ptr<ui::View>& bottomView();
    virtual const std::shared_ptr<PaymentButton>& paymentButton();
    virtual const std::shared_ptr<PaymentButton>& voucherButton();
    virtual const std::shared_ptr<CommonButton>& orderButton();

    const std::shared_ptr<OrderPresenter>& presenter() const { return presenter_; }
    int64_t selectedType() const { return selectedType_; }
    const std::optional<Voucher>& voucher() const { return voucher_; }
    const std::vector<PaymentTypeData>& datas() const { return datas_; }
    std::optional<PaymentType> paymentType() const { return paymentType_; }
    const std::optional<StoreData>& storeData() const { return storeData_; }

    void viewDidLoad() override;
    // Every appearance shows the default address as it is now: the order goes to that one.
    void viewWillAppear(bool animated) override;

    // Each queues its work for a later turn.
    void onCheckCreateOrderFail(const std::optional<std::string>& with) override;
    void onCheckCreateOrderSuccess(const OrderResponse& with) override;
    void onCheckSetIsDefaultSuccess() override;

private:
    void setupUI();
    void setupInfoCustomerView();
    void setupBottomView();
    void handleOrderItemAction();
    void didTapChangeAddressButton();
    void didTapOrderButton();
    void didTapVoucherButton();
    void didTapPaymentButton();

    void didChooseVoucher(const std::optional<Voucher>& voucher);
    // The screen without a voucher: summary, order button and voucher row.
    void clearVoucher();
    void didExportVat();
    // Why the order cannot be sent as it stands; none when it can.
    std::optional<std::string> refusal() const;
    void handOverToHost(const OrderResponse& response);
    void showAmountToPay(double amount);

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::StackView> contentStackView_;
    std::shared_ptr<PaddingLabel> labelTypeOrder_;
    std::shared_ptr<TypeOrderView> typeOrderView_;
    std::shared_ptr<PaddingLabel> labelInfoCustomer_;
    std::shared_ptr<CustomAddressOrderView> addressCustomView_;
    std::shared_ptr<PaddingLabel> labelInfoOrder_;
    std::shared_ptr<OrderInfoView> orderInfoView_;
    std::shared_ptr<ui::View> bottomView_;
    std::shared_ptr<PaymentButton> paymentButton_;
    std::shared_ptr<PaymentButton> voucherButton_;
    std::shared_ptr<CommonButton> orderButton_;

    std::shared_ptr<OrderPresenter> presenter_;
    int64_t selectedType_ = deliveryType;
    std::optional<Voucher> voucher_;
    std::vector<PaymentTypeData> datas_;
    std::optional<PaymentType> paymentType_ = PaymentType::billTorvane;
    std::optional<StoreData> storeData_;
};

}  // namespace quelvo
