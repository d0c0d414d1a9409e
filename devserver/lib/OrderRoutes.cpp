// Vouchers, and each customer's orders: create, list, cancel, and the gateway's payment page.
#include "devserver/lib/Reply.hpp"
#include "devserver/lib/Routes.hpp"
#include "devserver/lib/ShopReply.hpp"

#include <cctype>
#include <cstdio>

namespace devserver {

namespace {

using json = nlohmann::json;

// Stored numeric order states; 5 has no name here, so statusText gives it an empty string.
enum OrderStatus : int { processing = 1, inTransport = 2, completed = 3, cancelled = 4, paid = 6 };
enum PaymentMethod : int { onReceipt = 1, gateway = 2, openBanking = 3 };

std::string statusText(int status) {
    switch (status) {
        case processing: return "Đang xử lý";
        case inTransport: return "Đang vận chuyển";
        case completed: return "Thành công";
        case cancelled: return "Đã hủy";
        case paid: return "Đã thanh toán";
        default: return "";
    }
}

// The payment page is served by this same server under /payment/, e.g. code KV00000042 gives
// origin + "/payment/KV00000042".
std::string paymentURL(const std::string& code) { return std::string(ShopState::origin) + "/payment/" + code; }

void vouchers(const httplib::Request& request, httplib::Response& response, State& state) {
    if (!authorizedCustomer(request, response, state)) return;
    replyJSON(response, 200, state.shop.vouchers);
}

// The voucher may be used by this channel, today, on an order of this amount.
void checkVoucherUsable(const json& voucher, double subtotal) {
    // Only this copy is upper-cased, so "all" or "All" matches ALL, while VRK is compared against
    // the raw value and must already be upper-case.
    std::string channel = voucher.value("UseFor", "");
    for (char& c : channel) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string today = shopTimeNow();
    // Dates are compared as text, so BeginDate and ExpireDate must use shopTimeNow's format to
    // order correctly, and a missing ExpireDate (empty) makes the voucher expired. Available must
    // be at least 1, and ProductAmoutMin defaults to 0.
    bool usable = (channel == "ALL" || voucher.value("UseFor", "") == "VRK") &&
                  voucher.value("BeginDate", "") <= today && today <= voucher.value("ExpireDate", "") &&
                  voucher.value("Available", int64_t{0}) > 0 && subtotal >= voucher.value("ProductAmoutMin", 0.0);
    if (!usable) throw BadRequest("Mã giảm giá không hợp lệ hoặc đã hết hạn");
}

// Every line's product has that many pieces in stock; the first that has not refuses the order.
void checkStock(const json& body, const ShopState& shop) {
    auto lines = body.find("OrderDetails");
    // A missing or non-array OrderDetails is not refused here.
    if (lines == body.end() || !lines->is_array()) return;
    for (const auto& line : *lines) {
        auto productID = integerField(line, "ProductID");
        auto quantity = integerField(line, "Quantity");
        const json* product = productID ? shop.product(*productID) : nullptr;
        if (!product || !quantity) continue;  // the order's own checks say what is wrong
        // Quantity 5 against InStock 3 refuses; a product without InStock counts as having 0 in
        // stock.
        if (*quantity > product->value("InStock", int64_t{0}))
            throw BadRequest("Sản phẩm " + product->value("Name", "") + " không đủ số lượng trong kho");
    }
}

void createOrder(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = authorizedCustomer(request, response, state);
    if (!customer) return;
    auto body = bodyObject(request);
    if (!body) throw BadRequest("Dữ liệu không hợp lệ");
    auto userID = integerField(*body, "UserID");
    // An absent UserID is accepted; the order always takes the signed-in customer's ID.
    if (userID && *userID != customer->id()) return replyNotTheirs(response);
    auto method = integerField(*body, "PaymentMethod");
    if (!method || (*method != onReceipt && *method != gateway && *method != openBanking)) {
        throw BadRequest("Phương thức thanh toán không hợp lệ");
    }
    auto storeID = integerField(*body, "StoreID");
    if (storeID && !state.shop.store(*storeID)) throw BadRequest("Cửa hàng không tồn tại");

    // Stock is checked before nextOrderID is called, so a refused order never reaches it.
    checkStock(*body, state.shop);

    int64_t id = state.shop.nextOrderID();
    char code[32];
    // ID 42 gives KV00000042; IDs longer than eight digits just make the code longer, well within
    // 32 bytes.
    std::snprintf(code, sizeof code, "KV%08lld", static_cast<long long>(id));
    json order = {{"ID", id}, {"Code", code}, {"UserID", customer->id()}};
    // What the checkout sends, each checked for its type; anything else in the body is not kept.
    for (const char* key : {"Province", "District", "Ward", "StoreID", "PaymentMethod"}) {
        if (auto value = integerField(*body, key)) order[key] = *value;
    }
    for (const char* key : {"ShipName", "ShipAddress", "Phone", "VoucherCode", "VATCompanyName", "VATTaxCode",
                            "VATEmail", "VATAddress"}) {
        if (auto value = textField(*body, key)) order[key] = *value;
    }
    // Without an IsVAT value the order stores false.
    order["IsVAT"] = booleanField(*body, "IsVAT").value_or(false);
    // Lines are kept as sent, without per-member type checks.
    order["OrderDetails"] = body->value("OrderDetails", json());
    order["Status"] = processing;
    order["CreatedAt"] = shopTimeNow();
    // This runs before the voucher check because Price, Discount and Voucher are read from the
    // order afterwards.
    state.shop.completeOrder(order);
    if (order.contains("Voucher")) {
        // The amount checked is Price plus Discount, e.g. 90 + 10 against a ProductAmoutMin of 100
        // passes. A refused voucher throws before the order is added to the customer's list.
        checkVoucherUsable(order["Voucher"], order["Price"].get<double>() + order["Discount"].get<double>());
    }

    json answer = {{"OrderCode", code}};
    // Only gateway orders get a payment link.
    if (*method == gateway) answer["Url"] = paymentURL(code);
    answer["OrderDetails"] = order["OrderDetails"];
    answer["UserName"] = customer->record.value("FullName", "");
    answer["Phone"] = customer->record.value("Phone", "");
    if (order.contains("Voucher")) answer["Voucher"] = order["Voucher"];

    json& list = state.shop.ordersOf(customer->id());
    // Newest first; the answer was built beforehand because the order is moved out here.
    list.insert(list.begin(), std::move(order));
    replyJSON(response, 200, answer);
}

void orders(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = customerOwningQuery(request, response, state);
    if (!customer) return;
    replyJSON(response, 200, state.shop.ordersOf(customer->id()));
}

// Only an order still being processed can be cancelled.
void cancelOrder(const httplib::Request& request, httplib::Response& response, State& state) {
    Customer* customer = authorizedCustomer(request, response, state);
    if (!customer) return;
    std::string code = request.get_param_value("code");
    // Only the caller's own orders are searched, so another customer's code reads as not found.
    for (auto& order : state.shop.ordersOf(customer->id())) {
        if (order.value("Code", "") != code) continue;
        // A second cancel fails here, since the order is no longer processing.
        if (order.value("Status", 0) != processing) throw BadRequest("Chỉ có thể hủy đơn hàng đang xử lý");
        order["Status"] = cancelled;
        return replyText(response, 200, "Hủy đơn hàng thành công");
    }
    throw BadRequest("Không tìm thấy đơn hàng");
}

void paymentPage(const httplib::Request& request, httplib::Response& response, State& state) {
    std::string code = request.path.substr(std::string("/payment/").size());
    const json* order = state.shop.orderByCode(code);
    // Needs no sign-in; orders not paid through the gateway get the same 404 as unknown codes.
    if (!order || order->value("PaymentMethod", 0) != gateway) return replyPage(response, 404, "Không tìm thấy đơn hàng", "");
    replyPage(response, 200, "Thanh toán đơn hàng " + code,
              "<p>Số tiền: <b>" + moneyText(order->value("Price", 0.0)) + "</b></p>\n<p>Trạng thái: " +
                  escapeHTML(statusText(order->value("Status", 0))) + "</p>");
}

}  // namespace

void addOrderRoutes(Router& router) {
    router.get("/voucher/list", vouchers);
    router.post("/order/create", guarded(createOrder));
    router.get("/order/gets", orders);
    router.post("/order/cancel", guarded(cancelOrder, ErrorForm::text));
    // Takes every path under /payment/ with a non-empty rest, however many segments it has.
    router.get("/payment/*", paymentPage);
}

}  // namespace devserver
