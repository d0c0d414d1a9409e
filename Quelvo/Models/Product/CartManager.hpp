#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Quelvo/Models/Product/CartData.hpp"
#include "Quelvo/Models/Voucher/Voucher.hpp"

namespace quelvo {

// The shop's cart, in memory for the life of the process, with the voucher chosen for the next
// order. Lines and the voucher go in and out as copies. Main thread only.
class CartManager {
public:
    static CartManager& shared();
    // The one cart: a copy would take changes that the screens never see.
    CartManager(const CartManager&) = delete;
    CartManager& operator=(const CartManager&) = delete;

    // Adds the quantity to the line of the same ProductID and GroupID, or appends a new line made
    // from the product. A merge keeps the line's first note and product fields.
    void addNewCart(const std::optional<ProductData>& with, std::optional<int64_t> ProductID,
                    std::optional<int64_t> GroupID, std::optional<int64_t> Quantity,
                    const std::optional<std::string>& Note);
    // An index outside the lines changes nothing.
    void deleteItemCart(int64_t with);
    std::vector<CartData> getDataCart() const;
    // Empties the lines; the chosen voucher stays.
    void removeCart();
    // Empties the lines and drops the voucher: what an accepted order took, so neither goes again
    // with the next order.
    void removeOrderedCart();
    void updateQuantity(int64_t with, int64_t quantity);
    double totalMoneyAllProduct() const;
    // Stays at the largest (or smallest) 64-bit value instead of wrapping round.
    int64_t totalQuantity() const;
    std::string totalMoneyAllProductTypeString() const;
    void setVoucher(const std::optional<Voucher>& with);
    std::optional<Voucher> voucherData() const;

    // Forgets what belongs to the signed-in customer (the chosen voucher); the lines are not the
    // customer's. Sign-out and an expired session call it.
    void removeCustomerData();

private:
    CartManager() = default;
    std::vector<CartData> cartData;
    std::optional<Voucher> voucher;
};

}  // namespace quelvo
