#include "Quelvo/Commons/PaymentTypeData.hpp"

#include "Quelvo/Commons/Constants.hpp"

namespace quelvo {

PaymentTypeData paymentType(PaymentType type) {
    for (auto& row : Constants::Order::datasType())
        if (row.type == type) return row;
    // Every method has its row; this is only reached if the list loses one.
    return PaymentTypeData{};
}

}  // namespace quelvo
