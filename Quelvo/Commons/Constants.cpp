/*
 * Holds the fixed rows of the order screens and finds the module's bundle. Each row list is a
 * function-local static, built on the first call, together with its icon lookups, and copied out
 * on every read. Icons come from the module's bundle when getBundle finds it, else from the
 * host's.
 */
#include "Quelvo/Commons/Constants.hpp"

#include <filesystem>
#include <system_error>

namespace quelvo {

namespace {

// The icon from the module's bundle, else from the host's; none when neither has it.
std::shared_ptr<const ui::Image> icon(std::string_view name) {
    // appBundle ignores its argument, so this is the module bundle whenever one exists.
    if (auto bundle = appBundle(ui::Bundle::main())) return ui::Image::named(name, *bundle);
    return ui::Image::named(name);
}

}  // namespace

const std::string Constants::Order::ORDER_DETAIL = "ORDER_DETAIL";

std::vector<PaymentTypeData> Constants::Order::datasType() {
    // Only the Torvane gateway row starts with its flag set.
    static const std::vector<PaymentTypeData> rows = {
        {"Thanh toán qua Open Banking", icon("ic_open_banking"), 3, false, PaymentType::billTorvane},
        {"Thanh toán qua ngân hàng Torvane", icon("vrk_logo_payment2"), 2, true, PaymentType::gateWayTorvane},
        {"Thanh toán khi nhận hàng", icon("ic_payment_cod"), 1, false, PaymentType::pickup},
    };
    return rows;
}

std::vector<OrderHeaderData> Constants::Order::orderHeaderType() {
    // The processing tab is the only row flagged true.
    static const std::vector<OrderHeaderData> rows = {
        {"Đang xử lý", true, OrderType::processing()},
        {"Đã thanh toán", false, OrderType::paid()},
        {"Đang vận chuyển", false, OrderType::beingTranspoter()},
        {"Thành công", false, OrderType::successed()},
        {"Đã hủy", false, OrderType::canceled()},
    };
    return rows;
}

std::optional<ui::Bundle> Constants::Order::getBundle() {
    const std::filesystem::path path = ui::Bundle::module().bundlePath();
    std::error_code error;
    // The error_code overload makes a failed check count as "not a directory" instead of throwing.
    if (path.empty() || !std::filesystem::is_directory(path, error)) return std::nullopt;
    return ui::Bundle(path);
}

// The argument is never read; the answer is always the module's own bundle or nothing.
std::optional<ui::Bundle> appBundle(const ui::Bundle&) { return Constants::Order::getBundle(); }

}  // namespace quelvo
