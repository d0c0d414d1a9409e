#pragma once

#include "Quelvo/Commons/PaymentType.hpp"
#include "Quelvo/Models/Store/StoreData.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"

#include <cstdint>
#include <optional>

namespace quelvo {

// The order screen's requests.
class OrderViewPresenter {
public:
    virtual ~OrderViewPresenter() = default;

    // Makes the address of that ID the customer's default.
    virtual void requestSetDefaultAddress(int64_t with) = 0;
    // Sends the cart as an order. selectedType 1 is delivery to the default address, any other
    // value pick-up at the store; isVAT asks for an invoice with the customer's VAT details.
    virtual void requestOrder(const std::optional<Voucher>& with, std::optional<PaymentType> paymentType,
                              int64_t selectedType, const std::optional<StoreData>& storeData, bool isVAT) = 0;
};

}  // namespace quelvo
