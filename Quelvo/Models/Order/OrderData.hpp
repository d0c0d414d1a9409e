#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Quelvo/Models/Authenticate/VatInfor.hpp"
#include "Quelvo/Models/Order/OrderDetail.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"
#include "platform/foundation/Coding.hpp"

namespace quelvo {

// An order: the create-order body going out, an element of the order history coming back.
struct OrderData {
    std::optional<int64_t> ID;
    std::optional<std::string> Code;
    std::optional<int64_t> UserID;
    std::optional<double> Price;
    std::optional<int64_t> Province;
    std::optional<std::string> ProvinceName;
    std::optional<int64_t> District;
    std::optional<std::string> DistrictName;
    std::optional<int64_t> Ward;
    std::optional<std::string> WardName;
    std::optional<std::string> ShipName;
    std::optional<std::string> ShipAddress;
    std::optional<std::string> Phone;
    std::optional<int64_t> StoreID;
    std::optional<int64_t> PaymentMethod;
    std::optional<std::string> VoucherCode;
    std::optional<double> Discount;
    std::optional<std::vector<OrderDetail>> OrderDetails;
    std::optional<bool> IsVAT;
    std::optional<int64_t> Status;
    std::optional<std::string> VATCompanyName;
    std::optional<std::string> VATTaxCode;
    std::optional<std::string> VATEmail;
    std::optional<std::string> VATAddress;
    std::optional<std::string> Message;
    std::optional<::quelvo::VatInfor> VATInfor;
    std::optional<std::string> CreatedAt;
    std::optional<::quelvo::Voucher> Voucher;

    FOUNDATION_RECORD(OrderData, ID, Code, UserID, Price, Province, ProvinceName, District, DistrictName, Ward,
                      WardName, ShipName, ShipAddress, Phone, StoreID, PaymentMethod, VoucherCode, Discount,
                      OrderDetails, IsVAT, Status, VATCompanyName, VATTaxCode, VATEmail, VATAddress, Message, VATInfor,
                      CreatedAt, Voucher)
    bool operator==(const OrderData&) const = default;

    // Gross totals over the lines alone: no discount, fee or the server's Price.
    // The item count stays at the 64-bit limit instead of wrapping round.
    int64_t totalQuantity() const;
    double totalPriceDouble() const;
    std::string totalPrice() const;
    // The product buying again opens: the first product ID among the lines; none when no line
    // names a product, so nothing is opened for it.
    std::optional<int64_t> reBuyProductID() const;
};

}  // namespace quelvo
