/*
 * Writes one order's totals into labels the caller owns, so different screens show them the same
 * way. The amount to pay is the subtotal minus the discount, or the subtotal alone when there is
 * no discount.
 */
#include "Quelvo/ViewControllers/Order/Views/OrderTotals.hpp"

#include "Quelvo/Extensions/Double+Format.hpp"
#include "platform/ui/Label.hpp"

#include <string>

namespace quelvo {

void showOrderTotals(double subtotal, int64_t quantity, std::optional<double> discount, ui::Label& labelMoney,
                     ui::Label& labelTotalAmount, ui::View& stackPromos, ui::Label& labelPromosMoney,
                     ui::Label& labelTotalMoney) {
    labelMoney.setText(formatMoney(subtotal));
    labelTotalAmount.setText("Tổng cộng (" + std::to_string(quantity) + " món)");
    stackPromos.setHidden(!discount);
    if (discount) labelPromosMoney.setText("-" + formatMoney(*discount));
    labelTotalMoney.setText(formatMoney(subtotal - discount.value_or(0)));
}

}  // namespace quelvo
