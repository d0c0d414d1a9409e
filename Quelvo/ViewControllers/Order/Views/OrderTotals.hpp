#pragma once

#include <cstdint>
#include <optional>

namespace ui {
class Label;
class View;
}  // namespace ui

namespace quelvo {

// The totals under an order's lines, as the order screen and the order detail both show them: the
// subtotal, "Tổng cộng (N món)", the "Khuyến mãi" row only when there is a discount, and the amount
// left to pay. Without a discount the discount label keeps its text behind the hidden row.
void showOrderTotals(double subtotal, int64_t quantity, std::optional<double> discount, ui::Label& labelMoney,
                     ui::Label& labelTotalAmount, ui::View& stackPromos, ui::Label& labelPromosMoney,
                     ui::Label& labelTotalMoney);

}  // namespace quelvo
