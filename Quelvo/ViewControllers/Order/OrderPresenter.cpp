/*
 * Builds the request from shared caches at the moment of the tap: the cart's lines from
 * CartManager, the default address from CommonService and the signed-in customer from UserService,
 * so the screen passes only its own choices. requestOrder turns a missing address into an
 * immediate failure, and otherwise hands the order to OrderService and maps its answer onto the
 * screen's success or failure call. requestSetDefaultAddress moves the cached default by position
 * before telling the screen. Both callbacks hold the presenter strongly and reach the screen only
 * through view().
 */
#include "Quelvo/ViewControllers/Order/OrderPresenter.hpp"

#include "Quelvo/API/Service/AddressService.hpp"
#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Order/OrderManager.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"

namespace quelvo {

namespace {

// Any selectedType other than this value is handled as pick-up below: the receiver comes from the
// customer and a held store's ID is sent.
constexpr int64_t deliveryType = 1;

// Copies each cart line's product, group, SKU, quantity and note in cart order; an empty cart
// yields an empty list, which makeOrder sends as it is.
std::vector<OrderDetail> orderDetails() {
    std::vector<OrderDetail> details;
    for (const auto& line : CartManager::shared().getDataCart()) {
        OrderDetail detail;
        detail.ProductID = line.ProductID;
        detail.GroupID = line.GroupID;
        detail.SKU = line.SKU;
        detail.Quantity = line.Quantity;
        detail.Note = line.Note;
        details.push_back(std::move(detail));
    }
    return details;
}

// The order as it would be sent now; none without a default address.
std::optional<OrderData> makeOrder(const std::optional<Voucher>& voucher,
                                   std::optional<PaymentType> paymentType, int64_t selectedType,
                                   const std::optional<StoreData>& storeData, bool isVAT) {
    // Read fresh on every call, so a default changed by requestSetDefaultAddress after the screen
    // was drawn is the one sent.
    const auto address = CommonService::shared().defaultAddress();
    if (!address) return std::nullopt;
    const UserData customer = UserService::shared().getDataUser();
    const bool delivery = selectedType == deliveryType;

    OrderData order;
    order.UserID = customer.ID;
    // A pick-up order also names the area of the default address.
    order.Province = address->Province;
    order.District = address->District;
    order.Ward = address->Ward;
    // Delivery takes the receiver's name, street and phone from the address; pick-up takes the
    // customer's name and phone and a fixed string in place of the street.
    order.ShipName = delivery ? address->CustomerName : customer.FullName;
    order.ShipAddress = delivery ? address->Address : std::optional<std::string>("StoreAddress");
    order.Phone = delivery ? address->Phone : customer.Phone;
    // A pick-up with no store held goes without StoreID; a delivery never sends one, even when a
    // store is held.
    if (!delivery && storeData) order.StoreID = storeData->ID;
    // No payment type leaves PaymentMethod unset; otherwise the enum goes through paymentMethod.
    if (paymentType) order.PaymentMethod = paymentMethod(*paymentType);
    if (voucher) order.VoucherCode = voucher->Code;
    order.OrderDetails = orderDetails();
    order.IsVAT = isVAT;
    // The invoice details go only with an order that asks for an invoice.
    if (isVAT && customer.VatInfor) {
        order.VATCompanyName = customer.VatInfor->CompanyName;
        order.VATTaxCode = customer.VatInfor->TaxCode;
        order.VATEmail = customer.VatInfor->Email;
        order.VATAddress = customer.VatInfor->Address;
    }
    return order;
}

}  // namespace

void OrderPresenter::requestOrder(const std::optional<Voucher>& with, std::optional<PaymentType> paymentType,
                                  int64_t selectedType, const std::optional<StoreData>& storeData, bool isVAT) {
    auto order = makeOrder(with, paymentType, selectedType, storeData, isVAT);
    if (!order) {
        // The screen waits under its overlay for an answer: it always gets one.
        if (auto screen = view()) screen->onCheckCreateOrderFail(noAddressMessage);
        return;
    }
    // The captured shared_from_this keeps the presenter alive until the service answers, even if
    // the screen let go of it; the presenter must be owned by a shared_ptr, or this call throws
    // std::bad_weak_ptr.
    OrderService::requestOrder(*order, [self = shared_from_this()](std::optional<bool> success,
                                                                   std::optional<OrderResponse> response) {
        auto screen = self->view();
        if (!screen) return;
        // Comparing the optional with true sends both none and false to failure; a success without
        // a response body also counts as failure, passing none so the screen uses its own text.
        if (success == true && response)
            screen->onCheckCreateOrderSuccess(*response);
        else
            screen->onCheckCreateOrderFail(response ? response->Message : std::nullopt);
    });
}

void OrderPresenter::requestSetDefaultAddress(int64_t with) {
    // Only accepted == true goes on; false or none ends here and the screen hears nothing.
    AddressService::requestSetDefaultAddress(with, [self = shared_from_this(), with](std::optional<bool> accepted) {
        if (accepted != true) return;
        // The server's default now: the cache follows even when the screen is gone.
        auto& cache = CommonService::shared();
        const auto addresses = cache.getAddresses();
        // The cache's setDefaultAddress takes a position in the cached list, not an ID: cached IDs
        // 7, 12, 30 with with = 12 give index 1. An ID not in the cache leaves the cached default
        // as it was, yet the screen is still told of success.
        for (size_t i = 0; i < addresses.size(); ++i)
            if (addresses[i].ID == with) {
                cache.setDefaultAddress(static_cast<int64_t>(i));
                break;
            }
        if (auto screen = self->view()) screen->onCheckSetIsDefaultSuccess();
    });
}

}  // namespace quelvo
