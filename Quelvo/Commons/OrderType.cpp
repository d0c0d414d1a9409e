/*
 * Derives a tab's server status code, its Vietnamese title and its filtered orders from the chosen
 * case.
 */
#include "Quelvo/Commons/OrderType.hpp"

namespace quelvo {

int64_t OrderType::statusCode() const {
    switch (kind) {
        case Case::processing: return 1;
        case Case::paid: return 6;
        case Case::beingTranspoter: return 2;
        case Case::successed: return 3;
        case Case::canceled: return 4;
    }
    // Reached only for a value outside the five cases, which then counts as processing, as it does
    // in title.
    return 1;
}

std::vector<OrderData> OrderType::orderDatas() const {
    std::vector<OrderData> kept;
    const int64_t code = statusCode();
    // For example, for beingTranspoter (code 2), orders with Status 2, 6 and 2 keep the first and
    // the third.
    for (const auto& order : orders)
        if (order.Status == code) kept.push_back(order);
    return kept;
}

std::string OrderType::title() const {
    switch (kind) {
        case Case::processing: return "Đang xử lý";
        case Case::paid: return "Đã thanh toán";
        case Case::beingTranspoter: return "Đang vận chuyển";
        case Case::successed: return "Thành công";
        case Case::canceled: return "Đã hủy";
    }
    return "Đang xử lý";
}

}  // namespace quelvo
