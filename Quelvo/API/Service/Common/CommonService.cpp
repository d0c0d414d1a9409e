/*
 * Holds the start-up caches, each an optional vector that stays absent until it is first set;
 * readers get a copy, or an empty list while it is absent. The category and address lists carry a
 * selection flag that is set by position. removeCustomerData clears only the addresses.
 */
#include "Quelvo/API/Service/Common/CommonService.hpp"

namespace quelvo {

namespace {

template <typename T>
std::vector<T> orEmpty(const std::optional<std::vector<T>>& list) {
    return list ? *list : std::vector<T>{};
}

}  // namespace

CommonService& CommonService::shared() {
    // Created on the first call and kept for the rest of the program.
    static CommonService instance;
    return instance;
}

void CommonService::setAreaProvinces(const std::vector<AreaProvinceData>& with) { areaProvinces = with; }

std::vector<AreaProvinceData> CommonService::getAreaProvinces() const { return orEmpty(areaProvinces); }

std::optional<AreaProvinceData> CommonService::getProvinceData(int64_t with) const {
    // Linear scan: the first province whose ID is set and equal wins, and provinces without an ID
    // never match.
    if (!areaProvinces) return std::nullopt;
    for (const auto& province : *areaProvinces)
        if (province.ID && *province.ID == with) return province;
    return std::nullopt;
}

void CommonService::setStores(const std::vector<StoreData>& with) { stores = with; }

std::vector<StoreData> CommonService::getStores() const { return orEmpty(stores); }

void CommonService::setArrayProductCategories(const std::vector<ProductCategory>& with) {
    std::vector<ProductCategory> list;
    list.reserve(with.size() + 1);
    // The fixed entry with ID -1 goes first and starts selected, so server categories begin at
    // index 1.
    list.push_back(ProductCategory{.ID = -1, .Name = "Phổ biến", .isSelected = true});
    list.insert(list.end(), with.begin(), with.end());
    productCategories = std::move(list);
}

std::vector<ProductCategory> CommonService::getProductCategories() const { return orEmpty(productCategories); }

void CommonService::changeSelectedProductCategory(int64_t with) {
    if (!productCategories) return;
    // with is a position, not an ID: 2 selects the second server category and clears every other
    // flag, while a negative or too-large value clears them all.
    for (size_t i = 0; i < productCategories->size(); ++i)
        (*productCategories)[i].isSelected = with >= 0 && static_cast<uint64_t>(with) == i;
}

void CommonService::setProductTopSales(const std::vector<ProductData>& with) { productTopSales = with; }

std::vector<ProductData> CommonService::getTopProducts() const {
    // All or nothing: with 5 products the first three come back, and with 2 the result is empty.
    if (!productTopSales || productTopSales->size() < 3) return {};
    return {productTopSales->begin(), productTopSales->begin() + 3};
}

void CommonService::setBanners(const std::vector<BannerData>& with) { banners = with; }

std::vector<BannerData> CommonService::getBanners() const { return orEmpty(banners); }

void CommonService::setBanners7(const std::vector<BannerData>& with) { banners7 = with; }

std::vector<BannerData> CommonService::getBanners7() const { return orEmpty(banners7); }

void CommonService::setAddresses(const std::vector<AddressData>& with) { addresses = with; }

std::vector<AddressData> CommonService::getAddresses() const { return orEmpty(addresses); }

void CommonService::updateAddressAfterDelete(const std::optional<AddressData>& with) {
    if (!addresses || !with) return;
    for (auto it = addresses->begin(); it != addresses->end(); ++it) {
        if (it->ID == with->ID) {
            addresses->erase(it);
            return;
        }
    }
}

std::optional<AddressData> CommonService::defaultAddress() const {
    if (!addresses) return std::nullopt;
    for (const auto& address : *addresses)
        if (address.IsDefault.value_or(false)) return address;
    return std::nullopt;
}

void CommonService::setDefaultAddress(int64_t with) {
    // Works on a copy, so an absent list becomes an empty one. As with categories, with is a
    // position: 0 marks the first address as default and clears the rest.
    auto list = orEmpty(addresses);
    for (size_t i = 0; i < list.size(); ++i) list[i].IsDefault = with >= 0 && static_cast<uint64_t>(with) == i;
    addresses = std::move(list);
}

void CommonService::removeCustomerData() { addresses.reset(); }

void CommonService::resetForTesting() {
    stores.reset();
    productTopSales.reset();
    areaProvinces.reset();
    productCategories.reset();
    addresses.reset();
    banners.reset();
    banners7.reset();
}

}  // namespace quelvo
