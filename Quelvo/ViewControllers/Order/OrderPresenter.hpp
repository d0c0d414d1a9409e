#pragma once

#include "Quelvo/ViewControllers/Order/OrderView.hpp"
#include "Quelvo/ViewControllers/Order/OrderViewPresenter.hpp"

#include <memory>

namespace quelvo {

// Turns the cart, the default address or the chosen store, the payment method, the voucher and
// the invoice choice into an order and sends it; also makes an address the default. It holds the
// screen weakly: an answer that finds it gone does nothing. Made with make_shared: a request in
// flight keeps the presenter until it answers.
class OrderPresenter : public OrderViewPresenter, public std::enable_shared_from_this<OrderPresenter> {
public:
    // Said when there is no default address: both order types take their area from it.
    static constexpr const char* noAddressMessage = "Quý khách chưa có địa chỉ nhận hàng";

    explicit OrderPresenter(std::weak_ptr<OrderView> view) : view_(std::move(view)) {}

    std::shared_ptr<OrderView> view() const { return view_.lock(); }

    // On success the cached addresses follow: the address of that ID becomes the only default.
    void requestSetDefaultAddress(int64_t with) override;
    // Always answers once: without a default address at once, with its message, and nothing sent.
    void requestOrder(const std::optional<Voucher>& with, std::optional<PaymentType> paymentType,
                      int64_t selectedType, const std::optional<StoreData>& storeData, bool isVAT) override;

private:
    std::weak_ptr<OrderView> view_;
};

}  // namespace quelvo
