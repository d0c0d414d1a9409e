/*
 * Keeps the process-wide cart as a vector of CartData lines plus an optional voucher, and computes
 * the screens' totals from them. Lines merge on the pair of ProductID and GroupID, are removed or
 * changed by index, and are read back as a copy. removeOrderedCart and removeCustomerData drop the
 * voucher; removeCart keeps it.
 */
#include "Quelvo/Models/Product/CartManager.hpp"

#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Extensions/Int+Saturating.hpp"

namespace quelvo {

namespace {

// The signed check comes first, and the comparison is then done unsigned so the count is never
// narrowed. With three lines, index -1 and index 3 are both outside.
bool isIndex(int64_t index, size_t count) { return index >= 0 && static_cast<uint64_t>(index) < count; }

}  // namespace

CartManager& CartManager::shared() {
    // A function-local static is built on first use, and that construction is synchronised; later
    // access to it is not.
    static CartManager instance;
    return instance;
}

void CartManager::addNewCart(const std::optional<ProductData>& with, std::optional<int64_t> ProductID,
                             std::optional<int64_t> GroupID, std::optional<int64_t> Quantity,
                             const std::optional<std::string>& Note) {
    for (auto& line : cartData) {
        // An absent ID equals an absent ID, so two lines added with no GroupID merge.
        if (line.ProductID == ProductID && line.GroupID == GroupID) {
            // Existing 2 plus added 3 gives 5. An absent quantity counts as 0 on either side.
            line.Quantity = saturatingAdd(line.Quantity.value_or(0), Quantity.value_or(0));
            return;
        }
    }
    // With no product the line holds only the IDs, quantity and note, and has no price table, so
    // it prices at 0.
    const ProductData product = with.value_or(ProductData{});
    cartData.push_back(CartData{.ID = product.ID,
                                .CategoryID = product.CategoryID,
                                .CategoryName = product.CategoryName,
                                .Name = product.Name,
                                .Alias = product.Alias,
                                .Thumbnail = product.Thumbnail,
                                .InStock = product.InStock,
                                .PriceStatus = product.PriceStatus,
                                .Status = product.Status,
                                .IsLove = product.IsLove,
                                .Description = product.Description,
                                .OptionGroups = product.OptionGroups,
                                .Prices = product.Prices,
                                .ProductID = ProductID,
                                .GroupID = GroupID,
                                .SKU = product.SKU,
                                .Quantity = Quantity,
                                .Note = Note});
}

void CartManager::deleteItemCart(int64_t with) {
    if (isIndex(with, cartData.size())) cartData.erase(cartData.begin() + with);
}

std::vector<CartData> CartManager::getDataCart() const { return cartData; }

void CartManager::removeCart() { cartData.clear(); }

void CartManager::removeOrderedCart() {
    cartData.clear();
    voucher.reset();
}

void CartManager::updateQuantity(int64_t with, int64_t quantity) {
    // The quantity is stored as given; a line set to 0 stays in the cart.
    if (isIndex(with, cartData.size())) cartData[static_cast<size_t>(with)].Quantity = quantity;
}

double CartManager::totalMoneyAllProduct() const {
    double total = 0;
    // Each line's unit price times its quantity, summed before any voucher.
    for (const auto& line : cartData) total += line.totalPriceDouble();
    return total;
}

int64_t CartManager::totalQuantity() const {
    int64_t total = 0;
    for (const auto& line : cartData) total = saturatingAdd(total, line.Quantity.value_or(0));
    return total;
}

std::string CartManager::totalMoneyAllProductTypeString() const { return formatMoney(totalMoneyAllProduct()); }

void CartManager::setVoucher(const std::optional<Voucher>& with) { voucher = with; }

std::optional<Voucher> CartManager::voucherData() const { return voucher; }

void CartManager::removeCustomerData() { voucher.reset(); }

}  // namespace quelvo
