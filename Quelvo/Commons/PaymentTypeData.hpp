#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Quelvo/Commons/PaymentType.hpp"
#include "platform/ui/Image.hpp"

namespace quelvo {

// One row of the payment-method list.
struct PaymentTypeData {
    std::optional<std::string> title;
    std::shared_ptr<const ui::Image> icon;  // empty: no icon
    std::optional<int> paymentMethod;
    std::optional<bool> isSelected;
    std::optional<PaymentType> type;

    PaymentTypeData() = default;
    PaymentTypeData(std::optional<std::string> title, std::shared_ptr<const ui::Image> icon,
                    std::optional<int> paymentMethod, std::optional<bool> isSelected,
                    std::optional<PaymentType> type)
        : title(std::move(title)),
          icon(std::move(icon)),
          paymentMethod(paymentMethod),
          isSelected(isSelected),
          type(type) {}
};

// The row of the payment-method list (Constants::Order::datasType) that describes the method: its
// title and icon label the order screen's payment row once the method is chosen.
PaymentTypeData paymentType(PaymentType type);

}  // namespace quelvo
