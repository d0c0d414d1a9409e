#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Quelvo/Commons/OrderHeaderData.hpp"
#include "Quelvo/Commons/PaymentTypeData.hpp"
#include "platform/ui/Bundle.hpp"

namespace quelvo {

struct Constants {
    // The fixed rows of the order screens. Each list is made once; a reader gets its own copy, so
    // marking a row selected on a screen never changes the constant.
    struct Order {
        static const std::string ORDER_DETAIL;
        static std::vector<PaymentTypeData> datasType();
        static std::vector<OrderHeaderData> orderHeaderType();
        // The module's own bundle, or nothing when it is not installed.
        static std::optional<ui::Bundle> getBundle();
    };
};

// The module's own bundle, as Constants::Order::getBundle gives it; the receiver is not read.
std::optional<ui::Bundle> appBundle(const ui::Bundle& bundle);

}  // namespace quelvo
